/*
 * Asks whether to leave for the next day. Opening freezes the player and enters UI mode; a yes
 * hands over to the next-day screen, a no gives control back. A yes also clears m_CanOpenScreen,
 * which stays false until the day-started event sets it again.
 */
#include "game/management/ConfirmGoNextDayScreen.h"

#include "engine/physics/Walker.h"
#include "game/frame/Events.h"
#include "game/frame/SoundManager.h"
#include "game/player/InteractionPlayerController.h"

void ConfirmGoNextDayScreen::OnOpenScreen() {
    SoundManager::GenericMenuOpen();
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    player.m_WalkerCtrl->isStopMovement = true;
    player.EnterUIMode();
    UIScreenBase::OnOpenScreen();
}

void ConfirmGoNextDayScreen::OnCloseScreen() {
    SoundManager::GenericMenuClose();
    UIScreenBase::OnCloseScreen();
}

// The report takes over the input, and gives it back when it closes.
void ConfirmGoNextDayScreen::OnPressConfirmBtn() {
    CEventManager::AddListener(this, &ConfirmGoNextDayScreen::OnDayStarted);
    m_CanOpenScreen = false;
    InteractionPlayerController::Instance()->ShowGoNextDayScreen();
    SoundManager::GenericConfirm();
    CloseScreen();
}

void ConfirmGoNextDayScreen::OnPressCancelBtn() {
    SoundManager::GenericCancel();
    CloseScreen();
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    // A cancel at the cash counter must leave walking stopped, so the flag takes the counter
    // mode's value instead of plain false.
    player.m_WalkerCtrl->isStopMovement = player.m_IsCashCounterMode;
    player.ExitUIMode();
}

void ConfirmGoNextDayScreen::OnDayStarted(const CEventPlayer_OnDayStarted&) {
    // Each confirm adds this listener again, so it is dropped after one use.
    CEventManager::RemoveListener(this, &ConfirmGoNextDayScreen::OnDayStarted);
    m_CanOpenScreen = true;
}
