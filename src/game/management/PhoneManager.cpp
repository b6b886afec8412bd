/*
 * Moves the player in and out of phone mode, with or without the laptop's animation.
 * ActivateLaptopMode grows the laptop and opens its lid, and OnLidOpened then enters phone mode or
 * puts the laptop away again. DelayOpenManageEventScreen enters directly and blocks leaving until
 * the event app has been opened. Meanwhile Update slides the phone group towards the place that
 * fits the mode, and event listeners pass loaded games and new days on to the bill screen.
 */
#include "game/management/PhoneManager.h"

#include "engine/scene/Time.h"
#include "game/frame/Events.h"
#include "game/frame/SoundManager.h"
#include "game/management/RentBillScreen.h"
#include "game/management/UI_PhoneScreen.h"
#include "game/persistence/CPlayerData.h"
#include "game/player/InteractionPlayerController.h"
#include "game/tutorial/ControllsHandler.h"

namespace {

using Player = InteractionPlayerController;

constexpr float kSlidesPerSecond = 3;
constexpr float kGrowSeconds = 0.5f;
constexpr float kLidSeconds = 0.5f;
constexpr Vec3 kLidOpen{110, 0, 0};

}  // namespace

void PhoneManager::EnterPhoneMode() {
    PhoneManager& phone = *Instance();
    // The exchange sets the mode and returns the old value, so a second call has no effect.
    if (std::exchange(phone.m_IsPhoneMode, true)) return;
    SoundManager::PlayAudio("SFX_Throw", 0.1f);
    Player::Instance()->OnEnterPhoneScreenMode();
    phone.m_UI_PhoneScreen->OpenScreen();
}

// Phone mode ends here only if closing is allowed; the back press goes to the phone screen in
// either case. While the event app is being opened the call is ignored.
void PhoneManager::ExitPhoneMode() {
    PhoneManager& phone = *Instance();
    if (!phone.m_IsPhoneMode || phone.m_IsOpeningPhone) return;
    if (CanClosePhone()) {
        SoundManager::PlayAudio("SFX_Throw", 0.1f, 0.8f);
        Player::Instance()->OnExitPhoneScreenMode();
        phone.m_IsPhoneMode = false;
    }
    phone.m_UI_PhoneScreen->OnPressBack();
    const ControllsHandler* controls = ControllsHandler::Find();
    if (controls && controls->laptopButton) controls->laptopButton->SetActive(true);
}

bool PhoneManager::CanClosePhone() { return Instance()->m_CanClosePhone && !Instance()->m_IsOpeningPhone; }

void PhoneManager::SetCanClosePhone(bool canClose) {
    // Removed first in both cases, so that allowing it twice in a row does not leave two tips.
    Player::RemoveToolTip(EGameAction::CloseLaptop);
    if (canClose) Player::AddToolTip(EGameAction::CloseLaptop);
    Instance()->m_CanClosePhone = canClose;
}

void PhoneManager::ActivateLaptopMode() {
    if (m_IsRaisingLaptop || m_IsPhoneMode) return;
    m_IsRaisingLaptop = true;
    // A closing movement that is still running would hide the laptop at its end.
    m_LaptopTween.Kill();
    Laptop->SetLocalScale(0);
    laptopScreen->SetLocalRotation(Euler(0, 0, 0));
    Laptop->SetActive(true);
    // The lid starts once the growing is done, so OnLidOpened comes about one second after the
    // call.
    m_LaptopTween = Tween::Sequence(*Laptop)
                        .Append(Tween::Scale(*Laptop, 1, kGrowSeconds).SetEase(Ease::OutBack))
                        .Append(Tween::Rotate(*laptopScreen, kLidOpen, kLidSeconds))
                        .OnComplete([this] { OnLidOpened(); });
}

// The player is free while the laptop opens, and may have picked something up or opened a screen meanwhile.
void PhoneManager::OnLidOpened() {
    m_IsRaisingLaptop = false;
    const Player& player = *Player::Instance();
    const bool isBusy = player.IsInUIMode() || player.m_CurrentGameState != EGameState::DefaultState;
    // Phone mode may have begun meanwhile through DelayOpenManageEventScreen. The player is then
    // busy with the phone itself, so the laptop stays and EnterPhoneMode changes nothing.
    if (isBusy && !m_IsPhoneMode) return PutLaptopAway();
    HandleTrackPad(false);
    EnterPhoneMode();
}

void PhoneManager::ExitLaptopMode() {
    ExitPhoneMode();
    PutLaptopAway();
}

// Also used to break off: it clears the raising flag, so that the laptop can be raised again, and
// stops the opening movement. The laptop is hidden only after the lid has closed.
void PhoneManager::PutLaptopAway() {
    m_IsRaisingLaptop = false;
    HandleTrackPad(true);
    m_LaptopTween.Kill();
    m_LaptopTween = Tween::Rotate(*laptopScreen, Vec3(0), kLidSeconds).OnComplete([this] { Laptop->SetActive(false); });
}

Routine PhoneManager::DelayOpenManageEventScreen() {
    if (m_IsPhoneMode) co_return;
    // Set before entering, so that ExitPhoneMode cannot close the phone during the wait and leave
    // the event button to be pressed on a closed screen.
    m_IsOpeningPhone = true;
    EnterPhoneMode();
    co_await Seconds(0.1f);
    m_UI_PhoneScreen->OnPressManageEventBtn();
    m_IsOpeningPhone = false;
}

void PhoneManager::SetBillNotificationVisible(bool isVisible) {
    m_UI_PhoneScreen->SetBillNotificationVisible(isVisible);
}

void PhoneManager::Update() {
    // The timer runs between 0 and 1, so a full slide takes a third of a second. At 60 frames a
    // second it moves by 0.05 a frame, and a change of mode halfway turns it back from where it
    // is.
    m_Timer = MoveTowards(m_Timer, m_IsPhoneMode ? 1 : 0, Time::Delta() * kSlidesPerSecond);
    const Vec3 position = Lerp(m_StartPos->Position(), m_EndPos->Position(), m_Timer);
    // A phone at rest is not written to each frame.
    if (position != m_PhoneGrp->Position()) m_PhoneGrp->SetPosition(position);
}

void PhoneManager::WhenEnabled() {
    CEventManager::AddListener(this, &PhoneManager::OnGameDataFinishLoaded);
    CEventManager::AddListener(this, &PhoneManager::OnFinishHideLoadingScreen);
    CEventManager::AddListener(this, &PhoneManager::OnDayStarted);
}

// Mirrors WhenEnabled: a listener added there must be removed here, or events would still reach a
// disabled object.
void PhoneManager::WhenDisabled() {
    CEventManager::RemoveListener(this, &PhoneManager::OnGameDataFinishLoaded);
    CEventManager::RemoveListener(this, &PhoneManager::OnFinishHideLoadingScreen);
    CEventManager::RemoveListener(this, &PhoneManager::OnDayStarted);
}

void PhoneManager::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
    m_RentBillScreen->OnGameFinishLoaded();
}

void PhoneManager::OnDayStarted(const CEventPlayer_OnDayStarted&) {
    // Day 0 brings no new bill.
    if (CPlayerData::m_CurrentDay > 0) m_RentBillScreen->EvaluateNewDayBill();
}
