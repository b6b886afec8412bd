/*
 * Plays the part of keyboard, mouse, pad and touch screen by building SDL events and handing them
 * straight to `HandleSystemEvent`. Names are resolved before anything is sent, so an unknown key
 * or button throws without side effects. The one piece of state is the mouse position, which
 * relative moves build on. No function here steps a frame; that is left to the caller.
 */
#include "tools/drive/Devices.h"

#include "engine/platform/Screen.h"
#include "engine/platform/SystemEvents.h"
#include "tools/drive/Command.h"

#include <SDL.h>

namespace devices {
namespace {

// Where the last motion left the pointer; `MoveMouse` alone writes it.
Vec2i mousePosition;

SDL_Event Event(Uint32 type) {
    // Zeroed, so fields that a caller leaves alone, such as the device number, read 0.
    SDL_Event event{};
    event.type = type;
    return event;
}

void MoveMouse(Vec2i position, Vec2i motion) {
    // The last pixel is size minus one: on a screen 1920 wide, x stops at 1919.
    mousePosition = glm::clamp(position, Vec2i(0), Screen::Size() - 1);
    SDL_Event event = Event(SDL_MOUSEMOTION);
    event.motion.x = mousePosition.x;
    event.motion.y = mousePosition.y;
    // The motion is sent whole even if the edge stops the pointer: from x 5, a move by -20 ends at
    // 0 but still reports -20.
    event.motion.xrel = motion.x;
    event.motion.yrel = motion.y;
    HandleSystemEvent(event);
}

}  // namespace

void Key(const std::string& name, bool isDown) {
    SDL_Event event = Event(isDown ? SDL_KEYDOWN : SDL_KEYUP);
    event.key.keysym.sym = SDL_GetKeyFromName(name.c_str());
    if (event.key.keysym.sym == SDLK_UNKNOWN) throw Failure("there is no key named '" + name + "'");
    HandleSystemEvent(event);
}

void Text(const std::string& text) {
    // One byte of the event's buffer is kept for the closing zero, which `copy` does not write and
    // the zeroed event supplies. With SDL's 32 bytes, a text of 40 goes out as 31 and 9.
    constexpr size_t kChunk = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
    for (size_t at = 0; at < text.size(); at += kChunk) {
        SDL_Event event = Event(SDL_TEXTINPUT);
        text.copy(event.text.text, kChunk, at);
        HandleSystemEvent(event);
    }
}

void MouseButton(const std::string& name, bool isDown) {
    const int button = name == "left"     ? SDL_BUTTON_LEFT
                       : name == "right"  ? SDL_BUTTON_RIGHT
                       : name == "middle" ? SDL_BUTTON_MIDDLE
                                          : 0;
    if (!button) throw Failure("there is no mouse button named '" + name + "'");
    SDL_Event event = Event(isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP);
    event.button.button = Uint8(button);
    HandleSystemEvent(event);
}

// Placing the pointer reports no relative motion, unlike `MouseBy`.
void MouseTo(Vec2 position) { MoveMouse(Vec2i(glm::round(position)), {}); }
void MouseBy(Vec2i pixels) { MoveMouse(mousePosition + pixels, pixels); }

void MouseWheel(int notches) {
    SDL_Event event = Event(SDL_MOUSEWHEEL);
    event.wheel.y = notches;
    HandleSystemEvent(event);
}

void PlugPad(bool isPlugged) {
    HandleSystemEvent(Event(isPlugged ? SDL_CONTROLLERDEVICEADDED : SDL_CONTROLLERDEVICEREMOVED));
}

bool IsPadAxis(const std::string& name) {
    return SDL_GameControllerGetAxisFromString(name.c_str()) != SDL_CONTROLLER_AXIS_INVALID;
}

// Does not check the name itself; callers must ask `IsPadAxis` first, as an invalid axis would be
// sent as it is.
void PadAxis(const std::string& name, float value) {
    SDL_Event event = Event(SDL_CONTROLLERAXISMOTION);
    event.caxis.axis = Uint8(SDL_GameControllerGetAxisFromString(name.c_str()));
    // Both ends are symmetric: 1 gives 32767 and -1 gives -32767. Fractions are cut, so 0.5
    // becomes 16383.
    event.caxis.value = Sint16(Clamp(value, -1, 1) * SDL_JOYSTICK_AXIS_MAX);
    HandleSystemEvent(event);
}

void PadButton(const std::string& name, bool isDown) {
    // SDL counts the triggers as axes, so they are caught before the button lookup, which would
    // not know them. A press is full travel, a release 0.
    if (IsPadAxis(name)) return PadAxis(name, isDown ? 1 : 0);
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID) throw Failure("there is no pad button named '" + name + "'");
    SDL_Event event = Event(isDown ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP);
    event.cbutton.button = Uint8(button);
    HandleSystemEvent(event);
}

void Finger(int finger, Phase phase, Vec2 position) {
    SDL_Event event = Event(phase == Phase::Down ? SDL_FINGERDOWN
                            : phase == Phase::Up ? SDL_FINGERUP
                                                 : SDL_FINGERMOTION);
    // The same id must be used from down to up for the events to belong to one touch.
    event.tfinger.fingerId = finger;
    // SDL gives touches as a share of the window, so x 480 on a width of 1920 is sent as 0.25.
    event.tfinger.x = position.x / float(Screen::Width());
    event.tfinger.y = position.y / float(Screen::Height());
    HandleSystemEvent(event);
}

// Changes between y counted from the top and from the bottom: 100 on a height of 1080 becomes 980,
// and a second call restores it.
Vec2 FlipY(Vec2 point) { return {point.x, float(Screen::Height()) - point.y}; }

}  // namespace devices
