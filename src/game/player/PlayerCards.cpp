// The album, cards in the hand and the pack opening.

#include "engine/physics/Walker.h"
#include "game/cards/CollectionBinderFlipAnimCtrl.h"
#include "game/cards/InteractableCard3d.h"
#include "game/cards/InteractableCardCompartment.h"
#include "game/management/GameUIScreen.h"
#include "game/player/AimTargets.h"
#include "game/player/CameraController.h"
#include "game/player/InputManager.h"
#include "game/player/InteractionPlayerController.h"
#include "game/tutorial/TutorialManager.h"

using enum EGameAction;

// Switches the player between the open album, cards in the hand and the opening of a pack, and
// reads the keys that apply in the first two. The enter and exit methods change the mode flags and
// the game state together, and the raycast methods then refresh the target and act on a released
// key. Opening and closing the album share one timed guard, so neither can cut into the other's
// movement. A compartment remembered while a card is chosen for display gets its click when hold
// mode starts, and is then forgotten.
bool InteractionPlayerController::CanOpenAlbum() const {
    return m_CollectionBinderFlipAnimCtrl && !m_IsViewCardAlbumMode && !m_IsExitingViewCardAlbumMode;
}

// While the album moves in or out, it can be neither opened nor closed.
void InteractionPlayerController::StartAlbumGuard() {
    // Despite its name the flag is also set on the way in. Both callers test it before they come
    // here, so a second timer can't start while the first still runs.
    m_IsExitingViewCardAlbumMode = true;
    CallLater(m_HideCardAlbumTime, [this] { m_IsExitingViewCardAlbumMode = false; });
}

void InteractionPlayerController::EnterViewCardAlbumMode() {
    if (!CanOpenAlbum()) return;
    // Has to follow the check above, because CanOpenAlbum reads the flag that the guard sets.
    StartAlbumGuard();
    m_IsViewCardAlbumMode = true;
    m_WalkerCtrl->isStopMovement = true;
    HoverObject(nullptr);
    m_CameraController->EnterViewCardAlbumMode();
    m_CollectionBinderFlipAnimCtrl->StartShowCardAlbum(m_HoldCardAlbumPos);
    SetCurrentGameState(EGameState::ViewAlbumState);
    GameUIScreen::SetGameUIVisible(false);
    TutorialManager::SetGameUIVisible(false);
    SetOutlineAndControls(false);
}

void InteractionPlayerController::ExitViewCardAlbumMode() {
    if (!m_IsViewCardAlbumMode || m_IsExitingViewCardAlbumMode) return;
    StartAlbumGuard();
    m_IsViewCardAlbumMode = false;
    m_WalkerCtrl->isStopMovement = false;
    MoveHover<InteractableCard3d>(m_CurrentRaycastedCard3d, nullptr);
    // EnterHoldCardMode may have run while the album was still up. Its state is kept, or the keys
    // for held cards would stop working as soon as the album closes.
    if (m_CurrentGameState != EGameState::HoldingCardState) SetCurrentGameState(EGameState::DefaultState);
    m_CameraController->ExitViewCardAlbumMode();
    m_CollectionBinderFlipAnimCtrl->HideCardAlbum();
    GameUIScreen::SetGameUIVisible(true);
    TutorialManager::SetGameUIVisible(true);
    SetOutlineAndControls(true);
}

void InteractionPlayerController::RaycastViewCardAlbumState() {
    CollectionBinderFlipAnimCtrl& album = *m_CollectionBinderFlipAnimCtrl;
    if (album.m_IsHoldingCardCloseUp) {
        // Nothing on the page counts as aimed at behind a close-up card, so GetAimedNode returns
        // null for as long as it is held there.
        m_CurrentRaycastedCard3d = nullptr;
    } else {
        MoveHover(m_CurrentRaycastedCard3d, TargetOn<InteractableCard3d>(Aim(Layers::Mask({"UI"}))));
    }

    // At most one of these actions runs per call. When several keys come up in the same frame, the
    // order of the lines decides which one wins.
    const auto released = InputManager::GetKeyUpInWorld;
    if (IsClicked(TakeAlbumCard)) return album.OnMouseButtonUp();
    if (released(TakeCard)) return album.OnRightMouseButtonUp();
    if (released(CloseCardAlbum)) return ExitViewCardAlbumMode();
    if (released(FlipNextPage)) return album.FlipNextPage();
    if (released(FlipPreviousPage)) return album.FlipPreviousPage();
    if (released(FlipPreviousPage10)) return album.FlipPrevious10Page();
    if (released(FlipNextPage10)) return album.FlipNext10Page();
    if (released(SortAlbum)) album.OpenSortAlbumScreen();
}

void InteractionPlayerController::EnterHoldCardMode() {
    m_IsHoldCardMode = true;
    SetCurrentGameState(EGameState::HoldingCardState);
    if (!m_IsPuttingCardOnDisplay) return;
    // The click comes after the mode and the state are set, so the compartment finds the player
    // already holding a card. It must also come before the reset below, which forgets the
    // compartment.
    if (m_CurrentPutOnDisplayCardCompartment) m_CurrentPutOnDisplayCardCompartment->OnMouseButtonUp();
    SetIsPuttingCardOnDisplay(false);
}

void InteractionPlayerController::ExitHoldCardMode() {
    m_IsHoldCardMode = false;
    SetCurrentGameState(EGameState::DefaultState);
}

void InteractionPlayerController::SetIsPuttingCardOnDisplay(bool isPuttingCardOnDisplay) {
    m_IsPuttingCardOnDisplay = isPuttingCardOnDisplay;
    // Passing true leaves the compartment alone, since it has to be remembered from the moment the
    // choice begins.
    if (!isPuttingCardOnDisplay) m_CurrentPutOnDisplayCardCompartment = nullptr;
}

void InteractionPlayerController::AimAtCardSlot(InteractableCardCompartment* slot) {
    // The old slot loses its highlight only when the aim has left it. With null as the new slot
    // this just clears the highlight, so looking away needs no call of its own.
    if (m_CurrentCardCompartment && m_CurrentCardCompartment != slot) m_CurrentCardCompartment->HighlightObject(false);
    m_CurrentCardCompartment = slot;
    if (slot) slot->HighlightObject(true);
}

void InteractionPlayerController::RaycastHoldCardState() {
    HoverObject(nullptr);
    AimAtCardSlot(TargetOn<InteractableCardCompartment>(Aim(Layers::Mask({"ItemCompartment"}))));
    UpdateContextHints();

    // Putting and taking need a slot under the crosshair, and either one ends the call, so the
    // album can't open in the same frame.
    if (InteractableCardCompartment* slot = m_CurrentCardCompartment) {
        if (IsClicked(PutCard)) return slot->OnMouseButtonUp();
        if (InputManager::GetKeyUpInWorld(TakeCard)) return slot->OnRightMouseButtonUp();
    }
    if (InputManager::GetKeyUpInWorld(OpenCardAlbum)) EnterViewCardAlbumMode();
}

void InteractionPlayerController::OnEnterOpenPackState() { SetCurrentGameState(EGameState::OpeningPackState); }

void InteractionPlayerController::OnExitOpenPackState() {
    // By now the pack is either torn or back in the hand.
    OnCardPackTorn();
    // Goods left in the hand lead back to the holding state. As in RemoveHoldItem, the presses are
    // reset only when the hand ends up empty.
    if (!m_HoldItemList.empty()) return SetCurrentGameState(EGameState::HoldingItemState);
    SetCurrentGameState(EGameState::DefaultState);
    ResetBothPresses();
}
