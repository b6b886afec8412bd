#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/input/KeyCode.h"

#include <string>
#include <string_view>
#include <vector>

/// A finger on the screen, in window pixels from the bottom left.
struct Touch {
    int64_t id = 0;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    /// Both are set for a tap shorter than a frame.
    bool began = false;
    bool ended = false;
    /// It belongs to a control, and so is no mouse press.
    bool isClaimed = false;
};

/// A key that went down or repeated, with no text; or text that was typed, with the key `None`.
struct Keystroke {
    KeyCode key = KeyCode::None;
    std::string text;
};

/// Keys, mouse, gamepad and touch. Every answer is stable for the whole frame and is not consumed by reading; a tap
/// shorter than a frame is both down and up.
namespace Input {

// Mouse buttons are keys too. Keys that touch buttons hold count, and a finger that is on no control is `MouseLeft`.
bool KeyDown(KeyCode key);
bool KeyUp(KeyCode key);
bool KeyHeld(KeyCode key);
/// The real mouse alone, without fingers and touch buttons; 0 is left, 1 right.
bool MouseDown(int button);
bool MouseUp(int button);
bool MouseHeld(int button);
/// This frame's keys and UTF-8 text in the order in which they came, so that quick typing keeps its order; a key
/// pressed twice, or repeated, comes each time, and text that came in pieces with no key between them comes as one.
const std::vector<Keystroke>& Keystrokes();

/// Of the mouse or the latest finger, in window pixels from the bottom left.
Vec2 PointerPosition();
/// For a pointer that a stick steers.
void SetPointerPosition(Vec2 position);
/// Notches this frame, positive away from the player.
float Wheel();

bool HasPad();
bool PadDown(PadButton button);
bool PadUp(PadButton button);
bool PadHeld(PadButton button);
/// Deflection -1..1, up positive, exactly 0 inside the dead zone.
Vec2 LeftStick();
Vec2 RightStick();
/// True when a pad was plugged in, false when one was pulled.
Signal<bool>& PadChanged();

/// "Horizontal", "Vertical": -1..1 from the left stick, the touch stick and the move keys.
/// "Mouse X", "Mouse Y": 0.05 a pixel of the mouse or the touch look area, up positive.
/// "LJoystick X", "LJoystick Y": the left stick. "RJoystick X", "RJoystick Y": the right stick times the frame time.
float RawAxis(std::string_view name);
/// The same, but "Horizontal" and "Vertical" ease in and out.
float Axis(std::string_view name);
/// "Horizontal" and "Vertical" unstretched: the left stick as far as it is pushed, 0 inside the dead zone, for
/// thresholds that speak of the stick itself.
Vec2 MoveAsPushed();

/// The keys behind "Horizontal" and "Vertical"; at first W, A, S, D and the arrows.
struct MoveKeys {
    std::vector<KeyCode> forward, backward, left, right;
};
void SetMoveKeys(MoveKeys keys);

const std::vector<Touch>& Touches();
/// A finger has touched the screen at some time in this run.
bool HasBeenTouched();

// For on-screen controls. Called from the widgets' pointer pass they count in the same frame, otherwise in the next.
void ClaimTouch(int64_t id);
/// Presses are counted: every press needs its release.
void PressVirtualKey(KeyCode key);
void ReleaseVirtualKey(KeyCode key);
/// Holds until it is set again.
void SetVirtualStick(Vec2 deflection);
void AddVirtualLook(Vec2 pixels);

// For the frame loop: `BeginFrame`, the widgets' pointer pass, `SettleFrame`.
void BeginFrame();
void SettleFrame();

}  // namespace Input

/// What the window tells the input layer between frames. Positions are window pixels from the bottom left.
namespace InputFeed {

enum class PadAxis { LeftX, LeftY, RightX, RightY };

void Key(KeyCode key, bool isDown);
void KeyRepeat(KeyCode key);
void Text(std::string_view text);
void MouseAt(Vec2 position);
void MouseMotion(Vec2 pixels);
void Wheel(float notches);
void PadCount(int count);
void Pad(PadButton button, bool isDown);
void Pad(PadAxis axis, float deflection);
void FingerDown(int64_t id, Vec2 position);
void FingerMove(int64_t id, Vec2 position);
void FingerUp(int64_t id, Vec2 position);
/// Forgets everything, as at the start of the run.
void Reset();

}  // namespace InputFeed
