/*
 * Keeps prices, costs, stock counts and licences in parallel lists, with the item type as index.
 * Today's market price and cost both come from a generated base moved by the same percent change,
 * and the average cost is judged against that market price. Setters do nothing for an entry that
 * is not there, so ResetItemLists has to size the lists before anything is stored.
 */
#include "game/frame/Events.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/ListLookup.h"
#include "game/persistence/PriceHistory.h"

namespace {

// A multiple of the market price: at a market price of 2, an average up to 10 is believed.
constexpr float kHighestCostOverMarket = 5;

// The percent is signed and in whole percents: 20 moved by -10 gives 18.
float Moved(float price, float percent) { return price + price * percent / 100; }

// An average that is negative, not a number or far above the market gives way to today's cost.
float PlausibleCost(EItemType itemType, float average) {
    // Not-a-number fails both comparisons, so it needs no test of its own. At a market price of 0,
    // only an average of 0 passes.
    const bool isPlausible =
        average >= 0 && average <= kHighestCostOverMarket * CPlayerData::GetItemMarketPrice(itemType);
    return isPlausible ? average : CPlayerData::GetItemCost(itemType);
}

}  // namespace

void CPlayerData::ResetItemLists() {
    m_IsItemPriceGenerated = false;
    m_CurrentTotalItemCountList.assign(kItemListLength, 0);
    m_StockSoldList.assign(kItemListLength, 0);
    m_ItemPricePercentPastChangeList.assign(kItemListLength, {});
    for (auto* list : {&m_SetItemPriceList, &m_AverageItemCostList, &m_GeneratedCostPriceList,
                       &m_GeneratedMarketPriceList, &m_ItemPricePercentChangeList}) {
        list->assign(kItemListLength, 0);
    }
    for (auto* list : {&m_SetGameEventPriceList, &m_GeneratedGameEventPriceList, &m_GameEventPricePercentChangeList}) {
        list->assign(kShortListLength, 0);
    }
    // One entry longer than the item lists, so the last valid licence index is kItemListLength
    // itself.
    m_IsItemLicenseUnlocked.assign(1 + kItemListLength, false);
    // Licence 0 is open from the start. This must follow the assign, which would lock it again.
    SetUnlockItemLicense(0);
}

float CPlayerData::GetItemMarketPrice(EItemType itemType) {
    return GetItemMarketPriceCustomPercent(itemType, EntryOrEmpty(m_ItemPricePercentChangeList, itemType));
}

float CPlayerData::GetItemMarketPriceCustomPercent(EItemType itemType, float percent) {
    // Rounded to two decimals: a base of 1.99 moved by 10 percent is 2.189 and gives 2.19.
    return Round(Moved(EntryOrEmpty(m_GeneratedMarketPriceList, itemType), percent) * 100) / 100;
}

float CPlayerData::GetItemCost(EItemType itemType) {
    // Unlike the market price, the cost is not rounded.
    return Moved(EntryOrEmpty(m_GeneratedCostPriceList, itemType),
                 EntryOrEmpty(m_ItemPricePercentChangeList, itemType));
}

void CPlayerData::SetItemPrice(EItemType itemType, float price) {
    float* setPrice = EntryAt(m_SetItemPriceList, itemType);
    // An item without an entry leaves before the event, so listeners hear only of prices that were
    // stored.
    if (!setPrice) return;
    *setPrice = price;
    CEventManager::QueueEvent(CEventPlayer_ItemPriceChanged(itemType, price));
}

float CPlayerData::GetItemPrice(EItemType itemType, bool preventZero) {
    const float setPrice = EntryOrEmpty(m_SetItemPriceList, itemType);
    // Without preventZero the caller gets the stored price even when it is 0, meaning none was
    // set. With it, the average cost steps in, then the market price.
    if (setPrice > 0 || !preventZero) return setPrice;
    const float averageCost = GetAverageItemCost(itemType);
    return averageCost > 0 ? averageCost : GetItemMarketPrice(itemType);
}

float CPlayerData::GetAverageItemCost(EItemType itemType) {
    // Checked at each read; the stored entry itself stays as it was.
    return PlausibleCost(itemType, EntryOrEmpty(m_AverageItemCostList, itemType));
}

void CPlayerData::SetAverageItemCost(EItemType itemType, float cost) {
    if (float* average = EntryAt(m_AverageItemCostList, itemType)) *average = cost;
}

void CPlayerData::UpdateAverageItemCost(EItemType itemType, int addItemCount, float unitCost) {
    const auto held = static_cast<float>(GetCurrentTotalItemCount(itemType));
    const auto added = static_cast<float>(addItemCount);
    // The mean is weighted by count: 10 held at 2 and 5 added at 3.5 give 37.5 / 15 = 2.5. With
    // nothing held and nothing added, 0 / 0 is not a number, which PlausibleCost turns into
    // today's cost.
    const float average = (added * unitCost + GetAverageItemCost(itemType) * held) / (added + held);
    SetAverageItemCost(itemType, PlausibleCost(itemType, average));
    // The count rises last, because the average weighs the old stock by the count before this
    // addition.
    AddCurrentTotalItemCount(itemType, addItemCount);
}

void CPlayerData::AddCurrentTotalItemCount(EItemType itemType, int amount) {
    // Taking away more than is there stops at 0: a count of 3 with an amount of -5 becomes 0.
    if (int* count = EntryAt(m_CurrentTotalItemCountList, itemType)) *count = std::max(*count + amount, 0);
}

int CPlayerData::GetCurrentTotalItemCount(EItemType itemType) {
    int* count = EntryAt(m_CurrentTotalItemCountList, itemType);
    // The clamped count is also written back, so reading a negative entry repairs it.
    return count ? *count = std::max(*count, 0) : 0;
}

void CPlayerData::AddItemPricePercentChange(EItemType itemType, float percentChange) {
    if (float* today = EntryAt(m_ItemPricePercentChangeList, itemType)) PriceHistory::AddPercent(*today, percentChange);
}

void CPlayerData::UpdateItemPricePercentChange() {
    // The shorter list sets the limit, so lists of unequal length are not read past their end.
    const int count = std::min(Count(m_ItemPricePercentChangeList), Count(m_ItemPricePercentPastChangeList));
    for (int i = 0; i < count; ++i) {
        PriceHistory::RecordDay(m_ItemPricePercentPastChangeList[i].floatDataList, m_ItemPricePercentChangeList[i]);
    }
}

bool CPlayerData::GetIsItemLicenseUnlocked(int index) {
    // An index outside the list counts as locked.
    return IsIndexOf(m_IsItemLicenseUnlocked, index) && m_IsItemLicenseUnlocked[index];
}

void CPlayerData::SetUnlockItemLicense(int index) {
    if (IsIndexOf(m_IsItemLicenseUnlocked, index)) m_IsItemLicenseUnlocked[index] = true;
}
