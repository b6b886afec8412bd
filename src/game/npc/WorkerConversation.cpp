// The player has a word with a worker.

#include "engine/physics/Walker.h"
#include "engine/render/Camera.h"
#include "game/management/GameUIScreen.h"
#include "game/npc/Worker.h"
#include "game/npc/WorkerInteractUIScreen.h"
#include "game/player/InteractionPlayerController.h"
#include "game/tutorial/TutorialManager.h"

namespace {

constexpr float kLookSpeed = 3;
constexpr float kLookDelay = 0.15f;

}  // namespace

void Worker::HighlightObject(bool isActive) {
    if (m_HighlightGameObj) m_HighlightGameObj->SetActive(isActive);
}

// Starts the talk. OnPressStopInteract() has to follow before the next press, or the saved
// rotation and mark would be those of the talk itself.
void Worker::OnMousePress() {
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    m_IsPausingAction = true;
    // Saved before Face() turns the worker to the camera, so that the old heading can be given
    // back.
    m_RotationBeforeInteract = m_TargetLerpRotation;
    Face(player.m_Cam->GetNode().Position());

    player.EnterWorkerInteractMode();
    player.EnterUIMode();
    player.StartAimLookAt(m_PlayerLookAtTarget, kLookSpeed, kLookDelay);
    player.EnterLockMoveMode();
    GameUIScreen::HideToolTip();
    GameUIScreen::HideEnterGoNextDayIndicatorVisible();
    TutorialManager::SetGameUIVisible(false);
    WorkerInteractUIScreen::OpenScreen(this);

    // Read before the mark is hidden; the other way round it would be saved as hidden and not come
    // back.
    m_IsExclaimationVisibleState = m_ExclaimationMesh->IsActive();
    m_ExclaimationMesh->SetActive(false);
}

void Worker::OnPressStopInteract() {
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    m_TargetLerpRotation = m_RotationBeforeInteract;
    m_IsPausingAction = false;
    // Gives the mark the state it had at the press, so one that was already hidden stays hidden.
    m_ExclaimationMesh->SetActive(m_IsExclaimationVisibleState);

    player.ExitWorkerInteractMode();
    player.StopAimLookAt();
    player.m_WalkerCtrl->isStopMovement = false;
    player.ExitUIMode();
    GameUIScreen::ResetToolTipVisibility();
    GameUIScreen::ResetEnterGoNextDayIndicatorVisible();
    TutorialManager::SetGameUIVisible(true);
}
