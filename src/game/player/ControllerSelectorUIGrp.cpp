/*
 * Draws the frame round the pad's selected button, with pictures of the pad buttons that confirm
 * and go back. Follow records the button and a margin; LateUpdate then converts the button's
 * screen rectangle to the frame's canvas units and moves the frame towards it. Without a target
 * the remembered frame is emptied, so the next target is framed at once instead of being glided
 * to.
 */
#include "game/player/ControllerSelectorUIGrp.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/Kit.h"
#include "game/player/ControllerButton.h"
#include "game/player/ControllerScreenUIExtManager.h"
#include "game/player/ControllerScreenUIExtension.h"
#include "game/player/InputManager.h"

namespace {

constexpr float kInsetPerMultiplier = 60;
constexpr float kGlidePerSecond = 28;

Sprite PictureOf(EGameAction action) {
    const std::vector<EGamepadControlBtn> buttons = InputManager::GetActionBindedGamepadBtnList(action);
    return buttons.empty() ? Sprite() : InputManager::GetGamepadButtonPicture(buttons.front());
}

// A null image is skipped and an empty picture hides the image, so the result of PictureOf can be
// passed on even for an action with no button bound.
void Show(Image* image, const Sprite& picture) {
    if (!image) return;
    image->SetSprite(picture);
    image->SetActive(bool(picture));
}

}  // namespace

void ControllerSelectorUIGrp::SetActive(bool isActive) { m_TopUIGrp->SetActive(isActive); }
bool ControllerSelectorUIGrp::IsShown() const { return m_TopUIGrp->IsActive(); }

void ControllerSelectorUIGrp::SetSpriteGrpScale(float scale) {
    for (Node* picture : m_SpriteGrp) picture->SetLocalScale(scale);
}

void ControllerSelectorUIGrp::Follow(ControllerButton* button, float offsetMultiplier) {
    m_Button = button;
    // A multiplier of 1 gives a margin of 0; 0.5 gives 60 * 0.5 = 30 canvas units on each side.
    m_Margin = kInsetPerMultiplier * (1 - offsetMultiplier);
}

void ControllerSelectorUIGrp::LateUpdate() {
    const Widget* target = m_Button && IsShown() ? m_Button->Framed() : nullptr;
    if (!target || !target->GetCanvas()) {
        m_Frame = {Vec2(0), Vec2(0)};
        if (m_BackPicture) m_BackPicture->SetActive(false);
        return;
    }
    // Just over the button's screen, so that whatever covers the screen covers the frame too.
    Canvas& canvas = *m_Rect->GetCanvas();
    const Canvas& below = *target->GetCanvas();
    canvas.SetSortOrder(below.GetMode() == Canvas::Mode::Screen ? below.SortOrder() + 1 : int(kit::Layer::Hud));

    const Rect pixels = target->ScreenRect();
    // Dividing by the scale turns pixels into canvas units, and shrinking by a negative inset
    // grows the rectangle by the margin.
    const Rect goal = Insets(-m_Margin).Shrink({pixels.min / canvas.Scale(), pixels.max / canvas.Scale()});
    const float glide = m_Frame.IsEmpty() ? 1 : kGlidePerSecond * Time::RealDelta();
    m_Frame = {Lerp(m_Frame.min, goal.min, glide), Lerp(m_Frame.max, goal.max, glide)};
    m_Rect->Size(m_Frame.Size().x, m_Frame.Size().y).At(Anchor::BottomLeft, m_Frame.min);
    Show(m_ConfirmPicture, PictureOf(EGameAction::MenuConfirm));
    ShowBackPicture(canvas);
}

void ControllerSelectorUIGrp::ShowBackPicture(const Canvas& canvas) {
    if (!m_BackPicture) return;
    const ControllerScreenUIExtension* menu = ControllerScreenUIExtManager::Current();
    const Button* close = menu ? menu->m_CloseScreenBtn.Get() : nullptr;
    // When the close button is itself selected, the hint is left out. m_Button can be read without
    // a test because LateUpdate comes here only after finding a target through it.
    const bool isShown = close && close->GetNode().IsActiveInHierarchy() && close != m_Button->m_Button;
    Show(m_BackPicture, isShown ? PictureOf(EGameAction::MenuBack) : Sprite());
    if (!isShown) return;
    const Rect pixels = close->ScreenRect();
    const Vec2 corner = Vec2(pixels.min.x, pixels.max.y) / canvas.Scale();
    m_BackPicture->At(Anchor::BottomLeft, corner - m_BackPicture->GetSize() / 2.0f);
}
