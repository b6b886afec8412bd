/*
 * Steers the player from frame to frame: it decides whether the world may react to input and hands
 * the frame to the handler of the current mode. Update goes through the gates in order, from pause
 * request to blocked play, phone, settings and next day, and interrupts held actions when most of
 * them stop it. Screens take and return control through EnterUIMode and ExitUIMode, which share
 * m_IsInUIMode and the camera switch with the lock-move pair. LateUpdate then derives the pointer
 * capture from the resulting state.
 */
#include "game/player/InteractionPlayerController.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/physics/Walker.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Time.h"
#include "game/ads/AdvertCover.h"
#include "game/cards/CollectionBinderFlipAnimCtrl.h"
#include "game/cards/CollectionBinderUI.h"
#include "game/frame/CEventManager.h"
#include "game/frame/CGameManager.h"
#include "game/frame/Events.h"
#include "game/frame/LoadingScreen.h"
#include "game/management/ConfirmGoNextDayScreen.h"
#include "game/management/EndOfDayReportScreen.h"
#include "game/management/LightManager.h"
#include "game/management/PauseScreen.h"
#include "game/management/PhoneManager.h"
#include "game/management/SettingScreen.h"
#include "game/persistence/CPlayerData.h"
#include "game/player/CameraController.h"
#include "game/player/CameraMouseInput.h"
#include "game/player/CenterDot.h"
#include "game/player/InputManager.h"
#include "game/player/InputTooltipListDisplay.h"
#include "game/shop/InteractableCashierCounter.h"
#include "game/shop/InteractablePackagingBox.h"
#include "game/shop/ShelfManager.h"

namespace {

// Seconds for which the UI flag outlives a closed screen, about three frames at 60 a second, so
// that the closing click does not act in the world.
constexpr float kUIModeLinger = 0.05f;
constexpr float kCardFanTurnRate = 10;
constexpr float kLowestHeight = -0.5f;
constexpr float kGreatestHeight = 5;

/// The keys with which a player leaves the game, or its window.
bool IsLeavingKeyDown() {
    return Input::KeyDown(KeyCode::Backspace) || Input::KeyDown(KeyCode::Escape) || Input::KeyDown(KeyCode::LeftAlt) ||
           Input::KeyDown(KeyCode::RightAlt);
}

// Null while there is no controller, which turns the static hint calls below into no-ops.
InputTooltipListDisplay* Hints() {
    const InteractionPlayerController* player = InteractionPlayerController::Find();
    return player ? player->m_InputTooltipListDisplay.Get() : nullptr;
}

}  // namespace

void InteractionPlayerController::WhenCreated() {
    Log::Info("Save File Path : {}", Files::DataFolder().string());
    // Applies the current settings at once, without waiting for the first event.
    OnSettingUpdated({});
}

void InteractionPlayerController::WhenEnabled() {
    CEventManager::AddListener(this, &InteractionPlayerController::OnGameDataFinishLoaded);
    CEventManager::AddListener(this, &InteractionPlayerController::OnFinishHideLoadingScreen);
    CEventManager::AddListener(this, &InteractionPlayerController::OnSettingUpdated);
}

void InteractionPlayerController::WhenStarted() {
    m_OpenCardBoxInnerMesh->GetNode().SetActive(false);
    m_DeodorantSprayVFX->Stop();
    m_SellShelfVFX->Stop();
    HideCursor();
}

void InteractionPlayerController::WhenDisabled() {
    CEventManager::RemoveListener(this, &InteractionPlayerController::OnGameDataFinishLoaded);
    CEventManager::RemoveListener(this, &InteractionPlayerController::OnFinishHideLoadingScreen);
    CEventManager::RemoveListener(this, &InteractionPlayerController::OnSettingUpdated);
    // LateUpdate no longer runs once this is disabled, so the pointer has to be let go here.
    Window::SetPointerCaptured(false);
}

void InteractionPlayerController::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
    m_CameraController->SetRotationAngles(0, kStartingYaw);
    // The view stays fixed until the loading screen has gone; OnFinishHideLoadingScreen frees it.
    HandleCameraMovement(false);
    SetCurrentGameState(m_CurrentGameState);
    // Cards in hand take precedence: held items are restored only when no card is held.
    if (CPlayerData::m_HoldCardDataList.empty()) {
        RestoreHoldItems();
    } else {
        RestoreHoldCards();
    }
}

void InteractionPlayerController::OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&) {
    m_CameraController->SetRotationAngles(0, kStartingYaw);
    HandleCameraMovement(true);
}

void InteractionPlayerController::OnSettingUpdated(const CEventPlayer_OnSettingUpdated&) {
    m_CameraMouseInput->invertVerticalInput = CGameManager::Instance()->m_InvertedMouse;
    // Equal means that the hints are already shown or hidden as the setting asks. Otherwise
    // setting the same state again rebuilds them.
    if (CGameManager::Instance()->m_EnableTooltip == m_InputTooltipListDisplay->m_ActiveLayoutParent->IsActive())
        return;
    SetCurrentGameState(m_CurrentGameState);
    // The box hint depends on the box and not on the state alone, so it is added again here. It
    // offers the opposite of what the box is now.
    if (m_CurrentHoldingBox)
        AddToolTip(m_CurrentHoldingBox->IsBoxOpened() ? EGameAction::CloseBox : EGameAction::OpenBox);
}

void InteractionPlayerController::Update() {
    // Ahead of all gates, so that it also saves while a screen is open.
    if (IsLeavingKeyDown()) ShelfManager::SaveInteractableObjectData(false);
    if (OpenPauseScreenOnRequest()) return InterruptHeldActions();

    if (m_IsHoldCardMode || m_IsViewCardAlbumMode) {
        m_HoldCardGrpRotation->SetLocalRotation(Lerp(m_HoldCardGrpRotation->LocalRotation(),
                                                     m_HoldCardGrpTargetRotation, Time::Delta() * kCardFanTurnRate));
    }
    // Before the test for blocked play, so a forced look goes on turning while a screen is up.
    TurnCamera();
    RecoverFromFall();

    if (IsPlayBlocked()) return InterruptHeldActions();
    if (m_IsPhoneScreenMode) return RunPhoneMode();
    if (SettingScreen::IsShown() || AskForNextDay()) return InterruptHeldActions();

    RunModeHandler();
    // Cleared only after the handler has run. In the frame of the release the flag is still set,
    // so IsClicked ignores that release, and the next press counts again.
    if (!Input::KeyHeld(KeyCode::MouseLeft)) m_IsResetMousePress = false;
    if (!Input::KeyHeld(KeyCode::MouseRight)) m_IsResetRightMousePress = false;
}

void InteractionPlayerController::LateUpdate() {
    // The request is used up even outside the counter mode, so it cannot fire later.
    if (std::exchange(m_IsPadPickDue, false) && m_IsCashCounterMode) FollowPadPointer();
    FollowAdverts();
    const bool isScreenUp = m_IsInUIMode || m_IsBehindAdvert || PauseScreen::IsShown() || SettingScreen::IsShown();
    // Worked out anew each frame, so code that opens a screen or stops the camera need not touch
    // the pointer itself.
    Window::SetPointerCaptured(m_CameraController->IsEnabled() && !isScreenUp);
}

// Late, so that the click that closes an advert does not act in the world.
void InteractionPlayerController::FollowAdverts() {
    // Acts only when an advert appears or goes away, so the mouse press is not reset on every
    // frame.
    if (m_IsBehindAdvert == AdvertCover::IsAnyUp()) return;
    m_IsBehindAdvert = m_WalkerCtrl->isHeldBack = AdvertCover::IsAnyUp();
    ResetMousePress();
}

// True when the key was used, either on the album's menu or on the pause screen; Update then ends
// the frame. Without a request the settings screen gets its update instead.
bool InteractionPlayerController::OpenPauseScreenOnRequest() {
    if (m_IsInUIMode || m_IsBehindAdvert || m_IsPhoneScreenMode) return false;
    if (InputManager::GetKeyDownAction(EGameAction::PauseGame) && !SettingScreen::IsShown() &&
        !SettingScreen::IsChangingKeybind()) {
        // The album's menu is the nearer screen, so it is the one that the key closes.
        CollectionBinderUI* albumMenu = m_CollectionBinderFlipAnimCtrl->m_CollectionBinderUI;
        if (m_IsViewCardAlbumMode && albumMenu && albumMenu->IsMenuOpen()) {
            albumMenu->CloseSortAlbumScreen();
            return true;
        }
        PauseScreen::OpenScreen();
        return true;
    }
    SettingScreen::ManualUpdate();
    return false;
}

bool InteractionPlayerController::IsPlayBlocked() const {
    // The last condition also keeps the world still until the tutorial index has reached 1.
    return m_IsInUIMode || m_IsBehindAdvert || PauseScreen::IsShown() || LoadingScreen::IsBusy() ||
           CPlayerData::m_TutorialIndex < 1;
}

// No handler runs behind a screen, so none would see the key let go.
void InteractionPlayerController::InterruptHeldActions() {
    StartRotation(false, false);
    if (m_IsHoldSprayMode) SilenceSpray();
    InputManager::MarkHeldButtonsUsedByMenu();
}

// Both limits count as fallen: at -0.5 or below, or at 5 or above, the walker is put back at the
// position of this component's node.
void InteractionPlayerController::RecoverFromFall() {
    const float height = m_PlayerCollider->GetNode().Position().y;
    if (height <= kLowestHeight || height >= kGreatestHeight) SetPlayerPos(GetNode().Position());
}

/// True when a question has taken over.
bool InteractionPlayerController::AskForNextDay() {
    const bool isAsked = InputManager::GetKeyDownAction(EGameAction::GoNextDay) || Input::KeyDown(KeyCode::KeypadEnter);
    if (!isAsked || !LightManager::GetHasDayEnded()) return false;
    // Customers still queueing lead to a question first. If that screen is missing or cannot open,
    // the day ends without it and the mode handler still runs in this frame.
    if (ShelfManager::HasCustomerInCashCounterQueue() && m_ConfirmGoNextDayScreen &&
        m_ConfirmGoNextDayScreen->m_CanOpenScreen) {
        m_ConfirmGoNextDayScreen->OpenScreen();
        return true;
    }
    ShowGoNextDayScreen();
    return false;
}

void InteractionPlayerController::ShowGoNextDayScreen() {
    if (!LightManager::GetHasDayEnded()) return;
    // Through the counter, which also has its camera and panels to put away.
    if (m_CurrentCashierCounter) m_CurrentCashierCounter->OnPressEsc();
    // Only needed if the counter has not already ended the mode.
    if (m_IsCashCounterMode) OnExitCashCounterMode();
    ShelfManager::OnPressGoNextDay();
    EndOfDayReportScreen::OpenScreen();
}

// The first flag that is set wins, so the order decides if two overlap. The normal state, and with
// it the laptop key, is reached only when none is set.
void InteractionPlayerController::RunModeHandler() {
    if (m_IsHoldBoxMode) return RaycastHoldBoxState();
    if (m_IsHoldItemMode) return RaycastHoldItemState();
    if (m_IsHoldSprayMode) return RaycastHoldSprayState();
    if (m_IsWorkerInteractMode) return RaycastWorkerInteractMode();
    if (m_IsHoldCardMode) return RaycastHoldCardState();
    if (m_IsMovingObjectMode) return RaycastMovingObjectState();
    if (m_IsMovingBoxMode) return RaycastMovingBoxState();
    if (m_IsCashCounterMode) return RaycastCashCounterState();
    if (m_IsViewCardAlbumMode) return RaycastViewCardAlbumState();

    RaycastNormalState();
    if (PhoneManager::Find() && InputManager::GetKeyUpInWorld(EGameAction::OpenLaptop)) {
        PhoneManager::Find()->ActivateLaptopMode();
    }
}

// Acts on release and not on press, and ignores the release of a press that ResetMousePress has
// cancelled.
bool InteractionPlayerController::IsClicked(EGameAction action) const {
    return !m_IsResetMousePress && InputManager::GetKeyUpInWorld(action);
}

HoldRepeat::Fired InteractionPlayerController::StepHandKey(HoldRepeat& repeat, bool isHeld) const {
    // Only pad hands get the separate delay before the first repeat; other hands pass 0. The put
    // and take keys each keep their own timer.
    const float firstRepeat = InputManager::GetHands() == EHands::Pad ? m_PadFirstRepeatDelay : 0;
    return repeat.Step(isHeld, Time::Delta(), m_MouseHoldAutoFireRate, firstRepeat);
}

HoldRepeat::Fired InteractionPlayerController::StepPutKey() {
    return StepHandKey(m_MouseDownTime, InputManager::IsPutKeyHeld());
}

HoldRepeat::Fired InteractionPlayerController::StepTakeKey() {
    return StepHandKey(m_RightMouseDownTime, InputManager::IsTakeKeyHeld());
}

// Cancels the left press in progress: the flag stays up until Update sees the button let go, so
// holding it through a change of screen does not count as a click.
void InteractionPlayerController::ResetMousePress() {
    m_MouseDownTime.Reset();
    m_IsResetMousePress = true;
}

void InteractionPlayerController::ResetBothPresses() {
    ResetMousePress();
    m_RightMouseDownTime.Reset();
    m_IsResetRightMousePress = true;
}

void InteractionPlayerController::EnterUIMode() {
    // An exit may still be pending. Without this, opening a screen within 0.05 seconds of closing
    // another would have the old timer clear the flag under the new one.
    m_DelayExitUIMode.Stop();
    m_IsInUIMode = true;
    ShowCursor();
    ResetMousePress();
    SetOutlineAndControls(false);
}

void InteractionPlayerController::ExitUIMode() {
    // Ahead of HideCursor, so that the camera has the current angles before it is switched on
    // again.
    StopForceLookAt();
    HideCursor();
    m_DelayExitUIMode.Stop();
    m_DelayExitUIMode = CallLater(kUIModeLinger, [this] { m_IsInUIMode = false; });
    ResetMousePress();
    SetOutlineAndControls(true);
}

void InteractionPlayerController::SetOutlineAndControls(bool isShown) {
    m_CameraController->ActiveOutliner(isShown);
    m_InputTooltipListDisplay->ActivePlayerControls(isShown);
}

// Holds the player in place but, unlike EnterUIMode, leaves the centre dot, outline and control
// hints as they are.
void InteractionPlayerController::EnterLockMoveMode() {
    m_DelayExitUIMode.Stop();
    m_IsInUIMode = true;
    m_WalkerCtrl->isStopMovement = true;
    HandleCameraMovement(false);
}

// Ends at once, without the linger. At the cash counter the walker stays stopped and the camera
// off, since that mode needs both.
void InteractionPlayerController::ExitLockMoveMode() {
    m_IsInUIMode = false;
    m_WalkerCtrl->isStopMovement = m_IsCashCounterMode;
    HandleCameraMovement(!m_IsCashCounterMode);
}

// Switching the camera off is also what releases the pointer, in the next LateUpdate.
void InteractionPlayerController::ShowCursor() {
    CenterDot::SetVisibility(false);
    HandleCameraMovement(false);
}

void InteractionPlayerController::HideCursor() {
    // The counter mode works with a free pointer and a fixed view, so closing a screen there must
    // not bring the aim back.
    if (m_IsCashCounterMode) return;
    CenterDot::SetVisibility(true);
    HandleCameraMovement(true);
}

void InteractionPlayerController::HandleCameraMovement(bool isActive) { m_CameraController->SetEnabled(isActive); }

void InteractionPlayerController::ForceLookAt(const Node* forceView, float lerpSpeed) {
    m_IsLerpingCameraRot = true;
    // A copy of the rotation, so later turns of the given node have no effect until this is called
    // again.
    m_LerpCameraTargetRot = forceView->Rotation();
    m_LerpCameraRotSpeed = lerpSpeed;
}

void InteractionPlayerController::StopForceLookAt() {
    if (!std::exchange(m_IsLerpingCameraRot, false)) return;
    const Vec3 angles = EulerAngles(m_CameraController->GetNode().LocalRotation());
    // Hands the reached view to the camera controller as signed angles: a pitch of 350 becomes
    // -10, a slight tilt and not almost a full turn.
    m_CameraController->SetRotationAngles(DeltaAngle(0, angles.x), DeltaAngle(0, angles.y));
}

// Follows a target, unlike ForceLookAt: once the delay is over, TurnCamera aims at it anew each
// frame for as long as m_LookAtTarget is set.
void InteractionPlayerController::StartAimLookAt(Node* lookTarget, float lerpSpeed, float delay) {
    m_LookAtTarget = lookTarget;
    m_LerpCameraRotSpeed = lerpSpeed;
    m_LookAtDelayTimer = 0;
    m_LookAtDelayTime = delay;
}

void InteractionPlayerController::TurnCamera() {
    if (m_LookAtTarget && m_LookAtDelayTimer < m_LookAtDelayTime) {
        m_LookAtDelayTimer += Time::Delta();
    } else if (m_LookAtTarget) {
        // A helper node does the aiming, so that the head can ease towards the result instead of
        // jumping to it.
        m_LookAtTransform->LookAt(m_LookAtTarget->Position());
        ForceLookAt(m_LookAtTransform, m_LerpCameraRotSpeed);
    }
    if (!m_IsLerpingCameraRot) return;
    Node& head = m_CameraController->GetNode();
    head.SetRotation(Lerp(head.Rotation(), m_LerpCameraTargetRot, Time::Delta() * m_LerpCameraRotSpeed));
}

void InteractionPlayerController::SetPlayerPos(Vec3 pos) { Instance()->m_WalkerCtrl->SetPosition(pos); }

// The pose changes at once. Only one earlier pose is remembered, so a second call before
// CameraLerpToOriginalPos would overwrite it with the moved one.
void InteractionPlayerController::CameraLerpToPosition(Vec3 pos, Quat rot) {
    InteractionPlayerController& player = *Instance();
    Node& head = player.m_CameraController->GetNode();
    player.m_OriginalCameraPos = head.Position();
    player.m_OriginalCameraRot = head.Rotation();
    head.SetPose(pos, rot);
}

void InteractionPlayerController::CameraLerpToOriginalPos() {
    const InteractionPlayerController& player = *Instance();
    player.m_CameraController->GetNode().SetPose(player.m_OriginalCameraPos, player.m_OriginalCameraRot);
}

// Also called with the unchanged state, to build the hints afresh. The list gets the state before
// UpdateContextHints runs.
void InteractionPlayerController::SetCurrentGameState(EGameState state) {
    m_CurrentGameState = state;
    m_InputTooltipListDisplay->SetCurrentGameState(state);
    UpdateContextHints();
}

void InteractionPlayerController::AddToolTip(EGameAction action, bool isHold, bool singleKeyOnly) {
    if (Hints()) Hints()->ShowTooltip(action, isHold, singleKeyOnly);
}

void InteractionPlayerController::RemoveToolTip(EGameAction action) {
    if (Hints()) Hints()->RemoveTooltip(action);
}

void InteractionPlayerController::ClearToolTip() {
    if (Hints()) Hints()->ClearTooltip();
}

void InteractionPlayerController::RestoreHiddenToolTip() {
    if (InteractionPlayerController* player = Find()) player->SetCurrentGameState(player->m_CurrentGameState);
}
