// A worker at the cash counter, who does what the player does, one action at a time.

#include "engine/scene/Time.h"
#include "game/cards/InteractableCard3d.h"
#include "game/frame/GameInstance.h"
#include "game/npc/Customer.h"
#include "game/npc/Worker.h"
#include "game/shop/InteractableCashierCounter.h"
#include "game/shop/InteractableCounterMoneyChange.h"
#include "game/shop/InteractableCustomerCash.h"
#include "game/shop/InteractableScanItem.h"
#include "game/shop/Item.h"

// Assigning a worker does not yet man the counter; NPCStartManCounter does that. Passing null ends
// both.
void InteractableCashierCounter::SetCurrentWorker(Worker* worker) {
    m_CurrentWorker = worker;
    if (worker) return;
    m_IsMannedByNPC = false;
    // The cut has to stay while the player is still at the counter.
    m_NavMeshCutWhenManned->SetActive(m_IsMannedByPlayer);
}

void InteractableCashierCounter::NPCStartManCounter(Worker* worker) {
    m_CurrentWorker = worker;
    m_IsMannedByNPC = true;
    m_NavMeshCutWhenManned->SetActive(true);
}

// The worker hears of it last, because its next choice may be this counter again.
void InteractableCashierCounter::StopCurrentWorker() {
    // Kept in a local because SetCurrentWorker clears the member.
    Worker* worker = m_CurrentWorker;
    if (!worker) return;
    SetCurrentWorker(nullptr);
    worker->StopManningCounter();
}

void InteractableCashierCounter::PlayWorkerActionAnim() {
    if (m_CurrentWorker) m_CurrentWorker->PlayWorkerActionAnim();
}

void InteractableCashierCounter::StepWorker() {
    using enum ECashierCounterState;
    if (m_CashierCounterState == Idle || !m_CurrentCustomer) return;
    const bool isScanning = m_CashierCounterState == ScanningItem;
    // Scan speed stretches the time that passes: at speed 2, a scan time of 1 second is over in
    // half a second. The other actions run at normal speed.
    m_NPCTimer += Time::Delta() * (isScanning ? m_NPCScanItemSpeed : 1);
    if (m_NPCTimer <= (isScanning ? m_CurrentWorker->m_ScanItemTime : m_CurrentWorker->m_GiveChangeTime)) return;

    m_NPCTimer = 0;
    PlayWorkerActionAnim();
    if (isScanning) return ScanNextArticle();
    if (m_CashierCounterState == TakingCash) return m_CurrentCustomer->m_CustomerCash->OnMouseButtonUp();
    StepWorkerPayment();
}

// Scans one article a call, items before cards, through the same handler as a mouse click. When
// all are scanned it does nothing.
void InteractableCashierCounter::ScanNextArticle() {
    for (const Item* item : m_CurrentCustomer->m_ItemInBagList) {
        if (item->m_InteractableScanItem->IsNotScanned()) return item->m_InteractableScanItem->OnMouseButtonUp();
    }
    for (InteractableCard3d* card : m_CurrentCustomer->m_CardInBagList) {
        if (card->IsNotScanned()) return card->OnMouseButtonUp();
    }
}

void InteractableCashierCounter::StepWorkerPayment() {
    // Cash takes several turns: each lays out one piece, or takes all of them back if too much was
    // given, until CheckChangeReady is satisfied. The turn after that completes the sale.
    if (!m_IsUsingCard && !m_IsChangeReady) return m_TooMuchChangeGiven ? TakeBackChange() : NPCEvaluateMoneyChange();
    m_IsUsingCard ? EvaluateCreditCard(m_TotalScannedItemCost) : OnPressSpaceBar();
    // Completing the sale releases a worker who has been given another task.
    if (m_CurrentWorker) m_CurrentWorker->CounterNextCustomer(m_CustomerQueueCount);
}

void InteractableCashierCounter::TakeBackChange() {
    for (InteractableCounterMoneyChange* slot : m_InteractableCounterMoneyChangeList) {
        // The amount is copied first, because taking a piece back may change it during the loop.
        for (int left = slot->m_GivenAmount; left > 0; --left) slot->OnRightMouseButtonUp();
    }
}

// Lays out one piece, of the first denomination that fits into the rest still due and has a slot.
void InteractableCashierCounter::NPCEvaluateMoneyChange() {
    const float required = m_CustomerPaidAmount - m_TotalScannedItemCost - m_CurrentMoneyChangeValue;
    for (const float amount : kDenominations) {
        if (NPCEvaluateMoneyChangeAction(required, amount)) return;
    }
    // Nothing fitted, as when the rest is smaller than every piece. One piece of the last
    // denomination is given anyway, so that the payment doesn't stall.
    NPCEvaluateMoneyChangeAction(kDenominations.back(), kDenominations.back());
}

bool InteractableCashierCounter::NPCEvaluateMoneyChangeAction(float changeRequired, float amount) {
    // With 7 due, a 5 goes in once and is laid out, while a 10 gives 0 and is passed over.
    // Rounding first keeps 4.9999 from counting as less than one 5, and isfinite rules out a
    // division by zero.
    const float pieces = std::floor(GameInstance::RoundToCurrencyUnit(changeRequired) / amount);
    InteractableCounterMoneyChange* slot = std::isfinite(pieces) && pieces > 0 ? FindMoneySlot(amount) : nullptr;
    if (slot) slot->OnMouseButtonUp();
    return slot;
}
