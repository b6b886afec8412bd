/*
 * Translates SDL events into calls on the input feed and the application. HandleSystemEvent picks
 * a handler by event type, and the handler maps SDL's codes and coordinates to the engine's and
 * passes the result on at once. Vertical values are flipped on the way, since SDL counts downwards
 * and the engine upwards. What changes between events is the table of pads, which follows
 * connections and removals and whose size is reported as the pad count.
 */
#include "engine/platform/SystemEvents.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"

#include <SDL.h>

#include <map>

namespace {

constexpr float kFullDeflection = 32767;
// A trigger is an axis to SDL but a button here: a raw 16384 is just over half and counts as
// pressed, 16383 does not.
constexpr float kTriggerThreshold = 0.5f;

/// By instance id. A pad that the system does not know is kept without a handle.
std::map<SDL_JoystickID, SDL_GameController*> pads;

KeyCode Offset(KeyCode first, int steps) { return KeyCode(int(first) + steps); }

// Codes below 128 are characters and keep their value where KeyCode has a name for it. Runs of
// consecutive codes are counted from their first key, and the rest is looked up in the table.
KeyCode ToKeyCode(SDL_Keycode key) {
    // clang-format off
    static const std::map<SDL_Keycode, KeyCode> kSpecialKeys{
        {SDLK_UP, KeyCode::Up}, {SDLK_DOWN, KeyCode::Down}, {SDLK_LEFT, KeyCode::Left}, {SDLK_RIGHT, KeyCode::Right},
        {SDLK_INSERT, KeyCode::Insert}, {SDLK_HOME, KeyCode::Home}, {SDLK_END, KeyCode::End},
        {SDLK_PAGEUP, KeyCode::PageUp}, {SDLK_PAGEDOWN, KeyCode::PageDown}, {SDLK_PAUSE, KeyCode::Pause},
        {SDLK_CAPSLOCK, KeyCode::CapsLock}, {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_RSHIFT, KeyCode::RightShift},
        {SDLK_LCTRL, KeyCode::LeftControl}, {SDLK_RCTRL, KeyCode::RightControl}, {SDLK_LALT, KeyCode::LeftAlt},
        {SDLK_RALT, KeyCode::RightAlt}, {SDLK_KP_0, KeyCode::Keypad0}, {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
        {SDLK_KP_DIVIDE, KeyCode::KeypadDivide}, {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
        {SDLK_KP_MINUS, KeyCode::KeypadMinus}, {SDLK_KP_PLUS, KeyCode::KeypadPlus},
        {SDLK_KP_ENTER, KeyCode::KeypadEnter}, {SDLK_KP_EQUALS, KeyCode::KeypadEquals}, {SDLK_AC_BACK, KeyCode::Escape}};
    // clang-format on
    if (key < 128) return IsNamed(KeyCode(key)) ? KeyCode(key) : KeyCode::None;
    // F5 is four steps after F1 in SDL, so it becomes KeyCode::F1 plus 4. This holds only while
    // KeyCode lists these keys in the same unbroken order.
    if (key >= SDLK_F1 && key <= SDLK_F12) return Offset(KeyCode::F1, key - SDLK_F1);
    // SDL numbers keypad 0 after keypad 9, so 0 does not fit this run and stands in the table.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return Offset(KeyCode::Keypad1, key - SDLK_KP_1);
    const auto found = kSpecialKeys.find(key);
    return found == kSpecialKeys.end() ? KeyCode::None : found->second;
}

KeyCode ToMouseKey(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return KeyCode::MouseLeft;
        case SDL_BUTTON_RIGHT: return KeyCode::MouseRight;
        case SDL_BUTTON_MIDDLE: return KeyCode::MouseMiddle;
        case SDL_BUTTON_X1: return KeyCode::MouseBack;
        case SDL_BUTTON_X2: return KeyCode::MouseForward;
        default: return KeyCode::None;
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const KeyCode key = ToKeyCode(event.keysym.sym);
    // A held key sends further key-down events marked as repeats; they go in separately so that
    // they do not pass for new presses.
    event.repeat ? InputFeed::KeyRepeat(key) : InputFeed::Key(key, event.type == SDL_KEYDOWN);
}

// Only a captured pointer looks: the way a free one went, as to a screen's last button, is no turn of the view once the
// pointer is captured again.
void HandleMouseMotion(const SDL_MouseMotionEvent& event) {
    // SDL's relative y grows downwards, so it is negated to make an upward move positive.
    if (Window::IsPointerCaptured()) return InputFeed::MouseMotion(Vec2(event.xrel, -event.yrel));
    // In a screen 720 high, a pointer 100 below the top edge is reported at y 620.
    InputFeed::MouseAt(Vec2(event.x, Screen::Height() - event.y));
}

void HandlePadButton(const SDL_ControllerButtonEvent& event) {
    // clang-format off
    static const std::map<Uint8, PadButton> kButtons{
        {SDL_CONTROLLER_BUTTON_A, PadButton::South}, {SDL_CONTROLLER_BUTTON_B, PadButton::East},
        {SDL_CONTROLLER_BUTTON_X, PadButton::West}, {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::L1}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::R1},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::L3}, {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::R3},
        {SDL_CONTROLLER_BUTTON_BACK, PadButton::Select}, {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight}};
    // clang-format on
    const auto found = kButtons.find(event.button);
    // Buttons outside the table, such as the guide button, are dropped.
    if (found != kButtons.end()) InputFeed::Pad(found->second, event.type == SDL_CONTROLLERBUTTONDOWN);
}

void HandlePadAxis(const SDL_ControllerAxisEvent& event) {
    using InputFeed::PadAxis;
    // SDL's axes reach from -32768 to 32767, so the lowest value divides to slightly less than -1
    // and needs the clamp.
    const float value = Clamp(event.value / kFullDeflection, -1, 1);
    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return InputFeed::Pad(PadAxis::LeftX, value);
        case SDL_CONTROLLER_AXIS_LEFTY: return InputFeed::Pad(PadAxis::LeftY, -value);
        case SDL_CONTROLLER_AXIS_RIGHTX: return InputFeed::Pad(PadAxis::RightX, value);
        case SDL_CONTROLLER_AXIS_RIGHTY: return InputFeed::Pad(PadAxis::RightY, -value);
        // Every movement of the trigger reports the button's state again, not only the one that
        // crosses the threshold.
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return InputFeed::Pad(PadButton::L2, value > kTriggerThreshold);
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return InputFeed::Pad(PadButton::R2, value > kTriggerThreshold);
    }
}

void HandlePadDevice(const SDL_ControllerDeviceEvent& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // For an added pad `which` is a device index, but for a removed one it is the instance id.
        // An opened pad is therefore stored under the id asked from its joystick, or the removal
        // would not find it.
        SDL_GameController* pad = Window::IsOnDisplay() ? SDL_GameControllerOpen(event.which) : nullptr;
        pads[pad ? SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) : event.which] = pad;
    } else if (const auto entry = pads.extract(event.which); entry && entry.mapped()) {
        // Extracting has already taken the pad out of the table; one kept without a handle has
        // nothing to close.
        SDL_GameControllerClose(entry.mapped());
    }
    InputFeed::PadCount(int(pads.size()));
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
    // SDL gives finger positions as fractions from the top left: (0.25, 0.25) on a 1280 by 720
    // screen becomes (320, 540).
    const Vec2 position = Vec2(event.x, 1 - event.y) * Vec2(Screen::Size());
    if (event.type == SDL_FINGERDOWN) InputFeed::FingerDown(event.fingerId, position);
    if (event.type == SDL_FINGERMOTION) InputFeed::FingerMove(event.fingerId, position);
    if (event.type == SDL_FINGERUP) InputFeed::FingerUp(event.fingerId, position);
}

void HandleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) Application::SetPaused(true);
    // A minimised window can come back at its old size or maximised, so both end the pause.
    if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) {
        Application::SetPaused(false);
    }
}

}  // namespace

// Event types without a case here are ignored.
void HandleSystemEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::RequestClose();
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return InputFeed::Text(event.text.text);
        case SDL_MOUSEMOTION: return HandleMouseMotion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse buttons share the path of the keyboard's keys, as KeyCode has values for both.
            return InputFeed::Key(ToMouseKey(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        case SDL_MOUSEWHEEL: return InputFeed::Wheel(float(event.wheel.y));
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return HandlePadButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION: return HandlePadAxis(event.caxis);
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED: return HandlePadDevice(event.cdevice);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
    }
}
