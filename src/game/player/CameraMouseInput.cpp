/*
 * Reads one stick axis and one mouse axis for each look direction, scales whichever applies and
 * divides it by the frame time to give a rate.
 */
#include "game/player/CameraMouseInput.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "game/player/InputManager.h"

float CameraMouseInput::GetHorizontalCameraInput() const {
    const float rate = Rate(joystickHorizontalAxis, mouseHorizontalAxis);
    return invertHorizontalInput ? -rate : rate;
}

float CameraMouseInput::GetVerticalCameraInput() const {
    const float rate = -Rate(joystickVerticalAxis, mouseVerticalAxis);
    return invertVerticalInput ? -rate : rate;
}

float CameraMouseInput::Rate(const std::string& joystickAxis, const std::string& mouseAxis) const {
    // The rate divides by the frame time, so a stopped clock has to return here.
    if (Time::Delta() <= 0 || Time::Scale() <= 0) return 0;
    const float stick = Input::RawAxis(joystickAxis);
    // A stick at rest lets the mouse axis through even in pad mode.
    const float amount = stick != 0 && InputManager::GetHands() == EHands::Pad
                             ? stick * joystickInputMultiplier
                             : Input::RawAxis(mouseAxis) * mouseInputMultiplier;
    // A mouse axis of 10 at 0.01 is 0.1; over a frame of 0.02 s at time scale 1 that is a rate of
    // 5.
    return amount / Time::Delta() * Time::Scale();
}
