/*
 * Opening stops the player's walking and enters UI mode, and closing undoes both, so an answer has
 * to end in CloseScreen or the player stays held. Cancel does nothing beyond its sound and that
 * call.
 */
#include "game/shop/ConfirmScreen.h"

#include "engine/physics/Walker.h"
#include "game/frame/SoundManager.h"
#include "game/player/InteractionPlayerController.h"

void ConfirmScreen::OnOpenScreen() {
    SoundManager::GenericMenuOpen();
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    player.m_WalkerCtrl->isStopMovement = true;
    player.EnterUIMode();
    UIScreenBase::OnOpenScreen();
}

void ConfirmScreen::OnCloseScreen() {
    SoundManager::GenericMenuClose();
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    player.m_WalkerCtrl->isStopMovement = false;
    player.ExitUIMode();
    UIScreenBase::OnCloseScreen();
}

void ConfirmScreen::OnPressCancelBtn() {
    SoundManager::GenericCancel();
    CloseScreen();
}
