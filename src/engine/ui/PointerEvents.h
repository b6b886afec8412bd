#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

/// What the mouse or one finger did. Points are window pixels from the bottom left.
struct PointerEvent {
    static constexpr int64_t kMouse = -1;

    int64_t pointer = kMouse;  // or a finger's id
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};  // since the last event
    float wheel = 0;
    /// The press has gone farther than a click may, and so is a drag, for good.
    bool hasStrayed = false;
};

/// A press goes to the nearest widget, from the one that was hit upwards, that listens for `down`, `up` or `click`;
/// drags and the wheel find theirs in the same way.
struct PointerEvents {
    using Event = Signal<const PointerEvent&>;

    Event down;
    /// Always follows `down`, wherever the pointer is by then, and also if the widget was hidden meanwhile.
    Event up;
    /// After `up`, when the pointer is still on the widget and was not dragged.
    Event click;
    Event dragBegin;
    Event drag;
    Event dragEnd;
    Event enter;
    Event exit;
    Event wheel;

    /// Drags begin with the first motion and not only after some way. A widget that also takes the press clicks only
    /// while the pointer stays within a few canvas units, as whatever follows it has moved visibly by then.
    bool dragsAtOnce = false;
    /// The mouse passes through.
    bool isForFingersOnly = false;

    bool WantsPresses() const { return !down.IsEmpty() || !up.IsEmpty() || !click.IsEmpty(); }
    bool WantsDrags() const { return !dragBegin.IsEmpty() || !drag.IsEmpty() || !dragEnd.IsEmpty(); }
    bool WantsWheel() const { return !wheel.IsEmpty(); }
};
