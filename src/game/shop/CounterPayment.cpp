// The cash counter's sale: the running total, the change or the card amount, and the booking of the takings.

#include "engine/anim/ClipPlayer.h"
#include "game/frame/CGameManager.h"
#include "game/frame/Events.h"
#include "game/frame/GameInstance.h"
#include "game/frame/SoundManager.h"
#include "game/management/NotEnoughResourceTextPopup.h"
#include "game/npc/Customer.h"
#include "game/npc/Worker.h"
#include "game/persistence/CPlayerData.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/CurrenyManager.h"
#include "game/shop/InteractableCashierCounter.h"
#include "game/shop/InteractableCounterMoneyChange.h"
#include "game/shop/UI_CashCounterScreen.h"
#include "game/shop/UI_CreditCardScreen.h"
#include "game/tutorial/TutorialManager.h"

namespace {

// Absorbs float error only: for a total of 12.34 a keyed 12.34 passes even if its last bits
// differ, while 12.35 is 0.01 off and is refused.
constexpr float kCardTolerance = 0.005f;
// Just under a hundredth: with 5 due, 4.995 is enough, but 4.99 is short by 0.01 and is not.
constexpr float kChangeTolerance = 0.009f;
constexpr float kMostExtraChange = 2;
constexpr int kHighestPile = 150;

}  // namespace

// A worker's sale runs through the same methods as the player's, and this keeps it silent.
void InteractableCashierCounter::PlayToPlayer(const char* sound, float volume) const {
    if (m_IsMannedByPlayer) SoundManager::PlayAudio(sound, volume);
}

void InteractableCashierCounter::AddToTotal(float value) {
    // Rounding after each addition keeps float errors from piling up over a long sale.
    m_TotalScannedItemCost = GameInstance::RoundToCurrencyUnit(m_TotalScannedItemCost + value);
    PlayToPlayer("SFX_CheckoutScan", 0.25f);
}

void InteractableCashierCounter::AddScannedItemCostTotal(float value, EItemType itemType) {
    AddToTotal(value);
    m_UICashCounterScreen->OnItemScanned(value, itemType, m_TotalScannedItemCost);
}

void InteractableCashierCounter::AddScannedCardCostTotal(float value, const CardData& cardData) {
    AddToTotal(value);
    m_UICashCounterScreen->OnCardScanned(value, cardData, m_TotalScannedItemCost);
}

// Has to come before StartGivingChange, which picks the card or the cash path by the flag and
// reckons the change from the amount.
void InteractableCashierCounter::SetCustomerPaidAmount(bool isUseCard, float customerPaidAmount) {
    m_IsUsingCard = isUseCard;
    m_CustomerPaidAmount = customerPaidAmount;
}

void InteractableCashierCounter::StartGivingChange() {
    m_IsStartGivingChange = true;
    m_IsUsingCard ? StartCardPayment() : StartCashPayment();
}

void InteractableCashierCounter::StartCardPayment() {
    if (m_IsMannedByPlayer) RaiseTerminal();
    m_UICreditCardScreen->EnableCreditCardMode(m_IsMannedByPlayer);
}

void InteractableCashierCounter::RaiseTerminal() {
    // Only the first raise may store the pose. A second one would store the raised pose as the
    // original, and PutAwayPlayerControls would then leave the terminal up.
    if (std::exchange(m_IsTerminalRaised, true)) return;
    InteractionPlayerController::Instance()->ForceLookAt(m_CreditCardPlayerLookRot, 3);
    m_CreditCardMachineOriginalPos = m_CreditCardMachineModel->Position();
    m_CreditCardMachineOriginalRot = m_CreditCardMachineModel->Rotation();
    m_CreditCardMachineModel->MatchPose(*m_CreditCardMachineTargetPos);
    m_CreditCardModel->SetActive(true);
}

void InteractableCashierCounter::StartCashPayment() {
    const EMoneyCurrencyType currency = CGameManager::Instance()->m_CurrencyType;
    if (std::exchange(m_CurrentCurrencyType, currency) != currency) {
        for (InteractableCounterMoneyChange* slot : m_InteractableCounterMoneyChangeList) slot->UpdateCurrency();
    }
    m_ChangeMoneyAddedCount = 0;
    m_ChangeCoinAddedCount = 0;
    m_UICashCounterScreen->OnStartGivingChange();
    m_OpenCloseDrawerAnim->Play("CashRegisterOpenDrawer");
    // Runs before any change is given, so an exact payment is ready at once: 0 is due and 0 given.
    CheckChangeReady();
    if (m_IsMannedByPlayer) CurrenyManager::Instance()->ShowChangePanel(this);
    PlayToPlayer("SFX_CheckoutRegisterOpen", 0.6f);
}

/// The panels, the keypad and the raised terminal, which are out only while the player is the cashier.
void InteractableCashierCounter::PutAwayPlayerControls() {
    CurrenyManager::Instance()->HidePanelsOf(this);
    m_UICreditCardScreen->LeaveCreditCardMode();
    // A cash payment or a worker's sale ends here, because the terminal was not raised and there
    // is no stored pose to go back to.
    if (!std::exchange(m_IsTerminalRaised, false)) return;
    InteractionPlayerController::Instance()->StopForceLookAt();
    m_CreditCardMachineModel->SetPose(m_CreditCardMachineOriginalPos, m_CreditCardMachineOriginalRot);
    m_CreditCardModel->SetActive(false);
}

void InteractableCashierCounter::EvaluateCreditCard(float value) {
    m_IsChangeReady =
        value >= m_TotalScannedItemCost - kCardTolerance && value <= m_TotalScannedItemCost + kCardTolerance;
    if (m_IsChangeReady) {
        // The keyed amount becomes the amount paid, and with no change against it BookTakings
        // books it whole.
        m_CustomerPaidAmount = value;
        m_CurrentMoneyChangeValue = 0;
    }
    // Called for a wrong amount too, because the refusal is shown from there.
    OnPressSpaceBar();
}

// Completes a sale by cash or card, for the player and the worker alike. The takings have to be
// booked before ClearPayment, which zeroes the change they are reckoned from.
void InteractableCashierCounter::OnPressSpaceBar() {
    if (!m_IsChangeReady) return RefusePayment();
    BookTakings();
    if (IsPayingCash()) PlayToPlayer("SFX_CheckoutRegisterOpen", 0.6f);
    if (m_IsUsingCard && m_IsMannedByPlayer) InteractionPlayerController::Instance()->ExitUIMode();
    ClearPayment();
    m_CurrentCustomer->CounterGiveChangeCompleted(m_ChangeCoinAddedCount);

    if (m_IsMannedByPlayer) CreditPlayer();
    // A worker who gets another task during a sale still finishes it and is released here.
    // m_CurrentWorker may therefore be null when this method returns, which StepWorkerPayment
    // checks.
    if (m_IsMannedByNPC && m_CurrentWorker && m_CurrentWorker->m_WorkerTask != EWorkerTask::ManCounter) {
        StopCurrentWorker();
    }
}

void InteractableCashierCounter::RefusePayment() const {
    using enum ENotEnoughResourceText;
    // Nothing is shown for a worker, or when the key is pressed before the payment has begun.
    if (!m_IsMannedByPlayer || !m_IsStartGivingChange) return;
    const ENotEnoughResourceText wrongChange =
        m_TooMuchChangeGiven ? TooMuchCounterChangeAmount : WrongCounterChangeAmount;
    NotEnoughResourceTextPopup::ShowText(m_IsUsingCard ? WrongCounterCardAmount : wrongChange);
}

void InteractableCashierCounter::BookTakings() const {
    // Counts the change given, not the change due, so giving too much costs the player: for a
    // total of 12.50 with 20 paid, 7.50 given nets 12.50, but 8 given nets 12. A negative net is
    // taken off the coins and booked under supplyCost with its minus sign; zero queues no event.
    const float net = m_CustomerPaidAmount - m_CurrentMoneyChangeValue;
    if (net > 0) CEventManager::QueueEvent(CEventPlayer_AddCoin(net));
    if (net >= 0) return;
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin(-net));
    CPlayerData::Book(&GameReportDataCollect::supplyCost, net);
}

void InteractableCashierCounter::ClearPayment() {
    if (IsPayingCash()) m_OpenCloseDrawerAnim->Play("CashRegisterCloseDrawer");
    PutAwayPlayerControls();
    m_UICreditCardScreen->ResetCounter();
    m_UICashCounterScreen->ResetCounter();
    for (InteractableCounterMoneyChange* slot : m_InteractableCounterMoneyChangeList) slot->ResetAmountGiven();
    m_CurrentMoneyChangeValue = 0;
    // A zero total also keeps CheckChangeReady from finding the next sale ready before something
    // has been scanned.
    m_TotalScannedItemCost = 0;
    m_IsChangeReady = false;
    m_IsStartGivingChange = false;
}

void InteractableCashierCounter::CreditPlayer() {
    SoundManager::PlayAudio("SFX_CheckoutDone", 0.6f);
    TutorialManager::AddTaskValue(ETutorialTaskCondition::CheckoutCustomer, 1);
    InteractionPlayerController::RestoreHiddenToolTip();
    CPlayerData::Book(&GameReportDataCollect::manualCheckoutCount, 1);
    CGameManager::Instance()->CheckOutComplete();
}

// A piece worth 1 or more goes into the money count, a smaller one into the coin count. Taking
// back a 0.25 lowers the coin count by one and the change given by 0.25.
void InteractableCashierCounter::OnGiveChange(float value, bool isTakingBack) {
    (value >= 1 ? m_ChangeMoneyAddedCount : m_ChangeCoinAddedCount) += isTakingBack ? -1 : 1;
    m_CurrentMoneyChangeValue =
        GameInstance::RoundToCurrencyUnit(m_CurrentMoneyChangeValue + (isTakingBack ? -value : value));
    // Each piece can make the change enough, too much or too little again, so the flags are worked
    // out anew.
    CheckChangeReady();
    PlayToPlayer("SFX_WhipSoft", 0.4f);
}

void InteractableCashierCounter::CheckChangeReady() {
    const float due = m_CustomerPaidAmount - m_TotalScannedItemCost;
    const float given = m_CurrentMoneyChangeValue;
    const bool isEnough = m_TotalScannedItemCost > 0 && given >= due - kChangeTolerance;
    // With 3 due, 2.99 is too little, 4.99 passes, and 5 is too much.
    m_TooMuchChangeGiven = isEnough && due - given - kChangeTolerance < -kMostExtraChange;
    m_IsChangeReady = isEnough && !m_TooMuchChangeGiven;
    m_UICashCounterScreen->UpdateMoneyChangeAmount(m_IsChangeReady, m_CustomerPaidAmount, m_TotalScannedItemCost,
                                                   given);
}

// The limit is what the customer paid, not what is due: with 10 paid and 8 already given, another
// 2 is allowed and a 5 is not.
bool InteractableCashierCounter::CanGiveChange(float value) const {
    if (m_CustomerPaidAmount >= m_CurrentMoneyChangeValue + value) return true;
    Log::Info("Give too much change");
    return false;
}

// The height at which a piece lies in its pile: a coin with count 3 lies 0.015 up. Once 150 pieces
// of its sort are out, the pile stops growing and further ones get a single step, whatever the
// count.
Vec3 InteractableCashierCounter::GetChangeMoneyPosYOffset(bool isCoin, int count) const {
    const Vec3 step = kUp * (isCoin ? 0.005f : 0.001f);
    if ((isCoin ? m_ChangeCoinAddedCount : m_ChangeMoneyAddedCount) >= kHighestPile) return step;
    return step * float(ClampInt(count, 0, kHighestPile));
}

// Compares floats exactly, so the value has to be the very one a slot holds, not the result of a
// sum. Callers have to expect null.
InteractableCounterMoneyChange* InteractableCashierCounter::FindMoneySlot(float value) const {
    for (InteractableCounterMoneyChange* slot : m_InteractableCounterMoneyChangeList) {
        if (slot->m_Value == value) return slot;
    }
    return nullptr;
}

// The slots take their own pieces off the counter.
void InteractableCashierCounter::OnMoneyCurrencyUpdated(const CEventPlayer_OnMoneyCurrencyUpdated&) {
    if (!IsPayingCash()) return;
    m_ChangeMoneyAddedCount = 0;
    m_CurrentMoneyChangeValue = 0;
    // With the change given back at zero, the payment is ready only if next to nothing is due.
    CheckChangeReady();
}
