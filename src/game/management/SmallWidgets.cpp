/*
 * Buttons and tab headers are animated by tweens, each killed before its successor starts so that
 * two never work on one widget; the arrow is placed directly.
 */
#include "game/management/SmallWidgets.h"

#include "engine/ui/Label.h"

namespace {

constexpr float kPressSeconds = 0.2f;

}  // namespace

void Button_Animator::WhenCreated() {
    PointerEvents& events = GetNode().Get<Widget>()->Events();
    events.down.Add(this, [this](const PointerEvent&) { ScaleTo(Scale); });
    events.up.Add(this, [this](const PointerEvent&) { ScaleTo(1); });
}

void Button_Animator::ScaleTo(float scale) {
    m_Tween.Kill();
    m_Tween = Tween::Scale(GetNode(), scale, kPressSeconds).SetUnscaled();
}

void HighlightHeaders::WhenEnabled() {
    if (!ResetToFirst || HeaderBtns.empty()) return;
    HighlightSelection(HeaderBtns.front());
    // Jumps to the end, so the tab bar appears with its first header already marked.
    m_Highlight.Complete();
}

void HighlightHeaders::HighlightSelection(Node* header) {
    m_Highlight.Kill();
    for (const Node* other : HeaderBtns) other->GetInChildren<Label>()->SetColor(kWhite);
    UnderLine->SetParent(header);

    // Read after the change of parent, because the slide runs in the new header's frame and ends
    // at its x of 0.
    const Vec3 from = UnderLine->LocalPosition();
    Label* label = header->GetInChildren<Label>();
    m_Highlight = Tween::To(GetNode(), 0.0f, 1.0f, Duration, [this, label, from](float progress) {
        label->SetColor(Lerp(kWhite, SelectedColor, progress));
        UnderLine->SetLocalPosition({Lerp(from.x, 0, progress), from.y, from.z});
    });
}

void ArrowIndicatorUI::SetPosY(float posYOffset) {
    const Vec3 position = m_ArrowTransformGrp->LocalPosition();
    m_ArrowTransformGrp->SetLocalPosition({position.x, posYOffset, position.z});
}
