/*
 * Confirming has the player controller discard the box, then plays the sound and closes the
 * screen.
 */
#include "game/shop/ConfirmTrashScreen.h"

#include "game/frame/SoundManager.h"
#include "game/player/InteractionPlayerController.h"

void ConfirmTrashScreen::OnPressConfirmBtn() {
    InteractionPlayerController::Instance()->ConfirmDiscardBox();
    SoundManager::GenericConfirm();
    CloseScreen();
}
