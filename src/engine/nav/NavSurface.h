#pragma once

#include "engine/nav/Nav.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <memory>

class NavMesh;

/// The scene's walkable ground: one storey, around y = 0. It is made from the solid colliders on
/// `layers` that are there when the component starts; low ones are floor, the others obstacles.
/// Whatever appears, moves or goes later needs a `NavCut`, and colliders on or below a node that
/// has one (or a rigid body) are left out.
class NavSurface : public Component {
public:
    /// `min` and `max` are the corners of the area, as (x, z).
    NavSurface(Vec2 min, Vec2 max, LayerMask layers, float walkerRadius = 0.25f);
    ~NavSurface() override;

    static NavSurface* Current();

    /// Reads the colliders afresh.
    void Rebuild();
    Path FindPath(Vec3 from, Vec3 to, PathEnd end);

protected:
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;

private:
    Vec2 m_Min;
    Vec2 m_Max;
    LayerMask m_Layers;
    float m_WalkerRadius;
    std::unique_ptr<NavMesh> m_Mesh;
};
