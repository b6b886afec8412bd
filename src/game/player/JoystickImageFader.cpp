/*
 * Each frame eases four arrow widgets towards the strength of the axis input on their own side.
 */
#include "game/player/JoystickImageFader.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/WidgetGroup.h"

void JoystickImageFader::Update() {
    const Vec2 joystickInput = Vec2(Input::RawAxis("Horizontal"), Input::RawAxis("Vertical")) * sensitivity;
    Fade(*topImage, joystickInput.y);
    Fade(*bottomImage, -joystickInput.y);
    Fade(*leftImage, -joystickInput.x);
    Fade(*rightImage, joystickInput.x);
}

void JoystickImageFader::Fade(WidgetGroup& arrow, float deflection) const {
    // Clamping sends the arrow opposite the push to 0: with x = 0.6 and sensitivity 0.5, right
    // heads for 0.3, left for 0.
    arrow.opacity = Lerp(arrow.opacity, Clamp01(deflection), fadeSpeed * Time::Delta());
}
