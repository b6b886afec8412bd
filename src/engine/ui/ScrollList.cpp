/*
 * Two positions drive the scrolling: `m_Offset`, which is shown, and `m_Target`, which is wanted.
 * The wheel, a fling and `Reveal` move the target, and `Update` eases the offset towards it, while
 * a drag or the grip goes through `SetOffset`, which moves both together. `ShowOffset` then places
 * the content and the thumb. Both are created by the first call of `Content`.
 */
#include "engine/ui/ScrollList.h"

#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Theme.h"

namespace {

constexpr float kWheelStep = 80;
constexpr float kEasePerSecond = 14;
constexpr float kFlingSeconds = 0.2f;
constexpr float kBarRoom = 16;
constexpr float kThumbWidth = 8;
constexpr float kShortestThumb = 44;

}  // namespace

ScrollList::ScrollList() {
    Clip();
    PointerEvents& events = Events();
    events.wheel.Add([this](const PointerEvent& event) { m_Target -= event.wheel * kWheelStep; });
    events.drag.Add([this](const PointerEvent& event) {
        m_IsHeld = true;
        SetOffset(m_Offset + UnitsMoved(event), overscroll);
        if (Time::RealDelta() > 0) m_DragSpeed = UnitsMoved(event) / Time::RealDelta();
    });
    events.dragEnd.Add([this](const PointerEvent&) {
        m_IsHeld = false;
        // A speed of 1000 units a second carries the list 200 further. `Update` clamps a target
        // beyond the ends.
        m_Target += m_DragSpeed * kFlingSeconds;
    });
}

float ScrollList::UnitsMoved(const PointerEvent& event) const {
    return ScreenToLocal(event.position).y - ScreenToLocal(event.position - event.delta).y;
}

Widget& ScrollList::Content() {
    if (m_Content) return *m_Content;
    m_Content = Create(*this, "Content").AsColumn().Dock(Anchor::Top, 0);
    AddThumb();
    return *m_Content;
}

void ScrollList::AddThumb() {
    m_Thumb =
        Create<Image>(*this, "Thumb").SetColor(Theme::kOak.WithAlpha(0.7f)).Rounded().At(Anchor::TopRight).Hidden();
    // The negative inset makes the grip wider than the thin thumb.
    PointerEvents& grip = Create(*m_Thumb, "Grip").Fill({kThumbWidth - kBarRoom, 0}).Events();
    grip.dragsAtOnce = true;
    grip.drag.Add(this, [this](const PointerEvent& event) {
        // A list 400 high with 1600 of content has a thumb of 100, which travels 300 for an offset
        // of 1200, so one unit here scrolls 4.
        SetOffset(m_Offset - UnitsMoved(event) * MaxOffset() / std::max(GetSize().y - ThumbLength(), 1.0f));
    });
}

float ScrollList::MaxOffset() { return std::max(Content().GetSize().y - GetSize().y, 0.0f); }

float ScrollList::ThumbLength() {
    return std::max(GetSize().y * GetSize().y / std::max(Content().GetSize().y, 1.0f), kShortestThumb);
}

void ScrollList::SetOffset(float offset, float beyondEnds) {
    m_Offset = m_Target = Clamp(offset, -beyondEnds, MaxOffset() + beyondEnds);
    ShowOffset();
}

void ScrollList::Reveal(Widget& widget, bool instantly) {
    LayOutNow();
    // Depth grows downwards. The top edge is applied last, so a widget taller than the list shows
    // its top.
    const auto depthOf = [&](float y) { return -Content().GetNode().ToLocal(widget.GetNode().ToWorld({0, y, 0})).y; };
    m_Target = std::max(m_Target, depthOf(widget.LocalRect().min.y) - GetSize().y);
    m_Target = std::min(m_Target, depthOf(widget.LocalRect().max.y));
    if (instantly) SetOffset(m_Target);
}

void ScrollList::Update() {
    const float ease = kEasePerSecond * Time::RealDelta();
    // This fades during a hold too, so a finger that rests before it lifts flings little.
    m_DragSpeed = Lerp(m_DragSpeed, 0, ease);
    if (m_IsHeld) return;
    m_Target = Clamp(m_Target, 0, MaxOffset());
    const float eased = std::min(Lerp(m_Offset, m_Target, ease), MaxOffset() + overscroll);
    m_Offset = std::abs(m_Target - m_Offset) < 0.5f ? m_Target : eased;
}

void ScrollList::Prepare() { ShowOffset(); }

void ScrollList::ShowOffset() {
    // This has to come first: `MaxOffset` calls `Content`, which creates the children used below.
    const bool scrolls = MaxOffset() >= 1;
    const Vec2 narrowing(scrolls ? -kBarRoom : 0, 0);
    if (m_Content->SizeDelta() != narrowing) m_Content->SetSizeDelta(narrowing);
    // Shifting by half the narrowing frees all the room at the right.
    const Vec2 position(narrowing.x / 2, m_Offset);
    if (m_Content->AnchoredPosition() != position) m_Content->SetAnchoredPosition(position);

    if (m_Thumb->IsActive() != scrolls) m_Thumb->SetActive(scrolls);
    if (!scrolls) return;
    if (m_Thumb->SizeDelta().y != ThumbLength()) m_Thumb->Size(kThumbWidth, ThumbLength());
    m_Thumb->SetAnchoredPosition({0, (ThumbLength() - GetSize().y) * Clamp01(m_Offset / MaxOffset())});
}
