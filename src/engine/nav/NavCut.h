#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

#include <vector>

/// A box of any size that paths keep out of while it is active and enabled. It follows its node's
/// pose and scale. Give it the obstacle's true size: the walkers' own width is added.
class NavCut : public Component {
public:
    explicit NavCut(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : m_Size(size), m_Center(center) {}

    void SetBox(Vec3 size, Vec3 center = Vec3(0));
    Shape WorldShape() const;

    static const std::vector<const NavCut*>& AllActive();

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Vec3 m_Size;
    Vec3 m_Center;
};
