/*
 * Touches become virtual keys, a virtual stick and look motion, all handed to `Input`. A
 * `TouchButton` given a look area first has to decide what a touch means: straying makes it a
 * look, resting makes it a held key, and lifting before either makes it a tap. `m_IsLooking` and
 * `m_IsHeld` record that decision until the next first finger comes down. Whatever is pressed must
 * be released again, so both the button and the stick remember what they hold.
 */
#include "engine/ui/TouchControls.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Kit.h"
#include "engine/ui/Painter.h"

namespace {

// Of the stick's radius.
constexpr float kKnobRadius = 0.42f;
// Together with the knob's radius this makes 1.04, so at full travel the knob reaches slightly
// over the rim.
constexpr float kKnobTravel = 0.62f;

constexpr float kDeadZone = 0.12f;
constexpr float kStickSize = 176;
constexpr float kStickMargin = 56;

}  // namespace

void TouchButton::WhenCreated() {
    PointerEvents& events = GetWidget().Events();
    events.down.Add(this, [this](const PointerEvent&) {
        // Only the first finger down starts a press, and only the last one up ends it.
        if (m_Fingers++ > 0) return;
        if (!m_LookThrough) return Press();
        m_RestTime = 0;
        m_IsLooking = m_IsHeld = false;
    });
    events.up.Add(this, [this](const PointerEvent&) {
        if (--m_Fingers == 0) Lift();
    });
}

void TouchButton::LookThrough(TouchLookArea& area) {
    // A later call merely swaps the area; a second drag handler would look twice for each motion.
    if (std::exchange(m_LookThrough, &area)) return;
    PointerEvents& events = GetWidget().Events();
    events.dragsAtOnce = true;
    events.drag.Add(this, [this](const PointerEvent& event) { Follow(event); });
}

void TouchButton::Update() {
    // Time counts only while a finger is down and nothing is decided.
    if (!m_LookThrough || m_Fingers == 0 || m_IsLooking || m_IsHeld) return;
    m_RestTime += Time::RealDelta();
    if (m_RestTime < kRestSeconds) return;
    m_IsHeld = true;
    Press();
}

// A finger that has gone farther than a tap may from where it came down looks round.
void TouchButton::Follow(const PointerEvent& event) {
    if (m_IsHeld || !m_LookThrough || !event.hasStrayed) return;
    if (m_IsLooking) return m_LookThrough->Look(event.delta);
    m_IsLooking = true;
    // The first look makes up for the whole way since the press, say 12 pixels, and later ones add
    // only their own delta.
    m_LookThrough->Look(event.position - event.pressPosition);
}

void TouchButton::Lift() {
    // Down and up in the same frame read as a tap.
    if (m_LookThrough && !m_IsLooking && !m_IsHeld) Press();
    Release();
}

void TouchButton::Press() {
    const Control* control = GetNode().Get<Control>();
    if (!IsEnabled() || (control && !control->IsInteractable())) return;
    // A copy, so `Release` lets go of the very keys pressed even if `keys` changes meanwhile.
    m_HeldKeys = keys;
    for (KeyCode key : m_HeldKeys) Input::PressVirtualKey(key);
}

void TouchButton::Release() {
    // The list is emptied first, so a second release does nothing.
    for (KeyCode key : std::exchange(m_HeldKeys, {})) Input::ReleaseVirtualKey(key);
}

TouchStick::TouchStick() {
    PointerEvents& events = Events();
    events.dragsAtOnce = events.isForFingersOnly = true;
    events.down.Add([this](const PointerEvent& event) {
        // The first finger owns the stick until it lifts; `Follow` ignores the others.
        if (!m_Finger) m_Finger = event.pointer;
        Follow(event);
    });
    events.drag.Add([this](const PointerEvent& event) { Follow(event); });
    events.up.Add([this](const PointerEvent& event) {
        if (m_Finger == event.pointer) Release();
    });
}

void TouchStick::Follow(const PointerEvent& event) {
    if (m_Finger != event.pointer || GetSize().x <= 0) return;
    // A length of 1 is the knob's full travel: 88 * 0.62, about 55 units, for a stick 176 wide.
    const Vec2 reach = (ScreenToLocal(event.position) - LocalRect().Center()) / (GetSize().x / 2 * kKnobTravel);
    const float length = glm::length(reach);
    // Rescaled so that the deflection grows from 0 at the edge of the dead zone and does not jump
    // to 0.12: a length of 0.56 gives 0.5. The test also keeps a zero length out of the division.
    m_Deflection = length > kDeadZone ? reach / length * InverseLerp(kDeadZone, 1, length) : Vec2(0);
    Input::SetVirtualStick(m_Deflection);
}

void TouchStick::Release() {
    if (!std::exchange(m_Finger, std::nullopt)) return;
    m_Deflection = Vec2(0);
    Input::SetVirtualStick(m_Deflection);
}

void TouchStick::Paint(Painter& painter) {
    const float radius = GetSize().x / 2;
    painter.Box(LocalRect(), Theme::kInk.WithAlpha(0.35f), {BoxStyle::kPill, 3, Theme::kPaper.WithAlpha(0.6f)});
    const Vec2 knob = LocalRect().Center() + m_Deflection * radius * kKnobTravel;
    painter.Box({knob - radius * kKnobRadius, knob + radius * kKnobRadius}, m_Finger ? Theme::kGold : Theme::kPaper,
                {.radius = BoxStyle::kPill, .shadow = 8});
}

TouchLookArea::TouchLookArea() {
    PointerEvents& events = Events();
    events.dragsAtOnce = events.isForFingersOnly = true;
    events.drag.Add([this](const PointerEvent& event) { Look(event.delta); });
}

void TouchLookArea::Look(Vec2 pixels) const {
    const float width = ScreenRect().Size().x;
    // Measured against the area's width, so a swipe over half of it counts the same in any window
    // size.
    if (width > 0) Input::AddVirtualLook(pixels / width * pixelsAcross);
}

TouchButton& kit::TouchKey(Node& parent, std::string_view icon, KeyCode key, float size) {
    Button& face = IconButton(parent, icon, Theme::kGlass).SetLook(Button::Look::Flat);
    face.Size(size, size).Rounded(BoxStyle::kPill).GetIcon().Size(size / 2, size / 2);
    TouchButton& button = face.GetNode().Add<TouchButton>();
    button.keys = {key};
    return button;
}

TouchStick& kit::Stick(Node& parent) {
    return Widget::Create<TouchStick>(parent, "Stick")
        .Size(kStickSize, kStickSize)
        .At(Anchor::BottomLeft, Vec2(kStickMargin));
}

TouchLookArea& kit::LookArea(Node& parent) { return Widget::Create<TouchLookArea>(parent, "LookArea").Fill(); }
