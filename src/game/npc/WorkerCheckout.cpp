// A worker's duty at a cash counter.

#include "game/management/LightManager.h"
#include "game/npc/CustomerManager.h"
#include "game/npc/Worker.h"
#include "game/shop/InteractableCashierCounter.h"
#include "game/shop/ShelfManager.h"

namespace {

// How long a worker at the counter waits after closing time before it looks for customers still in
// the shop.
constexpr float kLookRoundSeconds = 10;

bool HasCustomerInShop() { return CustomerManager::Instance()->HasCustomerInShop(); }

}  // namespace

void Worker::AttemptFindCashierCounter() {
    m_CurrentCashierCounter = ShelfManager::GetUnmannedCashierCounter();
    if (!m_CurrentCashierCounter) {
        m_CanFindStoredItem = false;
        return GoRestPoint();
    }
    // The claim comes before the walk, because ArriveAtCounter() tests it through HoldsCounter()
    // and would otherwise turn away.
    m_CurrentCashierCounter->SetCurrentWorker(this);
    SetOff(EWorkerState::WalkingToCounter, m_CurrentCashierCounter->m_LockPlayerPos);
}

void Worker::ArriveAtCounter() {
    if (!HoldsCounter() || !m_CurrentCashierCounter->IsValidObject()) return DetermineShopAction();
    m_CurrentCashierCounter->NPCStartManCounter(this);
    SetState(EWorkerState::ManningCounter);
}

void Worker::StepManningCounter() {
    if (!HoldsCounter()) return DetermineShopAction();
    // The day's end is tested first, so the wait is not asked for during opening hours.
    if (LightManager::GetHasDayEnded() && HasWaited(kLookRoundSeconds) && !HasCustomerInShop()) ForceGoHome();
}

void Worker::CounterNextCustomer(int customerInQueueCount) {
    // By day, or with a count of 2 or more, the worker stays; 1 or 0 leads on to the next test.
    if (!LightManager::GetHasDayEnded() || customerInQueueCount > 1) return;
    if (m_InstantStopCounterWhenDayEnd || !HasCustomerInShop()) ForceGoHome();
}

// A queue at its own counter keeps even a prompt leaver, while customers elsewhere keep only a
// worker without m_InstantStopCounterWhenDayEnd.
bool Worker::StaysForLastCustomers() const {
    const bool hasQueue = HoldsCounter() && m_CurrentCashierCounter->m_CustomerQueueCount > 0;
    return hasQueue || (!m_InstantStopCounterWhenDayEnd && HasCustomerInShop());
}

void Worker::StopManningCounter() {
    m_CurrentCashierCounter = nullptr;
    DetermineShopAction();
}

bool Worker::HoldsCounter() const {
    return m_CurrentCashierCounter && m_CurrentCashierCounter->GetCurrentWorker() == this;
}

void Worker::GiveUpCounter() {
    // Clears the counter's worker only while that is still this one, so a colleague who has taken
    // over keeps the place.
    if (HoldsCounter()) m_CurrentCashierCounter->SetCurrentWorker(nullptr);
    m_CurrentCashierCounter = nullptr;
}
