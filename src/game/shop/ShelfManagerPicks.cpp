/*
 * Answers which shelf, rack, table, counter or bin somebody should go to, from the registry lists
 * of ShelfManager as they stand at that moment. The queries are mainly chains of small filters:
 * Valid or ForSale narrows a list, Those applies the test of the query, and First, Any or
 * Favouring picks one entry. Nothing is reserved by asking, so two callers may get the same
 * answer, and a caller must be ready for null when nothing fits.
 */
#include "engine/core/Random.h"
#include "game/cards/CardShelf.h"
#include "game/cards/InteractablePlayTable.h"
#include "game/shop/InteractableCashierCounter.h"
#include "game/shop/InteractableTrashBin.h"
#include "game/shop/Shelf.h"
#include "game/shop/ShelfManager.h"
#include "game/shop/WarehouseShelf.h"

#include <algorithm>

namespace {

using Counter = InteractableCashierCounter;

constexpr int kPreferredPercent = 80;
// A queue counts as short below this, so with nobody or one customer in it.
constexpr int kShortQueue = 2;
constexpr int kHopelessQueue = 100;
// The search starts from this distance, so a bin that far away or farther is not found.
constexpr float kFarthestBin = 10000;

// The list is taken by value, so the caller's stays whole, and what remains keeps its order, which
// First relies on. Entries are dereferenced for the test and must not be null.
template <class T, class Test>
std::vector<T*> Those(std::vector<T*> list, Test test) {
    std::erase_if(list, [&](T* entry) { return !test(*entry); });
    return list;
}

template <class T>
std::vector<T*> Valid(const std::vector<Ref<T>>& list) {
    return Those(std::vector<T*>(list.begin(), list.end()), [](const T& entry) { return entry.IsValidObject(); });
}

template <class T>
std::vector<T*> ForSale(const std::vector<Ref<T>>& list) {
    return Those(Valid(list), [](const T& entry) { return !entry.m_ItemNotForSale; });
}

template <class T, class Test>
T* First(const std::vector<T*>& list, Test test) {
    const auto found = std::ranges::find_if(list, [&](T* entry) { return test(*entry); });
    return found == list.end() ? nullptr : *found;
}

template <class T>
T* Any(const std::vector<T*>& list) {
    return list.empty() ? nullptr : Random::Pick(list);
}

// When the roll fails the choice is among all, which can hit a preferred entry too. With 2
// preferred out of 10 and 80 percent, a preferred one comes up in about 0.8 + 0.2 * 0.2, or 84 of
// 100 cases.
template <class T>
T* Favouring(const std::vector<T*>& preferred, const std::vector<T*>& all, int percent = kPreferredPercent) {
    return Any(!preferred.empty() && Random::Int(0, 100) < percent ? preferred : all);
}

bool IsManned(const Counter& counter) { return counter.m_IsMannedByPlayer || counter.m_IsMannedByNPC; }

}  // namespace

bool ShelfManager::HasCustomerInCashCounterQueue() {
    return std::ranges::any_of(Self().m_CashierCounterList,
                               [](Counter* counter) { return counter->m_CustomerQueueCount > 0; });
}

bool ShelfManager::HasPlayTableWithPlayerWaiting() {
    return First(Valid(Self().m_PlayTableList), [](auto& table) { return table.IsLookingForPlayer(true); });
}

// The offset is added to the 80 percent, so 20 means that a shelf with a wanted item is taken
// whenever there is one, and -30 makes it an even chance. A shelf without any wanted item can come
// back even with canReturnNull, when the roll goes to the whole list; null also comes back when no
// shelf is for sale.
Shelf* ShelfManager::GetShelfToBuyItem(const std::vector<EItemType>& targetBuyItemList,
                                       int randomizeFindAnyShelfChanceOffset, bool canReturnNull) {
    const auto all = ForSale(Self().m_ShelfList);
    const auto preferred =
        Those(all, [&](Shelf& shelf) { return shelf.HasItemOnShelf() && shelf.HasItemTypeOnShelf(targetBuyItemList); });
    if (preferred.empty() && canReturnNull) return nullptr;
    return Favouring(preferred, all, kPreferredPercent + randomizeFindAnyShelfChanceOffset);
}

Shelf* ShelfManager::GetShelfWithItemType(EItemType itemType) {
    if (itemType == EItemType::None) return nullptr;
    return First(ForSale(Self().m_ShelfList), [&](Shelf& shelf) { return shelf.HasItemTypeOnShelf(itemType); });
}

Shelf* ShelfManager::GetShelfToRestockItem(EItemType itemType, bool ignoreNoneType) {
    return Any(GetShelfListToRestockItem(itemType, ignoreNoneType));
}

// The compartment found serves only as a yes or no here, so the caller has to ask the shelf for it
// again.
std::vector<Shelf*> ShelfManager::GetShelfListToRestockItem(EItemType itemType, bool ignoreNoneType) {
    return Those(ForSale(Self().m_ShelfList),
                 [&](Shelf& shelf) { return shelf.GetNonFullItemCompartment(itemType, ignoreNoneType); });
}

std::vector<WarehouseShelf*> ShelfManager::GetWarehouseShelfListToStoreItem(EItemType itemType, bool isBigBox,
                                                                            bool ignoreNoneType) {
    return Those(Valid(Self().m_WarehouseShelfList), [&](WarehouseShelf& rack) {
        return rack.GetNonFullItemCompartment(itemType, isBigBox, ignoreNoneType);
    });
}

CardShelf* ShelfManager::GetCardShelfToBuyCard() {
    const auto all = ForSale(Self().m_CardShelfList);
    return Favouring(Those(all, [](CardShelf& shelf) { return shelf.HasCardOnShelf(); }), all);
}

InteractablePlayTable* ShelfManager::GetPlayTableToPlay(bool findTableWithPlayerWaiting) {
    const auto isLooking = [&](InteractablePlayTable& table) {
        return table.IsLookingForPlayer(findTableWithPlayerWaiting);
    };
    // When a waiting player is asked for, this list and the preferred one are the same, so the
    // answer is such a table or null. Otherwise tables with a free seat booking and an empty queue
    // also qualify, but are second choice.
    const auto all = Those(Valid(Self().m_PlayTableList), [&](InteractablePlayTable& table) {
        return isLooking(table) ||
               (!findTableWithPlayerWaiting && table.HasEmptySeatBooking() && table.HasEmptyQueue());
    });
    return Favouring(Those(all, isLooking), all);
}

// Tries a short queue at the player's counter, then one at a worker's, then the shortest queue at
// any manned counter. With 2 waiting at the player's and 1 at a worker's, the worker's is taken;
// with 3 and 5, the one with 3.
Counter* ShelfManager::GetCashierCounter() {
    const auto all = Valid(Self().m_CashierCounterList);
    const auto quiet =
        Those(all, [](Counter& counter) { return counter.GetCurrentQueingCustomerCount() < kShortQueue; });
    if (Counter* counter = First(quiet, [](Counter& c) { return c.m_IsMannedByPlayer; })) return counter;
    if (Counter* counter = First(quiet, [](Counter& c) { return c.m_IsMannedByNPC; })) return counter;

    const auto manned = Those(all, [](Counter& counter) { return IsManned(counter); });
    if (manned.empty()) return Any(all);
    // Someone serves here, so a customer waits for a place in a queue rather than stand at a counter nobody mans.
    Counter* shortest = *std::ranges::min_element(manned, {}, &Counter::GetCurrentQueingCustomerCount);
    return shortest->GetCurrentQueingCustomerCount() < kHopelessQueue ? shortest : nullptr;
}

// A counter with a current worker is passed over even while neither manned flag is set.
Counter* ShelfManager::GetUnmannedCashierCounter() {
    return First(Valid(Self().m_CashierCounterList),
                 [](Counter& counter) { return !IsManned(counter) && !counter.m_CurrentWorker; });
}

InteractableTrashBin* ShelfManager::GetClosestTrashBin(Vec3 pos) {
    InteractableTrashBin* closest = nullptr;
    float bestDistance = kFarthestBin;
    for (InteractableTrashBin* bin : Valid(Self().m_TrashBinList)) {
        const float distance = Distance(pos, bin->GetNode().Position());
        // Of two bins equally far away the earlier in the list is kept.
        if (distance >= bestDistance) continue;
        closest = bin;
        bestDistance = distance;
    }
    return closest;
}
