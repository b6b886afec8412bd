/*
 * Works through CPlayerData's shared lists and values in place after a load, one concern per
 * helper, with RepairLoadedPlayerData as the entry point that fixes their order. Lists that are
 * too long are cut first, then short ones padded, then single values reset and unknown goods or
 * cards removed. Some passes use the results of earlier ones, so they can't be reordered freely. A
 * bad value costs its own entry or falls back to a default, and doesn't stop the load.
 */
#include "game/persistence/LoadRepairs.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "game/management/RestockManager.h"
#include "game/npc/CustomerManager.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/CardFamilies.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/ShelfManager.h"
#include "game/shop/WarehouseShelf.h"
#include "game/tutorial/ShopRenamer.h"

namespace {

using Player = CPlayerData;

// Far beyond any real game, and far enough from the end of int to count on from.
constexpr int kHighestCount = 1'000'000;

// Only grows a list: one that is already longer keeps its extra entries.
template <class T>
void PadTo(std::vector<T>& list, std::size_t length, const T& filler = {}) {
    if (list.size() < length) list.resize(length, filler);
}

// The action is called with each list in turn, so it must accept any of their element types. A
// list added here takes part in both growth steps of PadItemLists.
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
    // The count list alone decides for all eight. With a kLength of 200 and 150 counts, every list
    // gains 200 entries, and the counts end at 350.
    if (Player::m_CurrentTotalItemCountList.size() < kLength) ForEachItemList(extend);
    // Catches a list that is short although the count list was long enough. After the extension
    // above it changes nothing.
    ForEachItemList([](auto& list) { PadTo(list, kLength); });
}

void PadOtherLists() {
    PadTo(Player::m_SetGameEventPriceList, Player::kShortListLength);
    PadTo(Player::m_GeneratedGameEventPriceList, Player::kShortListLength);
    PadTo(Player::m_GameEventPricePercentChangeList, Player::kShortListLength);
    PadTo(Player::m_CollectionCardPackCountList, Player::kShortListLength);
    PadTo(Player::m_IsWorkerHired, Player::kShortListLength);
    PadTo(Player::m_IsAchievementUnlocked, Player::kShortListLength);
    // The filler is cast because T is deduced from both the list and the filler, and the two must
    // agree.
    PadTo(Player::m_CollectionSortingMethodIndexList, Player::kSortedExpansionCount,
          static_cast<int>(ECollectionSortingType::Price));
    for (const CardFamily& family : CardFamilies()) {
        // The counts are padded first because the other three lists follow their final size, which
        // may exceed the collection's. With a collection of 100 and 120 saved counts, all four
        // reach at least 120.
        PadTo(family.counts, Player::GetCardCollectionDataCount());
        PadTo(family.collected, family.counts.size());
        PadTo(family.setPrices, family.counts.size());
        PadTo(family.markets, family.counts.size());
    }
}

// Both ends are allowed values. Anything outside takes the fallback, not the nearest end.
template <class T>
void KeepWithin(T& value, T first, T last, T fallback) {
    if (value < first || value > last) value = fallback;
}

void RepairChoices() {
    using Format = EGameEventFormat;
    using Expansion = ECardExpansionType;
    // None is accepted for the running format, but a value out of range becomes Standard. A
    // pending format out of range becomes None instead, so that no change is left waiting.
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
    // Clamping comes after the test above, which needs to see the negative index: -1 becomes 1 for
    // a named shop and 0 for one with the default name.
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
    // The last value is included, so hour 21 and minute 60 pass, while 22 and 61 do not.
    const auto isUpTo = [](int value, int last) { return value >= 0 && value <= last; };
    const bool isUsable = isUpTo(clock->m_TImeOfDayIndex, kLastPhase) && isUpTo(clock->m_SkyboxIndex, kLastSky) &&
                          isUpTo(clock->m_TimeHour, kClosingHour) && isUpTo(clock->m_TimeMin, kMinutesInAnHour) &&
                          isUpTo(FloorToInt(clock->m_TimeMinFloat), kMinutesInAnHour);
    // One bad field discards the whole record, since the fields together describe a single moment.
    if (!isUsable) return clock.reset();
    // At the last sky the flag is set whatever the file said.
    if (clock->m_SkyboxIndex == kLastSky) clock->m_IsStopBlendingSkybox = true;
}

// None and Max are markers, not goods, so both bounds count as unknown.
bool IsUnknownItem(EItemType itemType) { return itemType <= EItemType::None || itemType >= EItemType::Max; }
bool IsUnknownCard(const CardData& card) { return !card.IsValid(); }

void RepairStock(ItemTypeAmount& stock) {
    // The entry is emptied but stays in its list, so the entries after it keep their positions.
    if (IsUnknownItem(stock.itemType)) stock = {};
    stock.amount = std::max(stock.amount, 0);
}

void RepairShopFloor() {
    for (ShelfSaveData& shelf : Player::m_ShelfSaveDataList)
        std::ranges::for_each(shelf.itemTypeAmountList, RepairStock);
    for (PackageBoxItemaveData& box : Player::m_PackageBoxItemSaveDataList) RepairStock(box.itemTypeAmount);
    for (WarehouseShelfSaveData& rack : Player::m_WarehouseShelfSaveDataList) {
        // Racks hold only a type for each compartment, so an unknown one becomes None and the
        // compartment remains.
        std::ranges::replace_if(rack.compartmentItemType, IsUnknownItem, EItemType::None);
    }
    for (CardShelfSaveData& shelf : Player::m_CardShelfSaveDataList) {
        for (std::optional<CardData>& card : shelf.cardDataList) {
            // Only the card is cleared. Its place on the shelf stays, so the other cards don't
            // move up.
            if (card && IsUnknownCard(*card)) card.reset();
        }
    }
}

// Goods without a price leave the bag, and so do unknown ones together with theirs.
template <class Goods, class IsUnknown>
void RepairBag(std::vector<Goods>& goods, std::vector<float>& prices, IsUnknown isUnknown) {
    // Goods and prices are matched by position, so goods past the last price are cut before any
    // price is read.
    goods.resize(std::min(goods.size(), prices.size()));
    std::vector<float> keptPrices;
    for (std::size_t i = 0; i < goods.size(); ++i) {
        // Prices are picked while the goods still have their old positions, and the goods are
        // erased only afterwards. Goods A, unknown, B with prices 5, 7, 9, 4 end as A, B with 5,
        // 9.
        if (!isUnknown(goods[i])) keptPrices.push_back(prices[i]);
    }
    prices = std::move(keptPrices);
    std::erase_if(goods, isUnknown);
}

void RepairPeople() {
    // Held goods have no list of prices beside them, so unknown ones can simply be erased.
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
        // The task and the state are repaired separately: a worker with a valid task keeps it
        // while the state goes back to Idle, unless the worker was leaving.
        if (!IsNamed(worker.workerTask)) worker.workerTask = EWorkerTask::Rest;
        if (worker.currentState != EWorkerState::ExitingShop) worker.currentState = EWorkerState::Idle;
    }
}

// What the game can hold.

/// Keeps the first `most` entries that pass `counts`, and says in the log that it left the rest out.
template <class T, class Counts>
void KeepAtMost(std::vector<T>& list, std::size_t most, std::string_view what, Counts counts) {
    // `counted` goes on past the limit so that the log can give the full number, while `kept` is
    // the next place to write to.
    std::size_t counted = 0, kept = 0;
    for (T& entry : list) {
        // Entries that don't pass `counts` are always kept and use up none of the limit. With a
        // limit of 2 on loose boxes, the list loose, stored, loose, loose loses only its last
        // entry.
        if (counts(entry) && ++counted > most) continue;
        // Until something has been left out, an entry is already in its place, and moving it onto
        // itself could empty it.
        if (&list[kept] != &entry) list[kept] = std::move(entry);
        ++kept;
    }
    if (counted <= most) return;
    list.resize(kept);
    Log::Warning("The save lists {} {}, but the shop can hold only {}, so the rest were left out", counted, what, most);
}

template <class T>
void KeepAtMost(std::vector<T>& list, std::size_t most, std::string_view what) {
    KeepAtMost(list, most, what, [](const T&) { return true; });
}

// The number of named values of an enum, used as a limit for lists that need at most one entry of
// each kind.
template <NamedEnum E>
std::size_t KindsOf() {
    return EnumTableOf(E{}).Entries().size();
}

void BoundFurniture() {
    // The limit applies to each list by itself, not to their sum.
    constexpr std::size_t kMost = ShelfManager::kMostFurniture;
    KeepAtMost(Player::m_ShelfSaveDataList, kMost, "shelves");
    KeepAtMost(Player::m_WarehouseShelfSaveDataList, kMost, "racks");
    KeepAtMost(Player::m_CardShelfSaveDataList, kMost, "card shelves");
    KeepAtMost(Player::m_PlayTableSaveDataList, kMost, "play tables");
    KeepAtMost(Player::m_AutoCleanserSaveDataList, kMost, "cleansers");
    KeepAtMost(Player::m_InteractableObjectSaveDataList, kMost, "other pieces of furniture");
}

// Loose boxes can only have been piled up in front of the shop, and a stored box needs a place on a rack.
void BoundBoxes() {
    std::vector<PackageBoxItemaveData>& boxes = Player::m_PackageBoxItemSaveDataList;
    // Loose and stored boxes share one list, so it is gone through twice, each pass counting one
    // kind and letting the other through.
    KeepAtMost(boxes, RestockManager::kMostPiledBoxes, "loose boxes",
               [](const PackageBoxItemaveData& box) { return !box.isStored; });
    // The limit follows the racks that are left after BoundFurniture: 3 racks of 10 boxes allow
    // 30, and without racks every stored box goes.
    KeepAtMost(boxes, Player::m_WarehouseShelfSaveDataList.size() * WarehouseShelf::kMostBoxes, "boxes on racks",
               [](const PackageBoxItemaveData& box) { return box.isStored; });
}

void BoundPeople() {
    KeepAtMost(Player::m_CustomerSaveDataList, CustomerManager::kMostCustomers, "customers");
    // The length that the list of hired workers is padded to.
    KeepAtMost(Player::m_WorkerSaveDataList, Player::kShortListLength, "workers");
    // The hand also keeps the pack that waits to be torn and the can in use.
    KeepAtMost(Player::m_HoldItemTypeList, InteractionPlayerController::kHandCapacity + 2, "goods in the hand");
}

void BoundRecords() {
    KeepAtMost(Player::m_TutorialDataList, KindsOf<ETutorialTaskCondition>(), "task counters");
    KeepAtMost(Player::m_BillList, KindsOf<EBillType>(), "bills");
    // One a day, and the latest are the ones to keep.
    auto& past = Player::m_GameReportDataCollectPastList;
    const auto days = std::size_t(std::max(Player::m_CurrentDay, 0));
    if (past.size() <= days) return;
    Log::Warning("The save lists {} past days' reports, but only {} days have passed, so the earliest were left out",
                 past.size(), days);
    // The reports run from oldest to newest, so the cut is made at the front: on day 3 with 5
    // reports, the first 2 go. On day 0 none stay.
    past.erase(past.begin(), past.end() - std::ptrdiff_t(days));
}

}  // namespace

// BoundFurniture must run before BoundBoxes, which counts the racks, and RepairCounters before
// BoundRecords, which relies on the current day. PadOtherLists comes before RepairChoices so that
// the sorting methods are checked at their full length.
void RepairLoadedPlayerData() {
    BoundFurniture();
    BoundBoxes();
    BoundPeople();
    PadItemLists();
    PadOtherLists();
    RepairChoices();
    RepairCounters();
    RepairClock();
    RepairShopFloor();
    RepairPeople();
    BoundRecords();
}
