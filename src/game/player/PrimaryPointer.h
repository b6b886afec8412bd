#pragma once

#include "engine/input/Input.h"

#include <algorithm>

/// Whether the left button or any finger is down, be it on a control or not. A drag ends as soon as this is false, so
/// one whose release went unseen cannot stick.
inline bool IsPrimaryPointerDown() {
    return Input::KeyHeld(KeyCode::MouseLeft) ||
           std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return !touch.ended; });
}
