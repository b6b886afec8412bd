#include "game/player/ControllerSelectorUIGrp.h"

#include "engine/scene/Time.h"
#include "engine/ui/Kit.h"
#include "game/player/ControllerButton.h"

namespace {

constexpr float kInsetPerMultiplier = 60;
constexpr float kGlidePerSecond = 28;

}  // namespace

void ControllerSelectorUIGrp::SetActive(bool isActive) { m_TopUIGrp->SetActive(isActive); }
bool ControllerSelectorUIGrp::IsShown() const { return m_TopUIGrp->IsActive(); }

void ControllerSelectorUIGrp::SetSpriteGrpScale(float scale) {
    for (Node* picture : m_SpriteGrp) picture->SetLocalScale(scale);
}

void ControllerSelectorUIGrp::Follow(ControllerButton* button, float offsetMultiplier) {
    m_Button = button;
    m_Margin = kInsetPerMultiplier * (1 - offsetMultiplier);
}

void ControllerSelectorUIGrp::LateUpdate() {
    const Widget* target = m_Button && IsShown() ? m_Button->Framed() : nullptr;
    if (!target || !target->GetCanvas()) {
        m_Frame = {Vec2(0), Vec2(0)};
        return;
    }
    // Just over the button's screen, so that whatever covers the screen covers the frame too.
    Canvas& canvas = *m_Rect->GetCanvas();
    const Canvas& below = *target->GetCanvas();
    canvas.SetSortOrder(below.GetMode() == Canvas::Mode::Screen ? below.SortOrder() + 1 : int(kit::Layer::Hud));

    const Rect pixels = target->ScreenRect();
    const Rect goal = Insets(-m_Margin).Shrink({pixels.min / canvas.Scale(), pixels.max / canvas.Scale()});
    const float glide = m_Frame.IsEmpty() ? 1 : kGlidePerSecond * Time::RealDelta();
    m_Frame = {Lerp(m_Frame.min, goal.min, glide), Lerp(m_Frame.max, goal.max, glide)};
    m_Rect->Size(m_Frame.Size().x, m_Frame.Size().y).At(Anchor::BottomLeft, m_Frame.min);
}
