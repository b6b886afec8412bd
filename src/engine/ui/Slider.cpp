/*
 * Pointer positions become a value here, and the value becomes the knob's place. A press and a
 * drag both go through `MoveTo` to `SetValue`, where `Allowed` rounds and clamps before anything
 * is compared or reported.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Painter.h"

namespace {

constexpr float kKnobRadius = 14;
constexpr float kHoverGrowth = 2;
constexpr float kHalfTrack = 5;

}  // namespace

Slider::Slider() {
    PointerEvents& events = Events();
    events.dragsAtOnce = true;
    events.down.Add([this](const PointerEvent& event) { MoveTo(event.position); });
    events.drag.Add([this](const PointerEvent& event) { MoveTo(event.position); });
    events.up.Add([this](const PointerEvent&) {
        if (IsInteractable()) onReleased();
    });
}

float Slider::Allowed(float value) const {
    // NaN is unequal even to itself, so a stored one would notify at every call.
    if (std::isnan(value)) return m_Min;
    return Clamp(m_WholeNumbers ? Round(value) : value, m_Min, m_Max);
}

void Slider::SetValue(float value) {
    value = Allowed(value);
    if (std::exchange(m_Value, value) != value) onChanged(value);
}

Slider& Slider::SetRange(float min, float max, bool wholeNumbers) {
    m_Min = min;
    m_Max = max;
    m_WholeNumbers = wholeNumbers;
    // Fits the old value to the new range: 8 becomes 5 when the range shrinks to 0..5.
    SetValueWithoutNotify(m_Value);
    return *this;
}

// The path of the knob's centre, a line at mid-height. A slider 300 wide leaves it 272, so the
// knob stays inside at both ends.
Rect Slider::Travel() const { return Insets(kKnobRadius, GetSize().y / 2).Shrink(LocalRect()); }

void Slider::MoveTo(Vec2 screenPoint) {
    if (!IsInteractable()) return;
    SetValue(Lerp(m_Min, m_Max, InverseLerp(Travel().min.x, Travel().max.x, ScreenToLocal(screenPoint).x)));
}

void Slider::Paint(Painter& painter) {
    const Rect travel = Travel();
    const Vec2 knob = Lerp(travel.min, travel.max, InverseLerp(m_Min, m_Max, m_Value));
    const Color fill = LooksEnabled() ? color : Theme::kDisabledInk;
    const float radius = kKnobRadius + (IsHovered() || IsHeld() ? kHoverGrowth : 0);
    painter.Box({travel.min - kHalfTrack, travel.max + kHalfTrack}, Theme::kLine, {BoxStyle::kPill});
    painter.Box({travel.min - kHalfTrack, knob + kHalfTrack}, fill, {BoxStyle::kPill});
    painter.Box({knob - radius, knob + radius}, kWhite, {BoxStyle::kPill, 4, fill, 4});
}
