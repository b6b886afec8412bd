#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderFwd.h"
#include "engine/scene/Component.h"

// Looks along its node's forward axis. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    // The enabled camera of highest priority that has no target; the one enabled last among equals.
    static Camera* Main();
    static const std::vector<Camera*>& All();

    // The target's size, or the screen's.
    Vec2 PixelSize() const;
    Ray ScreenPointToRay(Vec2 point) const;
    // z is the distance along the forward axis, negative behind the camera.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;

    void WhenEnabled() override;
    void WhenDisabled() override;

    float fieldOfView = 60;  // vertical
    float nearClip = 0.05f;
    float farClip = 250;
    int priority = 0;
    bool drawOutlines = true;
    std::optional<Color> background;  // in place of the sky
    TexturePtr target;                // made by Texture::Target; drawn into on every drawn frame
};
