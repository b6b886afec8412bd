// The modes in which the player stands still: the cash counter, the workbench, a talk with a worker, and the phone.

#include "engine/input/Input.h"
#include "engine/physics/Walker.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"
#include "game/cards/InteractableCard3d.h"
#include "game/management/GameUIScreen.h"
#include "game/management/PhoneManager.h"
#include "game/management/SettingScreen.h"
#include "game/player/AimTargets.h"
#include "game/player/InputManager.h"
#include "game/player/InputTooltipListDisplay.h"
#include "game/player/InteractionPlayerController.h"
#include "game/player/PadPointer.h"
#include "game/shop/InteractableCashierCounter.h"
#include "game/shop/InteractableScanItem.h"

namespace {

constexpr float kPhoneModeLinger = 0.1f;

}  // namespace

// The standing spot may lie inside the furniture's collider, which must not push the body out.
void InteractionPlayerController::SetStationed(bool isStationed) {
    m_PlayerCollider->SetTrigger(isStationed);
    m_WalkerCtrl->isStopMovement = isStationed;
    HoverObject(nullptr);
}

void InteractionPlayerController::OnEnterCashCounterMode(InteractableCashierCounter* cashierCounter) {
    SetStationed(true);
    m_CurrentCashierCounter = cashierCounter;
    m_IsCashCounterMode = true;
    ShowCursor();
    SetCurrentGameState(EGameState::CashCounterState);
}

void InteractionPlayerController::OnExitCashCounterMode() {
    SetStationed(false);
    m_CurrentCashierCounter = nullptr;
    m_IsCashCounterMode = false;
    StopForceLookAt();
    if (!m_IsInUIMode) HideCursor();
    SetCurrentGameState(EGameState::DefaultState);
    GameUIScreen::SetGameUIVisible(true);
}

void InteractionPlayerController::RaycastCashCounterState() {
    // A press of the mouse, a finger or the pad's pointer clicks in the frame it lands in, so that presses in
    // successive frames, as on a slow machine, are a click each. Only Take and Put repeat, while their key or button
    // is held.
    if (PressAtCounter()) Interact();
    if (m_CurrentRaycastObject) {
        const auto fires = [this](HoldRepeat& repeat, bool isHeld) {
            return StepHandKey(repeat, isHeld) != HoldRepeat::Fired::No;
        };
        if (fires(m_MouseDownTime, InputManager::IsTakeKeyHeld())) Interact();
        if (fires(m_RightMouseDownTime, InputManager::IsPutKeyHeld()) && m_CurrentRaycastObject) {
            m_CurrentRaycastObject->OnRightMouseButtonUp();
        }
    }
    m_IsPadPickDue = true;

    if (InputManager::GetKeyUpInWorld(EGameAction::ExitCounter) && m_CurrentCashierCounter) {
        m_CurrentCashierCounter->OnPressEsc();
    }
    if (InputManager::GetKeyUpInWorld(EGameAction::DoneCounter) && m_CurrentCashierCounter) {
        m_CurrentCashierCounter->OnPressSpaceBar();
    }
}

/// Picks what a press of the mouse, a finger or the pad's pointer lands on. True when the picked object is to be
/// clicked.
bool InteractionPlayerController::PressAtCounter() {
    const bool isPad = m_PadPointer->IsPressed();
    if (!isPad && !Input::KeyDown(KeyCode::MouseLeft)) return false;

    if (const Widget* widget = Ui::WidgetAt(Input::PointerPosition())) {
        if (isPad) PadPointer::PressControlOf(*widget);
        // A finger on a widget counts as the mouse button only through the picked object's hint.
        return !isPad && !Input::MouseDown(0);
    }
    PickAtPointer();
    return true;
}

void InteractionPlayerController::PickAtPointer() {
    const Vec2 point = Input::PointerPosition();
    auto* object =
        Ui::WidgetAt(point) ? nullptr : TargetOn<InteractableObject>(AimThrough(point, Layers::Mask({"Item", "UI"})));
    HoverObject(object && object->m_CanScanByCounter ? object : nullptr);
}

// The pad's pointer outlines what it is over all the time, as the crosshair does: what its next press acts on, also
// just after a press has sent the last one away. The pointer moves in its own update, after this handler's, so the pick
// waits for it: the frame then shows the outline under the tip that it draws, and not under the last frame's.
void InteractionPlayerController::FollowPadPointer() {
    if (m_PadPointer->IsShown()) PickAtPointer();
    SetHint(EGameAction::ScanCounter, m_PadPointer->IsShown() && AwaitsScanning(m_CurrentRaycastObject));
}

bool InteractionPlayerController::AwaitsScanning(const InteractableObject* object) {
    if (const auto* item = dynamic_cast<const InteractableScanItem*>(object)) return item->IsNotScanned();
    if (const auto* card = dynamic_cast<const InteractableCard3d*>(object)) return card->IsNotScanned();
    return false;
}

void InteractionPlayerController::OnEnterWorkbenchMode() {
    SetStationed(true);
    m_InputTooltipListDisplay->HideAllHints();
    GameUIScreen::SetGameUIVisible(false);
}

void InteractionPlayerController::OnExitWorkbenchMode() {
    SetStationed(false);
    SetCurrentGameState(m_CurrentGameState);
    GameUIScreen::SetGameUIVisible(true);
    ExitUIMode();
}

void InteractionPlayerController::EnterWorkerInteractMode() {
    m_IsWorkerInteractMode = true;
    SetCurrentGameState(EGameState::WorkerInteractState);
}

void InteractionPlayerController::ExitWorkerInteractMode() {
    m_IsWorkerInteractMode = false;
    SetCurrentGameState(EGameState::DefaultState);
}

void InteractionPlayerController::OnEnterPhoneScreenMode() {
    m_DelayExitPhoneMode.Stop();
    ShowCursor();
    HoverObject(nullptr);
    m_WalkerCtrl->isStopMovement = true;
    m_IsPhoneScreenMode = true;
    GameUIScreen::HideEnterGoNextDayIndicatorVisible();
    SetCurrentGameState(EGameState::PhoneState);
}

void InteractionPlayerController::OnExitPhoneScreenMode() {
    HideCursor();
    m_WalkerCtrl->isStopMovement = false;
    // The release that closed the phone must not click in the world.
    m_DelayExitPhoneMode.Stop();
    m_DelayExitPhoneMode = CallLater(kPhoneModeLinger, [this] { m_IsPhoneScreenMode = false; });
    GameUIScreen::ResetEnterGoNextDayIndicatorVisible();
    SetCurrentGameState(EGameState::DefaultState);
}

void InteractionPlayerController::RunPhoneMode() {
    InputManager::MarkHeldButtonsUsedByMenu();
    const bool isAsked = InputManager::GetKeyUpAction(EGameAction::CloseLaptop) || Input::KeyUp(KeyCode::Escape);
    if (!isAsked || Ui::IsTyping() || SettingScreen::IsShown()) return SettingScreen::ManualUpdate();
    if (PhoneManager* phone = PhoneManager::Find()) phone->ExitLaptopMode();
}
