/*
 * Keeps the player's running state in static fields, gives it the values of a new game and changes
 * it as events arrive. Handlers on the event bus look after money, fame and experience, and
 * experience is turned into shop levels on the spot. CreateDefaultData announces the starting
 * money and fame through the same bus. Because the fields are static, other code can write them
 * without an object, so the limits in the handlers hold only for changes that come as events.
 */
#include "game/persistence/CPlayerData.h"

#include "game/frame/Events.h"
#include "game/frame/GameInstance.h"
#include "game/persistence/ListLookup.h"
#include "game/shop/ShelfManager.h"
#include "game/tutorial/TutorialManager.h"

namespace {

constexpr float kStartingMoney = 1000;
constexpr float kDeepestDebt = -100'000'000;
constexpr int kMostFame = 99'999'999;

// Counters that were loaded from a file may stand anywhere in the range of int.
int SaturatedSum(int a, int b) { return TruncateToInt(static_cast<double>(a) + b); }

// Spends the experience on levels and tells how many were gained.
int LevelUp() {
    int levelsGained = 0;
    // The price is worked out anew on each pass as the level rises. With 800 points at level 0,
    // 250 are paid and 550 remain; level 1 costs 460 and 90 remain; level 2 costs 690, so the loop
    // stops with two levels gained.
    while (CPlayerData::m_ShopExpPoint >= CPlayerData::GetExpRequiredToLevelUp()) {
        CPlayerData::m_ShopExpPoint -= CPlayerData::GetExpRequiredToLevelUp();
        ++CPlayerData::m_ShopLevel;
        ++levelsGained;
    }
    return levelsGained;
}

BillData* FindBill(EBillType billType) { return FirstWith(CPlayerData::m_BillList, &BillData::billType, billType); }

template <class... Lists>
void Clear(Lists&... lists) {
    (lists.clear(), ...);
}

}  // namespace

void CPlayerData::WhenCreated() {
    // The bus drops an event that nobody listens to, and the defaults announce the money.
    CEventManager::AddListener(this, &CPlayerData::OnSetCoin);
    CreateDefaultData(false);
}

void CPlayerData::WhenEnabled() {
    CEventManager::AddListener(this, &CPlayerData::OnSetCoin);
    CEventManager::AddListener(this, &CPlayerData::OnAddCoin);
    CEventManager::AddListener(this, &CPlayerData::OnReduceCoin);
    CEventManager::AddListener(this, &CPlayerData::OnAddFame);
    CEventManager::AddListener(this, &CPlayerData::OnSetFame);
    CEventManager::AddListener(this, &CPlayerData::OnAddShopExp);
    CEventManager::AddListener(this, &CPlayerData::OnSetShopExp);
    CEventManager::AddListener(this, &CPlayerData::OnChangeScene);
}

void CPlayerData::WhenDisabled() {
    CEventManager::RemoveListener(this, &CPlayerData::OnSetCoin);
    CEventManager::RemoveListener(this, &CPlayerData::OnAddCoin);
    CEventManager::RemoveListener(this, &CPlayerData::OnReduceCoin);
    CEventManager::RemoveListener(this, &CPlayerData::OnAddFame);
    CEventManager::RemoveListener(this, &CPlayerData::OnSetFame);
    CEventManager::RemoveListener(this, &CPlayerData::OnAddShopExp);
    CEventManager::RemoveListener(this, &CPlayerData::OnSetShopExp);
    CEventManager::RemoveListener(this, &CPlayerData::OnChangeScene);
}

void CPlayerData::CreateDefaultData(bool isRebornReset) {
    // A reborn reset keeps the player's name, the sorting choices and the cloud flag.
    if (!isRebornReset) {
        m_CanCloudLoad = true;
        Clear(m_PlayerName, m_CollectionSortingMethodIndexList);
    }
    // resize only adds what is missing. After the Clear above every entry becomes Price; on a
    // reborn reset the existing entries stay.
    m_CollectionSortingMethodIndexList.resize(kSortedExpansionCount, static_cast<int>(ECollectionSortingType::Price));

    m_CoinAmount = kStartingMoney;
    m_FamePoint = m_TotalFameAdd = m_ShopExpPoint = m_ShopLevel = m_CurrentDay = 0;
    CEventManager::QueueEvent(CEventPlayer_SetCoin(m_CoinAmount));
    CEventManager::QueueEvent(CEventPlayer_SetFame(m_FamePoint));

    m_TutorialIndex = m_TutorialSubgroupIndex = m_UnlockRoomCount = m_UnlockWarehouseRoomCount = 0;
    m_HasFinishedTutorial = m_IsWarehouseRoomUnlocked = m_IsShopOpen = m_IsShopOnceOpen = false;
    m_LightTimeData.reset();
    m_LastLocalExitTime = DateTime::UtcNow();
    m_GameEventFormat = EGameEventFormat::Standard;
    m_PendingGameEventFormat = EGameEventFormat::None;
    m_GameEventExpansionType = m_PendingGameEventExpansionType = ECardExpansionType::Dedazive;
    m_GameReportDataCollect = m_GameReportDataCollectPermanent = {};
    m_IsWorkerHired.assign(kShortListLength, false);
    m_IsAchievementUnlocked.assign(kShortListLength, false);

    m_WorkbenchMinimumCardLimit = 4;
    m_WorkbenchPriceLimit = 0.5f;
    m_WorkbenchRarityLimit = ERarity::None;
    m_WorkbenchCardExpansionType = ECardExpansionType::Dedazive;

    ResetItemLists();
    ResetCardLists();
    Clear(m_TutorialDataList, m_GameReportDataCollectPastList, m_BillList, m_HoldCardDataList, m_HoldItemTypeList);
    // Has to be done before the furniture is saved below, or the new game's first layout would be
    // cleared again.
    Clear(m_ShelfSaveDataList, m_WarehouseShelfSaveDataList, m_PackageBoxItemSaveDataList,
          m_InteractableObjectSaveDataList, m_CardShelfSaveDataList, m_PlayTableSaveDataList,
          m_AutoCleanserSaveDataList, m_CustomerSaveDataList, m_WorkerSaveDataList);

    // The scene's starting furniture is the new game's first layout.
    if (ShelfManager::Find()) ShelfManager::SaveInteractableObjectData(true);
}

void CPlayerData::ResetData() {
    GameInstance::m_IsRestartingGameDeleteAll = true;
    CreateDefaultData(false);
    CEventManager::QueueEvent(CEventPlayer_ChangeScene(ELevelName::Start));
}

void CPlayerData::OnSetCoin(const CEventPlayer_SetCoin& event) { m_CoinAmount = event.m_CoinValue; }

void CPlayerData::OnAddCoin(const CEventPlayer_AddCoin& event) {
    m_CoinAmount += event.m_CoinValue;
    // A debt deeper than the limit is wiped out, not held at the limit: at -99,999,000 a further
    // -5,000 gives 0, and the event passes the new amount to the other listeners.
    if (m_CoinAmount < kDeepestDebt) {
        m_CoinAmount = 0;
        CEventManager::QueueEvent(CEventPlayer_SetCoin(0));
    }
}

void CPlayerData::OnReduceCoin(const CEventPlayer_ReduceCoin& event) { m_CoinAmount -= event.m_CoinValue; }

void CPlayerData::OnAddFame(const CEventPlayer_AddFame& event) {
    // The sum is saturated before it is clamped, so it cannot wrap round to the wrong sign. At
    // 99,999,990 a gain of 20 gives 99,999,999, while m_TotalFameAdd takes the full 20.
    m_FamePoint = ClampInt(SaturatedSum(m_FamePoint, event.m_FameValue), 0, kMostFame);
    m_TotalFameAdd = SaturatedSum(m_TotalFameAdd, event.m_FameValue);
}

void CPlayerData::OnSetFame(const CEventPlayer_SetFame& event) {
    m_FamePoint = ClampInt(event.m_FameValue, 0, kMostFame);
}

void CPlayerData::OnAddShopExp(const CEventPlayer_AddShopExp& event) {
    m_ShopExpPoint = SaturatedSum(m_ShopExpPoint, event.m_ExpValue);
    Book(&GameReportDataCollect::storeExpGained, event.m_ExpValue);
    const int levelsGained = LevelUp();
    if (levelsGained == 0) return;

    Book(&GameReportDataCollect::storeLevelGained, levelsGained);
    // Tasks are told of one level per call, but the event is sent once with the final level,
    // however many were gained.
    for (int i = 0; i < levelsGained; ++i) TutorialManager::AddTaskValue(ETutorialTaskCondition::ShopLevel, 1);
    CEventManager::QueueEvent(CEventPlayer_ShopLeveledUp(m_ShopLevel));
}

void CPlayerData::OnSetShopExp(const CEventPlayer_SetShopExp& event) {
    m_ShopExpPoint = event.m_ExpValue;
    // Levels gained this way are not booked in the report or counted for the tutorial, as they are
    // in OnAddShopExp.
    if (LevelUp() > 0) CEventManager::QueueEvent(CEventPlayer_ShopLeveledUp(m_ShopLevel));
}

void CPlayerData::OnChangeScene(const CEventPlayer_ChangeScene& event) { m_CurrentLevelName = event.m_SceneName; }

int CPlayerData::GetExpRequiredToLevelUp() { return GetExpRequiredToLevelUpAtLevel(m_ShopLevel); }

int CPlayerData::GetExpRequiredToLevelUpAtLevel(int shopLevel) {
    // The 10.0 makes the sum a double, so a very high level does not overflow int on the way.
    // Level 3 costs (30 + 200) * 3 + 250 = 940.
    return TruncateToInt((shopLevel * 10.0 + 200) * shopLevel + 250);
}

float CPlayerData::GetUnlockShopRoomCost(int level) {
    // level / 4 is a whole-number division, so the rate rises once every four levels: level 3
    // costs 100 * 3 + 300 = 600, level 4 costs 150 * 4 + 300 = 900.
    return static_cast<float>((level / 4 * 50.0 + 100) * level + 300);
}

float CPlayerData::GetUnlockWarehouseRoomCost(int level) {
    return static_cast<float>((level / 2 * 200.0 + 500) * level + 1000);
}

// Returns a copy, and adds a fresh bill to the list if there is none of this type. UpdateBill and
// SetBill ignore a type that has no bill, so this has to be called for it first.
BillData CPlayerData::GetBill(EBillType billType) {
    if (const BillData* bill = FindBill(billType)) return *bill;
    return m_BillList.emplace_back(BillData{billType});
}

void CPlayerData::UpdateBill(EBillType billType, int dueDayChange, float amountToPayChange) {
    BillData* bill = FindBill(billType);
    // A bill starts counting days only once something is owed.
    if (!bill || (amountToPayChange <= 0 && bill->billDayPassed < 1)) return;
    // A bill at day 0 that is given one day and 120 stands at day 1 with 120 to pay; a further day
    // with nothing added makes it day 2, still 120.
    bill->billDayPassed = SaturatedSum(bill->billDayPassed, dueDayChange);
    bill->amountToPay += amountToPayChange;
}

void CPlayerData::SetBill(EBillType billType, int dayPassed, float amountToPay) {
    if (BillData* bill = FindBill(billType)) *bill = {billType, dayPassed, amountToPay};
}

bool CPlayerData::GetIsWorkerHired(int index) { return IsIndexOf(m_IsWorkerHired, index) && m_IsWorkerHired[index]; }

void CPlayerData::SetIsWorkerHired(int index, bool isHired) {
    // An index outside the list is ignored and does not make the list longer; the getter answers
    // false for it.
    if (IsIndexOf(m_IsWorkerHired, index)) m_IsWorkerHired[index] = isHired;
}
