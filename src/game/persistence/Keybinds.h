#pragma once

#include "engine/core/EnumNames.h"
#include "engine/input/KeyCode.h"
#include "game/persistence/SavedFields.h"

// What the keybind file stores. It holds the values of these enums: append only.

// Logical keys, named after the key or button whose role they stand for.
NAMED_ENUM(EGameBaseKey, None, LeftMouseClick, LeftMouseHold, RightMouseClick, RightMouseHold, MiddleMouseScroll,
           MiddleMouseClick, MiddleMouseHold, F, R, Q, E, Escape, Enter, Spacebar, A, W, S, D, Backspace, C, Tab, Shift,
           UpArrow, DownArrow, LeftArrow, RightArrow, JStick_Confirm, JStick_Cancel, JStick_Square, JStick_Triangle,
           JStick_L1, JStick_R1, JStick_L2, JStick_R2, JStick_DPad_L, JStick_DPad_R, JStick_DPad_Up, JStick_DPad_Down,
           RotateL, RotateR, T, P);

NAMED_ENUM(EGamepadControlBtn, None = -1, X, O, Square, Triangle, L1, R1, L2, R2, L3, R3, DpadLeft, DpadRight, DpadUp,
           DpadDown, LStickLeft, LStickRight, LStickUp, LStickDown, RStickLeft, RStickRight, RStickUp, RStickDown,
           Start, Select, Home);

struct KeybindBaseKey {
    EGameBaseKey baseKey = EGameBaseKey::None;
    KeyCode bindKey = KeyCode::None;

    SAVED_FIELDS(KeybindBaseKey, baseKey, bindKey)
};

struct KeybindBaseGamepadControl {
    EGameBaseKey baseKey = EGameBaseKey::None;
    EGamepadControlBtn ctrlBtn = EGamepadControlBtn::None;

    SAVED_FIELDS(KeybindBaseGamepadControl, baseKey, ctrlBtn)
};
