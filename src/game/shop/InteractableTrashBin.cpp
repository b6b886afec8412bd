/*
 * Disposes of boxes for the player and for others, and stays registered with ShelfManager from
 * creation to destruction.
 */
#include "game/shop/InteractableTrashBin.h"

#include "engine/render/ParticleEmitter.h"
#include "game/frame/SoundManager.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/InteractablePackagingBox.h"
#include "game/shop/ShelfManager.h"
#include "game/tutorial/HudsManager.h"

void InteractableTrashBin::WhenCreated() {
    InteractableObject::WhenCreated();
    ShelfManager::InitTrashBin(this);
}

void InteractableTrashBin::ShowToolTip() {
    // Outside the default state the bin offers disposal; in the default state it offers to be
    // moved, if m_CanPickupMoveObject is set.
    if (InteractionPlayerController::Instance()->m_CurrentGameState != EGameState::DefaultState) {
        InteractionPlayerController::AddToolTip(EGameAction::TrashDispose);
    } else if (m_CanPickupMoveObject) {
        InteractionPlayerController::AddToolTip(EGameAction::StartMoveObject);
    }
}

void InteractableTrashBin::OnDestroyed() {
    ShelfManager::RemoveTrashBin(this);
    InteractableObject::OnDestroyed();
}

void InteractableTrashBin::DiscardBox(InteractablePackagingBox* packagingBox, bool isPlayer) {
    packagingBox->OnDestroyed();
    // The box is gone for either caller; sound, hint, dust and the change of mode belong to the
    // player's own throw.
    if (!isPlayer) return;
    SoundManager::PlayAudio("SFX_Dispose", 0.6f);
    if (HudsManager* hints = HudsManager::Find()) hints->TrashBinHudStatus(false);
    dustParticle->Play();
    InteractionPlayerController::Instance()->OnExitHoldBoxMode();
}
