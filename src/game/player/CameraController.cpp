/*
 * Keeps the head's yaw and pitch as plain numbers and rebuilds the node's rotation from them. Look
 * input and the RotateToward methods go through Turn, which applies the limits and, in album mode,
 * a window round the stored angles; SetRotationAngles skips both.
 */
#include "game/player/CameraController.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/ads/AdvertCover.h"
#include "game/frame/CGameManager.h"
#include "game/player/CameraMouseInput.h"

namespace {

// Half the album window as yaw and pitch, and how much it grows when the player looks steeply up or down.
constexpr Vec2 kAlbumWindow{34, 10};
constexpr Vec2 kAlbumWindowGrowth{33, 15};

}  // namespace

void CameraController::WhenCreated() {
    cam = GetNode().GetInChildren<Camera>();
    if (!cam) cam = Camera::Main();
    cameraInput = GetNode().Get<CameraMouseInput>();
    if (!cameraInput) Log::Warning("The camera has no look input.");
    const Vec3 angles = EulerAngles(GetNode().LocalRotation());
    // A pitch reported as 330 becomes -30, which the clamp in Turn needs.
    currentXAngle = DeltaAngle(0, angles.x);
    currentYAngle = angles.y;
    // Changes nothing within the limits, but fills in the direction vectors before the first
    // frame.
    Turn({0, 0});
}

void CameraController::Update() {
    if (!cameraInput || AdvertCover::IsAnyUp()) return;
    const Vec2 input{cameraInput->GetHorizontalCameraInput(), cameraInput->GetVerticalCameraInput()};
    // At a factor of 25, a frame of 0.02 seconds covers half the remaining gap.
    smoothedInput = smoothCameraRotation ? Lerp(smoothedInput, input, Time::Delta() * cameraSmoothingFactor) : input;
    Turn(smoothedInput * cameraSpeed * Time::Delta() * CGameManager::Instance()->m_MouseSensitivityLerp);
}

void CameraController::Turn(Vec2 degrees) {
    // The yaw is not wrapped, so the album window can compare it as a plain number across a full
    // turn.
    currentYAngle += degrees.x;
    currentXAngle = Clamp(currentXAngle + degrees.y, -upperVerticalLimit, lowerVerticalLimit);
    if (isViewCardAlbumMode) {
        // Entering at a pitch of -30 with an upper limit of 60 gives a multiplier of 0.5, so the
        // reach is 50.5 degrees of yaw and 17.5 of pitch.
        const Vec2 reach = kAlbumWindow + kAlbumWindowGrowth * viewCardAlbumAngleOffsetMultiplier;
        currentYAngle = Clamp(currentYAngle, viewCardAlbumYAngle - reach.x, viewCardAlbumYAngle + reach.x);
        currentXAngle = Clamp(currentXAngle, viewCardAlbumXAngle - reach.y, viewCardAlbumXAngle + reach.y);
    }
    ApplyRotation();
}

void CameraController::ApplyRotation() {
    Node& head = GetNode();
    // Yaw alone is set first so that the facing and up vectors ignore pitch; the full rotation
    // must come last.
    head.SetLocalRotation(Yaw(currentYAngle));
    facingDirection = head.Forward();
    upwardsDirection = head.Up();
    head.SetLocalRotation(Euler(currentXAngle, currentYAngle, 0));
}

void CameraController::SetRotationAngles(float x, float y) {
    currentXAngle = x;
    currentYAngle = y;
    ApplyRotation();
}

void CameraController::RotateTowardPosition(Vec3 position, float speed) {
    RotateTowardDirection(position - GetNode().Position(), speed);
}

void CameraController::RotateTowardDirection(Vec3 direction, float speed) {
    // A target at the head's own position gives no direction to turn to.
    if (Normalized(direction) == Vec3(0)) return;
    const Node* parent = GetNode().Parent();
    const Vec3 wanted = EulerAngles(LookRotation(parent ? glm::inverse(parent->Rotation()) * direction : direction));
    // The shorter way round, yaw first as Turn expects: from 350 to 10 is +20.
    const Vec2 change{DeltaAngle(currentYAngle, wanted.y), DeltaAngle(currentXAngle, wanted.x)};
    const float length = glm::length(change);
    // With 10 degrees to go, a speed of 100 and a frame of 0.05 seconds, half the change is
    // applied. The cap at 1 prevents overshoot.
    if (length > 0) Turn(change * std::min(1.0f, speed * Time::Delta() / length));
}

void CameraController::EnterViewCardAlbumMode() {
    viewCardAlbumXAngle = currentXAngle;
    viewCardAlbumYAngle = currentYAngle;
    viewCardAlbumAngleOffsetMultiplier = std::abs(currentXAngle) / upperVerticalLimit;
    isViewCardAlbumMode = true;
    ActiveOutliner(false);
}

void CameraController::ExitViewCardAlbumMode() {
    isViewCardAlbumMode = false;
    ActiveOutliner(true);
}

void CameraController::ActiveOutliner(bool isActive) {
    if (cam) cam->drawOutlines = isActive;
}

void CameraController::SetFOV(float fov) {
    if (cam) cam->fieldOfView = fov;
}
