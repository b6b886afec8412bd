/*
 * Handles who mans the checkout, what shows on the counter, and how the furniture is moved, boxed
 * up and reset. A click seats the player, stops the worker and resumes a payment left halfway;
 * leaving the till keeps the payment, so the next cashier can go on with it. While a worker mans
 * the counter, Update drives the work through StepWorker. The steps of the checkout are announced
 * through UpdateCashierCounterState, which also renews the player's key hints.
 */
#include "game/shop/InteractableCashierCounter.h"

#include "engine/scene/Time.h"
#include "game/frame/Events.h"
#include "game/management/NotEnoughResourceTextPopup.h"
#include "game/npc/Customer.h"
#include "game/npc/Worker.h"
#include "game/player/InputTooltipListDisplay.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/CurrenyManager.h"
#include "game/shop/ShelfManager.h"
#include "game/shop/UI_CashCounterScreen.h"
#include "game/shop/UI_CreditCardScreen.h"
#include "game/shop/WorldCanvasUIManager.h"
#include "game/tutorial/TutorialManager.h"

void InteractableCashierCounter::WhenCreated() {
    InteractableObject::WhenCreated();
    ShelfManager::InitCashierCounter(this);
    m_ScanItemPlasticBag->SetActive(false);
    // ActiveCounterScreens uses both screens without a test, so they must exist before the counter
    // is first moved or boxed up.
    m_UICashCounterScreen = WorldCanvasUIManager::SpawnCashCounterScreenUI(m_CounterScreenFollowLoc);
    m_UICashCounterScreen->Init(this);
    m_UICreditCardScreen = WorldCanvasUIManager::SpawnCreditCardScreenUI(m_CreditCardScreenFollowLoc);
    m_UICreditCardScreen->SetCashierCounter(this);
}

void InteractableCashierCounter::WhenEnabled() {
    CEventManager::AddListener(this, &InteractableCashierCounter::OnDayStarted);
    CEventManager::AddListener(this, &InteractableCashierCounter::OnMoneyCurrencyUpdated);
}

void InteractableCashierCounter::WhenDisabled() {
    CEventManager::RemoveListener(this, &InteractableCashierCounter::OnDayStarted);
    CEventManager::RemoveListener(this, &InteractableCashierCounter::OnMoneyCurrencyUpdated);
}

void InteractableCashierCounter::Update() {
    InteractableObject::Update();
    // Repeated each frame of the move, because a click that mans the counter may switch the camera
    // on after the move has begun.
    if (isMoving) VirtualCamera->SetActive(false);
    if (m_IsMannedByNPC && m_CurrentWorker && !m_CurrentWorker->m_IsPausingAction) StepWorker();
}

void InteractableCashierCounter::OnDestroyed() {
    ShelfManager::RemoveCashierCounter(this);
    if (m_UICashCounterScreen) m_UICashCounterScreen->GetNode().Destroy();
    if (m_UICreditCardScreen) m_UICreditCardScreen->GetNode().Destroy();
    InteractableObject::OnDestroyed();
}

void InteractableCashierCounter::OnMouseButtonUp() {
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    if (hud) hud->SetActive(false);
    player.OnEnterCashCounterMode(this);
    OnRaycastEnded();

    // Set before the calls below: EvaluateTooltip and ShowTableAd do nothing unless the player
    // mans the counter.
    m_IsMannedByPlayer = true;
    StopCurrentWorker();
    m_IsMannedByNPC = false;
    m_NavMeshCutWhenManned->SetActive(true);
    EvaluateTooltip();
    TutorialManager::AddTaskValue(ETutorialTaskCondition::InteractCashierCounter, 1);

    // Takes up a payment left halfway: for cash the change panel is shown again, for a card
    // StartGivingChange runs once more.
    if (IsPayingCash()) CurrenyManager::Instance()->ShowChangePanel(this);
    if (m_IsStartGivingChange && m_IsUsingCard) StartGivingChange();
    VirtualCamera->SetActive(true);
    player.m_InputTooltipListDisplay->ActivePlayerControls(false);
    if (!m_ScanItemPlasticBag->IsActive()) ShowTableAd(true);
}

void InteractableCashierCounter::OnPressEsc() {
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    // Must come before m_IsMannedByPlayer is cleared, or the advert would stay on.
    ShowTableAd(false);
    PutAwayPlayerControls();
    player.OnExitCashCounterMode();
    m_IsMannedByPlayer = false;
    m_NavMeshCutWhenManned->SetActive(false);
    VirtualCamera->SetActive(false);
    player.m_InputTooltipListDisplay->ActivePlayerControls(true);
}

void InteractableCashierCounter::StartMoveObject() {
    // A booked marker is enough to refuse the move, since customers are sent to these places.
    if (!m_ValidQueuePosList.empty()) {
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::CannotMoveCounterCustomerInQueue);
    }
    InteractableObject::StartMoveObject();
    ActiveCounterScreens(false);
    // The press that lifts the counter can also count as the click that mans it.
    m_CamCheckRoutine.Stop();
    m_CamCheckRoutine = StartRoutine(RunFunctionForDuration([this] { CheckForCam(); }, 2, 0.1f));
}

void InteractableCashierCounter::OnStartMoveObject() {
    InteractableObject::OnStartMoveObject();
    StopCurrentWorker();
    isMoving = true;
}

void InteractableCashierCounter::OnPlacedMovedObject() {
    InteractableObject::OnPlacedMovedObject();
    ActiveCounterScreens(true);
    // Without this, a player who mans the counter soon after placing it would be turned out by a
    // check still running.
    m_CamCheckRoutine.Stop();
    isMoving = false;
}

void InteractableCashierCounter::BoxUpObject(bool holdBox) {
    InteractableObject::BoxUpObject(holdBox);
    ActiveCounterScreens(false);
}

// Calls the function at once and then after each delay until the duration is over, by the real
// clock: 2 and 0.1 give about twenty calls. Stopping the handle ends it early.
Routine InteractableCashierCounter::RunFunctionForDuration(std::function<void()> function, float duration,
                                                           float delay) {
    const double end = Time::RealNow() + duration;
    while (Time::RealNow() < end) {
        function();
        co_await RealSeconds(delay);
    }
}

void InteractableCashierCounter::CheckForCam() {
    if (m_IsMannedByPlayer) OnPressEsc();
}

void InteractableCashierCounter::ForceResetCounter() {
    // The player leaves first, so that the change of state below finds nobody at the till and
    // leaves the key hints alone.
    if (m_IsMannedByPlayer) OnPressEsc();
    ClearPayment();
    ClearQueue();
    UpdateCashierCounterState(ECashierCounterState::Idle);
    UpdateCurrentCustomer(nullptr);
    SetCurrentWorker(nullptr);
    m_ScanItemPlasticBag->SetActive(false);
    m_NPCTimer = 0;
    m_CustomerPaidAmount = 0;
    m_IsUsingCard = false;
}

void InteractableCashierCounter::UpdateCashierCounterState(ECashierCounterState state) {
    m_CashierCounterState = state;
    EvaluateTooltip();
}

// Starts a new bill. The total and the change go back to zero even for null or the same customer,
// so this must precede the first scanned article.
void InteractableCashierCounter::UpdateCurrentCustomer(Customer* customer) {
    m_CurrentCustomer = customer;
    m_TotalScannedItemCost = 0;
    m_CurrentMoneyChangeValue = 0;
}

void InteractableCashierCounter::EvaluateTooltip() {
    if (!m_IsMannedByPlayer) return;
    // The usual hints are hidden while money changes hands and come back in the other states.
    if (m_CashierCounterState == ECashierCounterState::TakingCash || IsGivingChange()) {
        InteractionPlayerController::TempHideToolTip();
        // Counting out cash ends only by this action, which nothing else on the screen names.
        if (IsGivingChange() && !m_IsUsingCard) InteractionPlayerController::AddToolTip(EGameAction::DoneCounter);
    } else {
        InteractionPlayerController::RestoreHiddenToolTip();
    }
}

// Bag and advert take turns. The bag changes whoever is the cashier, the advert only while the
// player is.
void InteractableCashierCounter::SetPlsaticBagVisibility(bool isShow) {
    m_ScanItemPlasticBag->SetActive(isShow);
    ShowTableAd(!isShow);
}

void InteractableCashierCounter::ShowTableAd(bool isActive) {
    if (m_IsMannedByPlayer && TableAd) TableAd->SetActive(isActive);
}

void InteractableCashierCounter::ActiveCounterScreens(bool isActive) {
    m_UICashCounterScreen->GetNode().SetActive(isActive);
    m_UICreditCardScreen->GetNode().SetActive(isActive);
}
