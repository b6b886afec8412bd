#pragma once

#include "game/frame/CSingleton.h"

class Camera;
class CameraMouseInput;

/// Turns the player's head by the look input, while it is enabled. Angles are degrees in the parent's frame: x is the
/// pitch, positive down, and y the yaw.
class CameraController : public CSingleton<CameraController> {
public:
    void SetRotationAngles(float x, float y);
    /// At most `speed` degrees a second.
    void RotateTowardPosition(Vec3 position, float speed);
    void RotateTowardDirection(Vec3 direction, float speed);

    /// Holds the look inside a window round its present angles. May be called again to take them anew.
    void EnterViewCardAlbumMode();
    void ExitViewCardAlbumMode();
    float GetViewCardDeltaAngleX() const { return currentXAngle - viewCardAlbumXAngle; }
    float GetViewCardDeltaAngleY() const { return currentYAngle - viewCardAlbumYAngle; }

    void ActiveOutliner(bool isActive);
    void SetFOV(float fov);

    float GetCurrentXAngle() const { return currentXAngle; }
    float GetCurrentYAngle() const { return currentYAngle; }
    Vec3 GetFacingDirection() const { return facingDirection; }
    Vec3 GetAimingDirection() const { return GetNode().Forward(); }
    Vec3 GetStrafeDirection() const { return GetNode().Right(); }
    Vec3 GetUpDirection() const { return upwardsDirection; }

    float upperVerticalLimit = 60;
    float lowerVerticalLimit = 60;
    float cameraSpeed = 250;
    bool smoothCameraRotation = false;
    float cameraSmoothingFactor = 25;

private:
    void WhenCreated() override;
    void Update() override;
    /// By a yaw and a pitch, within the limits.
    void Turn(Vec2 degrees);
    void ApplyRotation();

    Ref<Camera> cam;
    Ref<CameraMouseInput> cameraInput;
    float currentXAngle = 0;
    float currentYAngle = 0;
    Vec2 smoothedInput{0};
    Vec3 facingDirection = kForward;
    Vec3 upwardsDirection = kUp;
    bool isViewCardAlbumMode = false;
    float viewCardAlbumXAngle = 0;
    float viewCardAlbumYAngle = 0;
    float viewCardAlbumAngleOffsetMultiplier = 0;
};
