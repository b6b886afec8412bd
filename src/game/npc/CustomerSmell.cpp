/*
 * Makes some customers smelly, lets spray wear the smell off, and lets the stench drive others out
 * of the shop. SetSmelly and StopSmelling change the flag, meter, effect and the manager's list
 * together so that they agree, and RollSmell reads that list back as its cap.
 */
#include "engine/scene/Time.h"
#include "game/management/LightManager.h"
#include "game/npc/Customer.h"
#include "game/npc/CustomerManager.h"
#include "game/npc/Dice.h"
#include "game/persistence/CPlayerData.h"

namespace {

constexpr int kFullSmell = 10;
constexpr int kLevelsPerSmellyCustomer = 5;
constexpr int kLeavePercentPerSmell = 15;

}  // namespace

// At level 20 in the evening the chance is 10 + 2 + 3 = 15 percent, and up to 20 / 5 = 4 others
// may already be listed.
void Customer::RollSmell() {
    const int level = CPlayerData::m_ShopLevel;
    const int lateHour = LightManager::IsEvening() ? 3 : LightManager::IsNight() ? 5 : 0;
    const int smellyCount = int(CustomerManager::Instance()->GetSmellyCustomerList().size());
    const bool smells = RollPercent(ClampInt(level / 2, 0, 15) + 2 + lateHour);
    if (smells && smellyCount <= level / kLevelsPerSmellyCustomer) SetSmelly();
}

void Customer::SetSmelly() {
    m_IsSmelly = true;
    m_SmellyMeter = kFullSmell;
    m_SmellyFX->SetActive(true);
    CustomerManager::Instance()->AddToSmellyCustomerList(this);
}

void Customer::StopSmelling() {
    m_IsSmelly = false;
    m_SmellyMeter = 0;
    m_SmellyFX->SetActive(false);
    CustomerManager::Instance()->RemoveFromSmellyCustomerList(this);
}

// Customers who do not smell react to the spray too, and each hit restarts the reaction timer.
// With potency 4 the meter goes 10, 6, 2, -2, so the third hit cleans.
void Customer::DeodorantSprayCheck(Vec3 sprayPos, float range, int potency) {
    if (!m_IsActive || Length(Flat(sprayPos - GetNode().Position())) >= range) return;
    m_IsBeingSprayed = true;
    m_BeingSprayedResetTimer = 0;
    m_BeingSprayedResetTimeMax = Random::Float(1.5f, 3.5f);
    SetAnimBool("IsBeingSprayed", true);

    if (!m_IsSmelly) return;
    m_SmellyMeter -= potency;
    if (m_SmellyMeter > 0) return;
    StopSmelling();
    m_CleanFX->SetActive(true);
    CPlayerData::Book(&GameReportDataCollect::smellyCustomerCleaned, 1);
}

void Customer::RecoverFromSpray() {
    if (!m_IsBeingSprayed) return;
    m_BeingSprayedResetTimer += Time::Delta();
    if (m_BeingSprayedResetTimer <= m_BeingSprayedResetTimeMax) return;
    m_IsBeingSprayed = false;
    SetAnimBool("IsBeingSprayed", false);
}

bool Customer::StenchLeaveCheck() {
    if (!m_IsInsideShop || m_IsSmelly) return false;
    const CustomerManager& manager = *CustomerManager::Instance();
    // Two smelly customers inside make this 30 percent; from seven on it always passes, and only
    // the distance decides.
    if (!RollPercent(kLeavePercentPerSmell * manager.GetSmellyCustomerInsideShopCount())) return false;
    if (!manager.IsWithinSmellyCustomerRange(GetNode().Position())) return false;
    ComplainOfStench();
    PayOrLeave();
    return true;
}
