#include "game/persistence/LoadRepairs.h"

#include "engine/core/Lists.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/CardFamilies.h"
#include "game/tutorial/ShopRenamer.h"

namespace {

using Player = CPlayerData;

// Far beyond any real game, and far enough from the end of int to count on from.
constexpr int kHighestCount = 1'000'000;

template <class T>
void PadTo(std::vector<T>& list, std::size_t length, const T& filler = {}) {
    if (list.size() < length) list.resize(length, filler);
}

template <class Action>
void ForEachItemList(Action act) {
    act(Player::m_CurrentTotalItemCountList);
    act(Player::m_SetItemPriceList);
    act(Player::m_AverageItemCostList);
    act(Player::m_GeneratedCostPriceList);
    act(Player::m_GeneratedMarketPriceList);
    act(Player::m_ItemPricePercentChangeList);
    act(Player::m_ItemPricePercentPastChangeList);
    act(Player::m_StockSoldList);
}

// A short count or licence list grows by a whole list's length, not up to it.
void PadItemLists() {
    constexpr std::size_t kLength = Player::kItemListLength;
    const auto extend = [](auto& list) { list.resize(list.size() + kLength); };
    if (Player::m_IsItemLicenseUnlocked.size() < kLength) extend(Player::m_IsItemLicenseUnlocked);
    if (Player::m_CurrentTotalItemCountList.size() < kLength) ForEachItemList(extend);
    ForEachItemList([](auto& list) { PadTo(list, kLength); });
}

void PadOtherLists() {
    PadTo(Player::m_SetGameEventPriceList, Player::kShortListLength);
    PadTo(Player::m_GeneratedGameEventPriceList, Player::kShortListLength);
    PadTo(Player::m_GameEventPricePercentChangeList, Player::kShortListLength);
    PadTo(Player::m_CollectionCardPackCountList, Player::kShortListLength);
    PadTo(Player::m_IsWorkerHired, Player::kShortListLength);
    PadTo(Player::m_IsAchievementUnlocked, Player::kShortListLength);
    PadTo(Player::m_CollectionSortingMethodIndexList, Player::kSortedExpansionCount,
          static_cast<int>(ECollectionSortingType::Price));
    for (const CardFamily& family : CardFamilies()) {
        PadTo(family.counts, Player::GetCardCollectionDataCount());
        PadTo(family.collected, family.counts.size());
        PadTo(family.setPrices, family.counts.size());
        PadTo(family.markets, family.counts.size());
    }
}

template <class T>
void KeepWithin(T& value, T first, T last, T fallback) {
    if (value < first || value > last) value = fallback;
}

void RepairChoices() {
    using Format = EGameEventFormat;
    using Expansion = ECardExpansionType;
    KeepWithin(Player::m_GameEventFormat, Format::None, Format::Foil, Format::Standard);
    KeepWithin(Player::m_PendingGameEventFormat, Format::None, Format::Foil, Format::None);
    KeepWithin(Player::m_WorkbenchRarityLimit, ERarity::None, ERarity::SuperLegend, ERarity::None);
    for (Expansion* expansion : {&Player::m_GameEventExpansionType, &Player::m_PendingGameEventExpansionType,
                                 &Player::m_WorkbenchCardExpansionType}) {
        KeepWithin(*expansion, Expansion::Dedazive, Expansion::RazAve, Expansion::Dedazive);
    }
    for (int& method : Player::m_CollectionSortingMethodIndexList) {
        KeepWithin(method, 0, static_cast<int>(ECollectionSortingType::TotalValue),
                   static_cast<int>(ECollectionSortingType::Price));
    }
}

void RepairCounters() {
    // A shop that bears a name of its own has been through the naming, which is task 0.
    if (Player::m_TutorialIndex < 0 && Player::m_PlayerName != ShopRenamer::kDefaultName) Player::m_TutorialIndex = 1;
    for (int* counter : {&Player::m_ShopLevel, &Player::m_CurrentDay, &Player::m_TutorialIndex,
                         &Player::m_UnlockRoomCount, &Player::m_UnlockWarehouseRoomCount}) {
        *counter = std::clamp(*counter, 0, kHighestCount);
    }
}

// Without a usable clock the day starts again at its morning.
void RepairClock() {
    constexpr int kLastPhase = 4, kLastSky = 2, kClosingHour = 21, kMinutesInAnHour = 60;
    std::optional<LightTimeData>& clock = Player::m_LightTimeData;
    if (!clock) return;
    const auto isUpTo = [](int value, int last) { return value >= 0 && value <= last; };
    const bool isUsable = isUpTo(clock->m_TImeOfDayIndex, kLastPhase) && isUpTo(clock->m_SkyboxIndex, kLastSky) &&
                          isUpTo(clock->m_TimeHour, kClosingHour) && isUpTo(clock->m_TimeMin, kMinutesInAnHour) &&
                          isUpTo(FloorToInt(clock->m_TimeMinFloat), kMinutesInAnHour);
    if (!isUsable) return clock.reset();
    if (clock->m_SkyboxIndex == kLastSky) clock->m_IsStopBlendingSkybox = true;
}

bool IsUnknownItem(EItemType itemType) { return itemType <= EItemType::None || itemType >= EItemType::Max; }
bool IsUnknownCard(const CardData& card) { return !card.IsValid(); }

void RepairStock(ItemTypeAmount& stock) {
    if (IsUnknownItem(stock.itemType)) stock = {};
    stock.amount = std::max(stock.amount, 0);
}

void RepairShopFloor() {
    for (ShelfSaveData& shelf : Player::m_ShelfSaveDataList)
        std::ranges::for_each(shelf.itemTypeAmountList, RepairStock);
    for (PackageBoxItemaveData& box : Player::m_PackageBoxItemSaveDataList) RepairStock(box.itemTypeAmount);
    for (WarehouseShelfSaveData& rack : Player::m_WarehouseShelfSaveDataList) {
        std::ranges::replace_if(rack.compartmentItemType, IsUnknownItem, EItemType::None);
    }
    for (CardShelfSaveData& shelf : Player::m_CardShelfSaveDataList) {
        for (std::optional<CardData>& card : shelf.cardDataList) {
            if (card && IsUnknownCard(*card)) card.reset();
        }
    }
}

// Goods without a price leave the bag, and so do unknown ones together with theirs.
template <class Goods, class IsUnknown>
void RepairBag(std::vector<Goods>& goods, std::vector<float>& prices, IsUnknown isUnknown) {
    goods.resize(std::min(goods.size(), prices.size()));
    std::vector<float> keptPrices;
    for (std::size_t i = 0; i < goods.size(); ++i) {
        if (!isUnknown(goods[i])) keptPrices.push_back(prices[i]);
    }
    prices = std::move(keptPrices);
    std::erase_if(goods, isUnknown);
}

void RepairPeople() {
    std::erase_if(Player::m_HoldItemTypeList, IsUnknownItem);
    std::erase_if(Player::m_HoldCardDataList, IsUnknownCard);
    for (CustomerSaveData& customer : Player::m_CustomerSaveDataList) {
        using enum ECustomerState;
        // Any other state needs a shelf, a queue or a seat, and the record holds none.
        constexpr ECustomerState kResumable[] = {WantToBuyItem, WantToPay, WantToBuyCard, WantToPlayGame};
        if (!Contains(kResumable, customer.currentState)) customer.currentState = Idle;
        RepairBag(customer.itemInBagList, customer.itemInBagPriceList, IsUnknownItem);
        RepairBag(customer.cardInBagList, customer.cardInBagPriceList, IsUnknownCard);
    }
    for (WorkerSaveData& worker : Player::m_WorkerSaveDataList) {
        if (!IsNamed(worker.workerTask)) worker.workerTask = EWorkerTask::Rest;
        if (worker.currentState != EWorkerState::ExitingShop) worker.currentState = EWorkerState::Idle;
    }
}

}  // namespace

void RepairLoadedPlayerData() {
    PadItemLists();
    PadOtherLists();
    RepairChoices();
    RepairCounters();
    RepairClock();
    RepairShopFloor();
    RepairPeople();
}
