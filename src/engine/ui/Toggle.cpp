/*
 * One flag, `m_IsOn`, is flipped by a press and painted in either of two looks. `Paint` settles
 * the colour from the state, and the painter of the chosen look only applies it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Icons.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Theme.h"

namespace {

constexpr Vec2 kTrackSize{60, 32};
constexpr Vec2 kTickBoxSize{30, 30};
constexpr float kKnobInset = 4;
constexpr Color kOffTrack = Color::Hex(0xCDBB9A);

// Centred vertically: a track 32 high in a rectangle of 48 has 8 above and below.
Rect AtLeftOf(const Rect& rect, Vec2 size) {
    const Vec2 corner(rect.min.x, rect.Center().y - size.y / 2);
    return {corner, corner + size};
}

}  // namespace

void Toggle::SetOn(bool isOn) {
    // The flag is stored before the signal, so a listener that asks `IsOn` gets the new state.
    if (std::exchange(m_IsOn, isOn) != isOn) onChanged(isOn);
}

void Toggle::Paint(Painter& painter) {
    Color color = m_IsOn ? Theme::kAccent : kOffTrack;
    if (IsHovered()) color = IsHeld() ? color * 0.9f : Lerp(color, kWhite, 0.16f);
    // Comes last, to override the hover colours.
    if (!LooksEnabled()) color = Theme::kDisabled;
    if (look == Look::Switch)
        PaintSwitch(painter, color);
    else
        PaintTickBox(painter, color);
}

void Toggle::PaintSwitch(Painter& painter, Color color) const {
    const Rect track = AtLeftOf(LocalRect(), kTrackSize);
    painter.Box(track, color, {BoxStyle::kPill});
    // The inset leaves 52 by 24, which is then cut to a square of 24 at the right for on, at the
    // left for off.
    Rect knob = Insets(kKnobInset).Shrink(track);
    if (m_IsOn)
        knob.min.x = knob.max.x - knob.Size().y;
    else
        knob.max.x = knob.min.x + knob.Size().y;
    painter.Box(knob, kWhite, {.radius = BoxStyle::kPill, .shadow = 3});
    if (m_IsOn) painter.Picture(Icons::Get("check"), Insets(kKnobInset).Shrink(knob), color);
}

void Toggle::PaintTickBox(Painter& painter, Color color) const {
    const Rect box = AtLeftOf(LocalRect(), kTickBoxSize);
    painter.Box(box, m_IsOn ? color : kWhite, {8, 2, color});
    if (m_IsOn) painter.Picture(Icons::Get("check"), Insets(kKnobInset).Shrink(box), kWhite);
}
