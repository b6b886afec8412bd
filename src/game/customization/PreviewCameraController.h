#pragma once

#include "engine/render/RenderFwd.h"
#include "engine/scene/Node.h"

namespace Customizer {

// On the pivot that the main camera hangs under. The right button turns, the middle one pans, the wheel zooms towards
// the cursor, and F goes back to the first view.
class PreviewCameraController : public Component {
public:
    static inline Ref<PreviewCameraController> instance;

    void setDefaultCursor() { setCursor(cursorTexture); }
    void setCursor(const TexturePtr& texture);

    float ZoomMin = -0.6f;  // the camera's local z at zoom 0
    float ZoomMax = -3.1f;
    float ZoomPanScale = 0.5f;
    float zoomTarget = 1;
    float rotateSpeed = 5;
    float panSpeed = 3;
    Vec3 cameraRotationTarget{0};
    Vec3 cameraOffset{0};
    TexturePtr cursorTexture;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void Update() override;
    void WhenDestroyed() override;

    void Zoom(float wheel);
    void BeginDrags();
    void FollowDrags();
    Vec2 TakeMouseDelta();
    void ResetView();
    void EaseToTarget();

    Ref<Node> _camera;
    Vec2 mouseOldPos{0};
    Vec3 cameraRotationDefault{0};
    Vec3 cameraOffsetDefault{0};
    bool dragging = false;
    bool panning = false;
    Vec2i hotSpot{0};
};

// On a widget: the cursor while the pointer is over it.
class SetCursor : public Component {
public:
    TexturePtr cursorTexture;

private:
    void WhenCreated() override;
};

}  // namespace Customizer
