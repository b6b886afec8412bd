/*
 * Keeps a pool of customers and reuses them: a free one is switched on to arrive, and the pool
 * grows when needed. The timer in Update, the opening rush and the restored save all end in Admit,
 * which raises the running count before the customer appears. CustomerEnterShop holds that count
 * against the cap, while GetNewCustomer skips the check so that a saved shopper always gets back
 * in. Day events open and close the flow of arrivals, and the remaining queries filter the same
 * pool or the list of smelly customers.
 */
#include "game/npc/CustomerManager.h"

#include "engine/scene/Time.h"
#include "game/frame/Events.h"
#include "game/management/LightManager.h"
#include "game/npc/Customer.h"
#include "game/npc/Dice.h"
#include "game/persistence/CPlayerData.h"
#include "game/player/InteractionPlayerController.h"

#include <algorithm>

namespace {

constexpr float kGateReach = 0.2f;
constexpr float kSmellRange = 3;
constexpr float kPackOpeningRange = 3;

bool IsShoppingInside(const Customer* customer) { return customer->IsActive() && customer->IsInsideShop(); }
// Both lists can hold customers who are inactive or outside, so the smell queries filter through
// this instead of trusting membership.
bool SmellsInside(const Customer* customer) { return IsShoppingInside(customer) && customer->IsSmelly(); }

bool IsWithin(const Customer* customer, float range, Vec3 position) {
    return Distance(customer->GetNode().Position(), position) < range;
}

}  // namespace

void CustomerManager::WhenEnabled() {
    CEventManager::AddListener(this, &CustomerManager::OnGameDataFinishLoaded);
    CEventManager::AddListener(this, &CustomerManager::OnDayStarted);
    CEventManager::AddListener(this, &CustomerManager::OnDayEnded);
    CEventManager::AddListener(this, &CustomerManager::OnShopLeveledUp);
    CEventManager::AddListener(this, &CustomerManager::OnNewRoomUnlocked);
}

// Mirrors WhenEnabled one for one. A listener added there needs its removal here, or events would
// go on reaching a disabled manager.
void CustomerManager::WhenDisabled() {
    CEventManager::RemoveListener(this, &CustomerManager::OnGameDataFinishLoaded);
    CEventManager::RemoveListener(this, &CustomerManager::OnDayStarted);
    CEventManager::RemoveListener(this, &CustomerManager::OnDayEnded);
    CEventManager::RemoveListener(this, &CustomerManager::OnShopLeveledUp);
    CEventManager::RemoveListener(this, &CustomerManager::OnNewRoomUnlocked);
}

void CustomerManager::WhenStarted() {
    if (m_CustomerParentGrp) {
        // Every child must carry a Customer, because the result is dereferenced at once.
        for (Node* child : m_CustomerParentGrp->Children()) AddToPool(*child->Get<Customer>());
    }
    EvaluateMaxCustomerCount();
}

// Arrivals.

void CustomerManager::Update() {
    // The timer stands still while paused or closed, so a resumed wait carries on from where it
    // stopped.
    if (m_IsPausing || m_IsDayEnded) return;
    m_Timer += Time::Delta();
    if (m_Timer < m_TimePerCustomer) return;
    // Reset before the attempt, whether or not anyone gets in. With the cap reached, the next try
    // comes a whole interval later.
    m_Timer = 0;
    CustomerEnterShop();
}

void CustomerManager::CustomerEnterShop() {
    const std::vector<Customer*> free = GetFreeCustomers();
    if (m_TotalCurrentCustomerCount >= m_CustomerCountMax || free.empty()) return;
    // This branch picks anyone free and returns without growing the pool. The other takes the
    // first free customer and may grow it.
    if (Random::Int(0, 2) == 0) return Admit(*Random::Pick(free), true);

    Admit(*free.front(), true);
    // Admit has already raised the count. With a pool of 5 and 4 counted, the fifth arrival makes
    // it 5, and a sixth customer is created in advance for the next call.
    if (m_TotalCurrentCustomerCount >= int(m_CustomerList.size())) GrowPool();
}

Customer* CustomerManager::GetNewCustomer(bool canSpawnSmelly) {
    const std::vector<Customer*> free = GetFreeCustomers();
    if (free.empty()) return nullptr;
    // The customer is already counted and active when the caller gets it. The free list is a
    // snapshot, so its front is still the same customer after Admit.
    Admit(*free.front(), canSpawnSmelly);
    return free.front();
}

Routine CustomerManager::SpawnCustomer() {
    for (int i = 0; i < 20; ++i) {
        // The waits grow from 0 to 0.19 seconds, about 1.9 seconds in total. Each arrival still
        // has to pass the cap.
        co_await Seconds(float(i) * 0.01f);
        CustomerEnterShop();
    }
}

// Activation comes before the node is switched on, so the customer's state is set up by the time
// it appears.
void CustomerManager::Admit(Customer& customer, bool canSpawnSmelly) {
    UpdateCustomerCount(1);
    customer.ActivateCustomer(canSpawnSmelly);
    customer.GetNode().SetActive(true);
}

// The pool.

std::vector<Customer*> CustomerManager::GetFreeCustomers() const {
    std::vector<Customer*> free;
    for (Customer* customer : m_CustomerList) {
        if (!customer->IsActive()) free.push_back(customer);
    }
    return free;
}

void CustomerManager::GrowPool() {
    // Zero is the one roll that gives a female customer, so males are more common.
    const bool isMale = Random::Int(0, 3) != 0;
    Customer& customer = Spawn(isMale ? m_MaleCustomerTemplate : m_FemaleCustomerTemplate, m_CustomerParentGrp);
    // Both templates share one counter, so the names could run Customer0, FemaleCustomer1,
    // Customer2.
    customer.GetNode().SetName(fmt::format("{}{}", isMale ? "Customer" : "FemaleCustomer", m_SpawnedCustomerCount++));
    AddToPool(customer);
}

// Leaves the customer switched off and out of view until Admit picks it.
void CustomerManager::AddToPool(Customer& customer) {
    customer.GetNode().SetActive(false);
    customer.SetOutOfScreen();
    m_CustomerList.push_back(customer);
}

// The day.

void CustomerManager::OnDayStarted(const CEventPlayer_OnDayStarted&) {
    m_IsDayEnded = false;
    // The routine waits before it touches any customer, so the resets below are done by the time
    // it admits anyone.
    StartRoutine(SpawnGameStartCustomer());
    m_SmellyCustomerList.clear();
    m_PlayTableSitdownCustomerCount = 0;
}

// The day opens with people already well on their way: for a second they walk many times as fast.
Routine CustomerManager::SpawnGameStartCustomer() {
    co_await Seconds(0.01f);
    if (LightManager::GetHasDayEnded()) co_return;
    // Must come before the arrivals, because it resets the count that they are checked against.
    SendShoppersHome();
    // A cap of 10 gives 6 attempts. Seated players already fill part of the cap, so fewer may get
    // in.
    for (int i = 0; i < m_CustomerCountMax / 2 + 1; ++i) CustomerEnterShop();

    StartRush();
    co_await Seconds(1);
    // Runs over the whole pool, so it does not matter who has left or sat down during that second.
    for (Customer* customer : m_CustomerList) customer->ResetExtraSpeedMultiplier();
}

// Players whom a saved table has just brought back stay, since the table holds them.
void CustomerManager::SendShoppersHome() {
    int seated = 0;
    for (Customer* customer : m_CustomerList) {
        if (customer->IsSeated()) {
            ++seated;
        } else {
            customer->DeactivateCustomer();
        }
    }
    // Assigned after the loop, so the result is the number still seated, whatever the
    // deactivations did to the counts.
    m_TotalCurrentCustomerCount = m_PlayTableSitdownCustomerCount = seated;
}

void CustomerManager::StartRush() {
    bool isFirst = true;
    for (Customer* customer : m_CustomerList) {
        if (!customer->IsActive() || customer->IsSeated()) continue;
        // The exchange yields true once, so the first walking customer in pool order gets the
        // largest boost and leads the crowd.
        customer->SetExtraSpeedMultiplier(
            float(std::exchange(isFirst, false) ? Random::Int(200, 400) : Random::Int(5, 200)));
    }
}

// Saving and loading.

void CustomerManager::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
    // Later load events are ignored, so the shop is filled from a save just once.
    if (std::exchange(m_FinishLoading, true)) return;
    // The cap from WhenStarted may rest on values from before the load, so it is worked out again
    // before anyone enters.
    EvaluateMaxCustomerCount();
    if (CPlayerData::m_CustomerSaveDataList.empty()) {
        StartRoutine(SpawnGameStartCustomer());
    } else {
        // The handle is kept so that SaveCustomerData can tell whether the records are still being
        // turned into customers.
        m_Restore = StartRoutine(DelayLoadCustomers());
    }
}

Routine CustomerManager::DelayLoadCustomers() {
    co_await Seconds(0.02f);
    for (const CustomerSaveData& record : CPlayerData::m_CustomerSaveDataList) {
        // Growing first guarantees that GetNewCustomer has someone to return, so its result can be
        // used unchecked.
        if (GetFreeCustomers().empty()) GrowPool();
        // The record is applied after activation and overwrites the fresh values it sets. Nothing
        // in this loop waits, so a save cannot clear the list halfway through.
        GetNewCustomer(true)->LoadCustomerSaveData(record);
    }
}

void CustomerManager::SaveCustomerData() {
    // Until they are back in the shop, the loaded records are all there is of the shoppers.
    if (!m_FinishLoading || m_Restore.IsRunning()) return;

    CPlayerData::m_CustomerSaveDataList.clear();
    for (const Customer* customer : m_CustomerList) {
        if (!customer || !customer->IsActive()) continue;
        const ECustomerState state = customer->m_CurrentState;
        if (state == ECustomerState::ExitingShop || state == ECustomerState::PlayingAtTable) continue;
        CPlayerData::m_CustomerSaveDataList.push_back(customer->GetCustomerSaveData());
    }
}

// Who is there.

void CustomerManager::AddPlayTableSitdownCustomerCount(int count) {
    m_PlayTableSitdownCustomerCount += count;
    // Seated players raise the cap by half their number, rounded up: 1 or 2 add one, 3 add two.
    EvaluateMaxCustomerCount();
}

bool CustomerManager::HasCustomerInShop() const {
    return std::ranges::any_of(m_CustomerList,
                               [](const Customer* each) { return IsShoppingInside(each) && !each->HasCheckedOut(); });
}

int CustomerManager::GetUnableFindQueueCustomerCount() const {
    return int(std::ranges::count_if(m_CustomerList, [](const Customer* each) {
        // Asks whether the node is active, not the customer's own IsActive as the other pool
        // queries do.
        return each->GetNode().IsActive() && each->IsUnableToFindQueue();
    }));
}

void CustomerManager::PlayerFinishOpenCardPack() {
    const InteractionPlayerController* player = InteractionPlayerController::Find();
    if (!player) return;
    for (Customer* customer : m_CustomerList) {
        const bool isNear = IsWithin(customer, kPackOpeningRange, player->GetNode().Position());
        if (IsShoppingInside(customer) && isNear) customer->AddPlayerOpenPackNearby();
    }
}

void CustomerManager::AddToSmellyCustomerList(Customer* customer) {
    // Keeps entries unique, since a customer listed twice would also be counted twice by
    // GetSmellyCustomerInsideShopCount.
    if (std::ranges::count(m_SmellyCustomerList, customer, &Ref<Customer>::Get) == 0)
        m_SmellyCustomerList.push_back(customer);
}

void CustomerManager::RemoveFromSmellyCustomerList(Customer* customer) { std::erase(m_SmellyCustomerList, customer); }

int CustomerManager::GetSmellyCustomerInsideShopCount() const {
    return int(std::ranges::count_if(m_SmellyCustomerList, SmellsInside));
}

bool CustomerManager::IsWithinSmellyCustomerRange(Vec3 position) const {
    return std::ranges::any_of(m_SmellyCustomerList, [&](const Customer* each) {
        return SmellsInside(each) && IsWithin(each, kSmellRange, position);
    });
}

// Places.

bool CustomerManager::CheckIsInsideShop(Vec3 position) {
    // True only within 0.2 of an entrance point, so a spot deep inside the shop gives false.
    // Entrance points that are not set are skipped.
    const auto isNear = [&](const Node* point) { return point && Distance(point->Position(), position) < kGateReach; };
    const CustomerManager& self = *Instance();
    return isNear(self.m_ShopEntranceLocationPoint) ||
           std::ranges::any_of(self.m_ShopEntranceLocationPointList, isNear);
}

Node* CustomerManager::GetRandomExitPoint() { return Random::Pick(Instance()->m_CustomerExitPointList); }
Node* CustomerManager::GetRandomShopLocationPoint() { return Random::Pick(Instance()->m_ShopLocationPointList); }
Node* CustomerManager::GetRandomShopWindowOutsidePoint() {
    return Random::Pick(Instance()->m_ShopWindowOutsidePointList);
}
