#pragma once

#include "engine/scene/Component.h"

#include <string>

/// The look input as a rate: from the right stick in gamepad mode, otherwise from the mouse or the touch look area.
class CameraMouseInput : public Component {
public:
    float GetHorizontalCameraInput() const;
    /// Positive looks down.
    float GetVerticalCameraInput() const;

    std::string mouseHorizontalAxis = "Mouse X";
    std::string mouseVerticalAxis = "Mouse Y";
    std::string joystickHorizontalAxis = "RJoystick X";
    std::string joystickVerticalAxis = "RJoystick Y";
    bool invertHorizontalInput = false;
    bool invertVerticalInput = false;
    float mouseInputMultiplier = 0.01f;
    float joystickInputMultiplier = 1;

private:
    float Rate(const std::string& joystickAxis, const std::string& mouseAxis) const;
};
