/*
 * Converts between world points and screen pixels, and lists the enabled cameras in the order they
 * were enabled. All the conversions use one focal length in pixels, so a point taken to the screen
 * and back with its depth returns to its place. The enable and disable hooks keep the list up to
 * date, and the choice of main camera depends on its order.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace {

std::vector<Camera*> g_Cameras;

// How many pixels a metre covers, one metre before the camera.
float FocalLength(const Camera& camera) {
    // At 60 degrees and 1080 pixels high this is 540 / tan(30 degrees), about 935, so a metre seen
    // from two metres away covers about 468.
    return camera.PixelSize().y * 0.5f / std::tan(Radians(camera.fieldOfView) * 0.5f);
}

}  // namespace

Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* camera : g_Cameras) {
        if (!camera->target && (!best || camera->priority >= best->priority)) best = camera;
    }
    return best;
}

const std::vector<Camera*>& Camera::All() { return g_Cameras; }

Vec2 Camera::PixelSize() const { return target ? target->Size() : Vec2(Screen::Size()); }

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 local(point - PixelSize() * 0.5f, FocalLength(*this));
    return {GetNode().Position(), GetNode().Rotation() * Normalized(local)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 local = glm::inverse(GetNode().Rotation()) * (point - GetNode().Position());
    if (local.z == 0) return Vec3(0);
    return {PixelSize() * 0.5f + Vec2(local) * (FocalLength(*this) / local.z), local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Vec3 local((Vec2(point) - PixelSize() * 0.5f) * (point.z / FocalLength(*this)), point.z);
    return GetNode().Position() + GetNode().Rotation() * local;
}

void Camera::WhenEnabled() { g_Cameras.push_back(this); }

void Camera::WhenDisabled() { std::erase(g_Cameras, this); }
