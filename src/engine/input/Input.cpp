/*
 * Gathers window events as they arrive and turns them into answers for one frame, all through a
 * single file-wide state. The feed functions mostly write to pending fields; BeginFrame publishes
 * these for real keys, pad buttons, motion and touches. On-screen controls may then claim fingers
 * and press virtual keys, and SettleFrame publishes those and works out the move axes. Swapping
 * the two steps would delay virtual input by a frame. The mouse position and the stick deflections
 * skip the pending stage and take effect at once.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"

#include <array>
#include <optional>

namespace {

constexpr float kDeadZone = 0.19f;
constexpr float kAxisPerPixel = 0.05f;
constexpr float kMoveEasePerSecond = 8;
constexpr int kKeyCount = int(KeyCode::MouseForward) + 1;
constexpr int kPadButtonCount = int(PadButton::DpadRight) + 1;

/// Collects presses between frames and shows them for one whole frame.
struct Switch {
    bool down = false, up = false, held = false;

    /// Whether it changed.
    bool Set(bool isPressed) {
        // A repeated report of the same state leaves no edge behind, and the caller learns that
        // nothing happened.
        if (isPressed == m_IsPressed) return false;
        m_IsPressed = isPressed;
        (isPressed ? m_WentDown : m_WentUp) = true;
        return true;
    }

    // Publishes the edges gathered since the last call and clears them. A press and release
    // between two calls gives down, up and held together, then nothing on the next call.
    void Latch() {
        down = std::exchange(m_WentDown, false);
        up = std::exchange(m_WentUp, false);
        held = m_IsPressed || down;
    }

private:
    bool m_IsPressed = false, m_WentDown = false, m_WentUp = false;
};

/// What adds up between two frames.
struct Accumulated {
    std::vector<Keystroke> keystrokes;
    Vec2 mouseMotion;
    float wheel = 0;
};

struct State {
    std::array<Switch, kKeyCount> keys, virtualKeys;
    // How many controls hold each virtual key at the moment.
    std::array<int, kKeyCount> virtualPresses{};
    std::array<Switch, kPadButtonCount> padButtons;
    std::array<float, 4> padAxes{};
    int padCount = 0;
    std::vector<bool> padChanges;

    // Events add to `next`; BeginFrame moves it to `now`, which the queries read.
    Accumulated next, now;
    Vec2 pointer;
    // `nextTouches` follows the fingers live, while `touches` is the copy shown during the frame.
    std::vector<Touch> nextTouches, touches;
    // The finger that moves the pointer, and the finger that holds the virtual left button. Both
    // are empty until a finger takes the role.
    std::optional<int64_t> pointerFinger, mouseFinger;
    bool hasBeenTouched = false;

    Vec2 virtualStick, nextVirtualLook, virtualLook;
    Vec2 move, pushedMove, easedMove;
    Input::MoveKeys moveKeys{{KeyCode::W, KeyCode::Up},
                             {KeyCode::S, KeyCode::Down},
                             {KeyCode::A, KeyCode::Left},
                             {KeyCode::D, KeyCode::Right}};
} state;

// Guards the array indexing. `None` is refused because a keystroke with that key stands for typed
// text.
bool IsKnown(KeyCode key) { return key > KeyCode::None && int(key) < kKeyCount; }

// The member pointer picks down, up or held, so one lookup serves all three questions. Unknown
// keys answer false.
bool AskKey(KeyCode key, bool Switch::*what) {
    return IsKnown(key) && (state.keys[int(key)].*what || state.virtualKeys[int(key)].*what);
}

// Looks at the real keys only, which is why fingers and touch buttons do not show here. Buttons 0
// to 4 exist; 5 lies past the array and makes at() throw.
const Switch& MouseButton(int button) { return state.keys.at(int(KeyCode::MouseLeft) + button); }

Vec2 Stick(InputFeed::PadAxis x, InputFeed::PadAxis y, bool isStretched = true) {
    const auto read = [isStretched](InputFeed::PadAxis axis) {
        const float value = state.padAxes[int(axis)];
        if (std::abs(value) <= kDeadZone) return 0.0f;
        // Stretching makes the value start from 0 at the edge of the dead zone instead of jumping
        // to 0.19: a push of 0.595 reads as 0.5, and a full push still as 1. The sign is put back
        // afterwards.
        return isStretched ? std::copysign(InverseLerp(kDeadZone, 1, std::abs(value)), value) : value;
    };
    return {read(x), read(y)};
}

Touch* FindFinger(int64_t id) {
    // Ended touches are passed over because the same id may already be down again within the
    // frame. The pointer returned is good only until the list changes.
    const auto found = std::ranges::find_if(state.nextTouches, [&](const Touch& t) { return t.id == id && !t.ended; });
    return found == state.nextTouches.end() ? nullptr : &*found;
}

void LatchTouches() {
    // Copied before the clean-up, so that an ended touch is shown for one frame and then dropped,
    // and `began` and `delta` start afresh for the next.
    state.touches = state.nextTouches;
    std::erase_if(state.nextTouches, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : state.nextTouches) {
        touch.began = false;
        touch.delta = {};
    }
    for (const Touch& touch : state.touches) {
        // A new finger takes over the pointer unless another one is holding the mouse button, so a
        // second finger cannot pull a drag away. When the pointer's finger lifts, the pointer
        // stays where it was.
        if (touch.began && !state.mouseFinger) state.pointerFinger = touch.id;
        if (touch.id == state.pointerFinger) state.pointer = touch.position;
    }
}

void PressMouseWithFreeFinger() {
    for (const Touch& touch : state.touches) {
        // Claims must be settled by now, since a finger is considered only in the frame it began.
        // One that was claimed then never turns into a mouse press later.
        if (touch.began && !touch.isClaimed && !state.mouseFinger) {
            state.pointerFinger = state.mouseFinger = touch.id;
            state.pointer = touch.position;
            Input::PressVirtualKey(KeyCode::MouseLeft);
        }
        // Checked in the same pass as the press, so a short tap both presses and releases. A
        // finger that lifts also frees the button for a newer one further down the list.
        if (touch.ended && touch.id == state.mouseFinger) {
            state.mouseFinger.reset();
            Input::ReleaseVirtualKey(KeyCode::MouseLeft);
        }
    }
}

void ReadMoveAxes() {
    const auto held = [](const std::vector<KeyCode>& keys) { return float(std::ranges::any_of(keys, Input::KeyHeld)); };
    const Input::MoveKeys& keys = state.moveKeys;
    // Opposite keys cancel out, and several keys for one direction count once.
    const Vec2 pressed(held(keys.right) - held(keys.left), held(keys.forward) - held(keys.backward));
    // Each axis is clamped by itself, so a diagonal can be (1, 1), longer than 1.
    state.move = glm::clamp(pressed + Input::LeftStick() + state.virtualStick, -1.0f, 1.0f);
    const Vec2 pushed = Stick(InputFeed::PadAxis::LeftX, InputFeed::PadAxis::LeftY, false);
    state.pushedMove = glm::clamp(pressed + pushed + state.virtualStick, -1.0f, 1.0f);
    for (int axis = 0; axis < 2; ++axis) {
        // At 8 a second, going from rest to a full push takes 0.125 seconds, and from one side to
        // the other 0.25.
        state.easedMove[axis] =
            MoveTowards(state.easedMove[axis], state.move[axis], kMoveEasePerSecond * Time::RealDelta());
    }
}

}  // namespace

namespace Input {

bool KeyDown(KeyCode key) { return AskKey(key, &Switch::down); }
bool KeyUp(KeyCode key) { return AskKey(key, &Switch::up); }
bool KeyHeld(KeyCode key) { return AskKey(key, &Switch::held); }
bool MouseDown(int button) { return MouseButton(button).down; }
bool MouseUp(int button) { return MouseButton(button).up; }
bool MouseHeld(int button) { return MouseButton(button).held; }
const std::vector<Keystroke>& Keystrokes() { return state.now.keystrokes; }

Vec2 PointerPosition() { return state.pointer; }
void SetPointerPosition(Vec2 position) { state.pointer = position; }
float Wheel() { return state.now.wheel; }

bool HasPad() { return state.padCount > 0; }
bool PadDown(PadButton button) { return state.padButtons.at(int(button)).down; }
bool PadUp(PadButton button) { return state.padButtons.at(int(button)).up; }
bool PadHeld(PadButton button) { return state.padButtons.at(int(button)).held; }
Vec2 LeftStick() { return Stick(InputFeed::PadAxis::LeftX, InputFeed::PadAxis::LeftY); }
Vec2 RightStick() { return Stick(InputFeed::PadAxis::RightX, InputFeed::PadAxis::RightY); }

Signal<bool>& PadChanged() {
    static Signal<bool> signal;
    return signal;
}

float RawAxis(std::string_view name) {
    if (name == "Horizontal") return state.move.x;
    if (name == "Vertical") return state.move.y;
    // The last letter picks the component; whatever does not end in Y reads x.
    const int axis = name.ends_with('Y') ? 1 : 0;
    if (name.starts_with("Mouse ")) return (state.now.mouseMotion + state.virtualLook)[axis] * kAxisPerPixel;
    if (name.starts_with("LJoystick ")) return LeftStick()[axis];
    // A deflection is a speed, so it is multiplied by the frame time; mouse motion is already a
    // distance for the frame.
    if (name.starts_with("RJoystick ")) return RightStick()[axis] * Time::RealDelta();
    Log::Error("There is no input axis named '{}'.", name);
    return 0;
}

float Axis(std::string_view name) {
    if (name == "Horizontal") return state.easedMove.x;
    return name == "Vertical" ? state.easedMove.y : RawAxis(name);
}

Vec2 MoveAsPushed() { return state.pushedMove; }

void SetMoveKeys(MoveKeys keys) { state.moveKeys = std::move(keys); }

const std::vector<Touch>& Touches() { return state.touches; }
bool HasBeenTouched() { return state.hasBeenTouched; }

void ClaimTouch(int64_t id) {
    // Both lists are marked: the live one so that the claim lasts into later frames, the shown one
    // so that it counts in this frame.
    if (Touch* finger = FindFinger(id)) finger->isClaimed = true;
    for (Touch& touch : state.touches) touch.isClaimed |= touch.id == id;
}

void PressVirtualKey(KeyCode key) {
    if (!IsKnown(key)) return;
    ++state.virtualPresses[int(key)];
    state.virtualKeys[int(key)].Set(true);
}

void ReleaseVirtualKey(KeyCode key) {
    if (!IsKnown(key) || state.virtualPresses[int(key)] == 0) return;
    // With two controls on one key, the first release brings the count from 2 to 1 and the key
    // stays pressed. A release too many was turned away above, so the count never drops below 0.
    state.virtualKeys[int(key)].Set(--state.virtualPresses[int(key)] > 0);
}

void SetVirtualStick(Vec2 deflection) { state.virtualStick = deflection; }
void AddVirtualLook(Vec2 pixels) { state.nextVirtualLook += pixels; }

void BeginFrame() {
    // Leaves `next` empty, so motion, wheel and keystrokes are counted for one frame only.
    state.now = std::exchange(state.next, {});
    for (Switch& key : state.keys) key.Latch();
    for (Switch& button : state.padButtons) button.Latch();
    LatchTouches();
    // Last, so that handlers find the new frame's keys and touches. The list is taken out first,
    // and changes reported by a handler wait for the next frame.
    for (const bool isPlugged : std::exchange(state.padChanges, {})) PadChanged()(isPlugged);
}

void SettleFrame() {
    // Must come before the virtual keys are latched, or a finger's mouse press would show a frame
    // late. The move axes come last because they read those keys.
    PressMouseWithFreeFinger();
    for (Switch& key : state.virtualKeys) key.Latch();
    state.virtualLook = std::exchange(state.nextVirtualLook, {});
    ReadMoveAxes();
}

}  // namespace Input

namespace InputFeed {

void Key(KeyCode key, bool isDown) {
    if (!IsKnown(key)) return;
    // Only a real change to down adds a keystroke; a second down report without a release between
    // adds none.
    if (state.keys[int(key)].Set(isDown) && isDown) state.next.keystrokes.push_back({key, {}});
}

void KeyRepeat(KeyCode key) {
    if (IsKnown(key)) state.next.keystrokes.push_back({key, {}});
}

void Text(std::string_view text) {
    // Text that comes in pieces stays one, so that a character split between two of them is whole again.
    std::vector<Keystroke>& keystrokes = state.next.keystrokes;
    if (keystrokes.empty() || keystrokes.back().key != KeyCode::None) keystrokes.push_back({KeyCode::None, {}});
    keystrokes.back().text += text;
}
void MouseAt(Vec2 position) { state.pointer = position; }
void MouseMotion(Vec2 pixels) { state.next.mouseMotion += pixels; }
void Wheel(float notches) { state.next.wheel += notches; }

void PadCount(int count) {
    if (count == state.padCount) return;
    // A jump by several pads is reported as one change.
    const bool isPlugged = count > std::exchange(state.padCount, count);
    state.padChanges.push_back(isPlugged);
    if (isPlugged) return;
    // All pads share one set of axes and buttons. Clearing it when a pad goes keeps its last state
    // from sticking, and buttons that were held report an up edge.
    state.padAxes = {};
    for (Switch& button : state.padButtons) button.Set(false);
}

void Pad(PadButton button, bool isDown) { state.padButtons[int(button)].Set(isDown); }
void Pad(PadAxis axis, float deflection) { state.padAxes[int(axis)] = deflection; }

void FingerDown(int64_t id, Vec2 position) {
    // Ends a finger still down under this id, so that no two live entries share one. For an
    // unknown id it does nothing.
    FingerUp(id, position);
    state.nextTouches.push_back({.id = id, .position = position, .began = true});
    state.hasBeenTouched = true;
}

void FingerMove(int64_t id, Vec2 position) {
    // The steps add up over the frame: x going from 10 to 13 to 18 gives a delta of 3 + 5 = 8.
    if (Touch* finger = FindFinger(id)) finger->delta += position - std::exchange(finger->position, position);
}

void FingerUp(int64_t id, Vec2 position) {
    FingerMove(id, position);
    // The entry is only marked here; LatchTouches removes it once it has been shown.
    if (Touch* finger = FindFinger(id)) finger->ended = true;
}

// The handlers of PadChanged stay, as that signal lives outside the state.
void Reset() { state = {}; }

}  // namespace InputFeed
