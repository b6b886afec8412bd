#include "game/player/PadPointer.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Control.h"
#include "game/player/ControllerScreenUIExtManager.h"
#include "game/player/InputManager.h"
#include "game/player/InputTooltipListDisplay.h"
#include "game/player/InteractionPlayerController.h"

namespace {

constexpr float kScreenHeightsPerSecond = 0.9f;

bool IsWanted() {
    const InteractionPlayerController* player = InteractionPlayerController::Find();
    return InputManager::GetHands() == EHands::Pad && player && player->m_IsCashCounterMode && !player->IsInUIMode() &&
           !ControllerScreenUIExtManager::Current();
}

}  // namespace

void PadPointer::Update() {
    const bool wasShown = m_Cursor->IsActive();
    m_Cursor->SetActive(IsWanted());
    // The hint says how the pointer moves for as long as it is there, also while the others make room for the money.
    if (InputTooltipListDisplay* hints = InputTooltipListDisplay::Find()) {
        if (m_Cursor->IsActive()) {
            hints->ShowTooltip(kHintAction);
        } else if (wasShown) {
            hints->RemoveTooltip(kHintAction);
        }
    }
    if (!m_Cursor->IsActive()) return;

    const Vec2 screen = Screen::Size();
    // Squared, so that a light push is fine enough to pick one coin.
    const Vec2 push = Input::RightStick() * glm::length(Input::RightStick());
    const Vec2 from = wasShown ? Input::PointerPosition() : screen * 0.5f;
    const Vec2 to =
        glm::clamp(from + push * screen.y * kScreenHeightsPerSecond * Time::RealDelta(), Vec2(0), screen - 1.0f);
    Input::SetPointerPosition(to);
    m_Cursor->SetPosition(Vec3(to, 0));
}

bool PadPointer::IsPressed() const {
    return m_Cursor->IsActive() && InputManager::GetKeyDownAction(EGameAction::ScanCounter) &&
           InputManager::GetHands() == EHands::Pad;
}

void PadPointer::PressControlOf(const Widget& widget) {
    if (Control* control = widget.GetNode().GetInParents<Control>()) control->Press();
}
