/*
 * Steers the preview camera by targets. Input changes the pivot's target rotation, the camera's
 * target offset and a zoom between 0 and 1; at the end of each Update the nodes ease towards them.
 * The single instance also owns the cursor, which SetCursor widgets change while the pointer is
 * over them.
 */
#include "game/customization/PreviewCameraController.h"

#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widget.h"

namespace Customizer {
namespace {

constexpr float kPixelsPerDegree = 5;
constexpr float kPixelsPerMetre = 500;
constexpr float kZoomPerNotch = 0.1f;
constexpr float kClosestPanShare = 0.2f;

}  // namespace

void PreviewCameraController::WhenCreated() {
    if (instance) return GetNode().Destroy();
    instance = this;
}

void PreviewCameraController::WhenStarted() {
    // A duplicate that is being destroyed must not touch the cursor or the camera.
    if (instance != this) return;
    if (const Camera* camera = Camera::Main()) _camera = camera->GetNode();
    // The hot spot is the texture's centre, and has to be known before the first setCursor, which
    // passes it on.
    if (cursorTexture) hotSpot = {cursorTexture->Width() / 2, cursorTexture->Height() / 2};
    setDefaultCursor();
    cameraOffset = cameraOffsetDefault = _camera->LocalPosition();
    cameraRotationTarget = cameraRotationDefault = EulerAngles(GetNode().LocalRotation());
}

void PreviewCameraController::WhenDestroyed() {
    if (instance == this) setCursor(nullptr);
}

void PreviewCameraController::setCursor(const TexturePtr& texture) { Window::SetCursor(texture, hotSpot); }

void PreviewCameraController::Update() {
    if (!_camera) return;
    // Controls block only the start of a zoom or drag. FollowDrags stays outside, so a drag begun
    // on the view continues across a control.
    if (!Ui::IsPointerOverControl()) {
        Zoom(Input::Wheel());
        BeginDrags();
    }
    FollowDrags();
    if (Input::KeyDown(KeyCode::F) && !Ui::IsTyping()) ResetView();
    // The zoom alone decides z, so this overrides whatever z the offset had, also after ResetView.
    cameraOffset.z = Lerp(ZoomMin, ZoomMax, zoomTarget);
    EaseToTarget();
}

void PreviewCameraController::Zoom(float wheel) {
    // Runs from -0.5 to 0.5 across the view, with 0 at the centre.
    const Vec2 fromCentre = Input::PointerPosition() / _camera->Get<Camera>()->PixelSize() - 0.5f;
    // The absolute value pans towards the pointer whichever way the wheel turns. Fully zoomed in,
    // the pan is a fifth of its full size. A still wheel changes neither offset nor zoom.
    cameraOffset += Vec3(fromCentre * std::abs(wheel) * ZoomPanScale * Lerp(kClosestPanShare, 1, zoomTarget), 0);
    // Steps are proportional: two notches forward take 1 to 0.9 and then 0.81, so they get finer
    // close up.
    zoomTarget = Clamp01(zoomTarget * (1 - wheel * kZoomPerNotch));
}

void PreviewCameraController::BeginDrags() {
    const bool turns = Input::KeyDown(KeyCode::MouseRight), pans = Input::KeyDown(KeyCode::MouseMiddle);
    // Starts measuring at the press; otherwise the first step would include all movement since the
    // last drag.
    if (turns || pans) mouseOldPos = Input::PointerPosition();
    dragging |= turns;
    panning |= pans;
}

void PreviewCameraController::FollowDrags() {
    dragging &= Input::KeyHeld(KeyCode::MouseRight);
    panning &= Input::KeyHeld(KeyCode::MouseMiddle);
    if (dragging) {
        const Vec2 delta = TakeMouseDelta();
        // The delta points backwards, hence the signs: 50 pixels to the right give -50, which adds
        // 10 degrees about y.
        cameraRotationTarget += Vec3(delta.y, -delta.x, 0) / kPixelsPerDegree;
    }
    // Turning and panning share mouseOldPos, so with both buttons held the turn takes the movement
    // and the pan gets zero.
    if (panning) cameraOffset -= Vec3(TakeMouseDelta() / kPixelsPerMetre, 0);
}

// From where the mouse is back to where it was.
Vec2 PreviewCameraController::TakeMouseDelta() {
    return std::exchange(mouseOldPos, Input::PointerPosition()) - Input::PointerPosition();
}

void PreviewCameraController::ResetView() {
    cameraRotationTarget = cameraRotationDefault;
    cameraOffset = cameraOffsetDefault;
    zoomTarget = 1;
}

void PreviewCameraController::EaseToTarget() {
    _camera->SetLocalPosition(Lerp(_camera->LocalPosition(), cameraOffset, Time::Delta() * panSpeed));
    // Clamped so that a long frame ends on the target and does not turn past it.
    const float turn = Clamp01(Time::Delta() * rotateSpeed);
    GetNode().SetLocalRotation(
        glm::normalize(glm::slerp(GetNode().LocalRotation(), Euler(cameraRotationTarget), turn)));
}

void SetCursor::WhenCreated() {
    PointerEvents& events = GetNode().Get<Widget>()->Events();
    events.enter.Add(this, [this](const PointerEvent&) {
        // Looked up when the event fires, since the controller may be created later or be gone by
        // then.
        if (PreviewCameraController::instance) PreviewCameraController::instance->setCursor(cursorTexture);
    });
    events.exit.Add(this, [](const PointerEvent&) {
        if (PreviewCameraController::instance) PreviewCameraController::instance->setDefaultCursor();
    });
}

}  // namespace Customizer
