/*
 * Shows the tills and the day's figures as JSON. `Counters` walks the shelf manager's list and
 * describes each counter along with the customer it is serving; `DayReport` pairs the saved field
 * names with the field values. Both pass their figures through `Figure`, which picks the treatment
 * by type.
 */
#include "tools/drive/CheckoutState.h"

#include "engine/core/Strings.h"
#include "game/cards/InteractableCard3d.h"
#include "game/npc/Customer.h"
#include "game/persistence/CPlayerData.h"
#include "game/shop/InteractableCashierCounter.h"
#include "game/shop/InteractableCustomerCash.h"
#include "game/shop/InteractableScanItem.h"
#include "game/shop/Item.h"
#include "game/shop/ShelfManager.h"
#include "tools/drive/Lookup.h"

namespace {

// The overloads keep counts whole and round money to cents, so 2.3499999 reads as 2.35.
int Figure(int count) { return count; }
double Figure(float amount) { return Round(amount * 100.0) / 100; }

// Gives node ids, the items before the cards, and an empty list when nobody is being served.
Json Unscanned(const Customer* customer) {
    Json ids = Json::array();
    if (!customer) return ids;
    for (const Item* item : customer->m_ItemInBagList) {
        // The scan part holds the state, but the id is that of the item's own node.
        if (item->m_InteractableScanItem->IsNotScanned()) ids.push_back(item->GetNode().Id());
    }
    for (const InteractableCard3d* card : customer->m_CardInBagList) {
        if (card->IsNotScanned()) ids.push_back(card->GetNode().Id());
    }
    return ids;
}

Json Describe(const InteractableCashierCounter& counter) {
    const Customer* customer = counter.m_CurrentCustomer;
    Json queue = Json::array();
    for (const Customer* waiting : counter.m_CustomerListInQueue)
        queue.push_back(ToJson(waiting->GetNode().Position()));
    // The player comes first if both manning flags are set. `payment` is null without a customer;
    // with one it is the id of the cash node, whatever stage the checkout has reached.
    return {{"id", counter.GetNode().Id()},
            {"state", EnumName(counter.m_CashierCounterState)},
            {"cashier", counter.m_IsMannedByPlayer ? "player"
                        : counter.m_IsMannedByNPC  ? "worker"
                                                   : "none"},
            {"queue", queue},
            {"unscanned", Unscanned(customer)},
            {"payment", customer ? Json(customer->m_CustomerCash->GetNode().Id()) : Json()},
            {"byCard", counter.m_IsUsingCard},
            {"total", Figure(counter.m_TotalScannedItemCost)},
            {"paid", Figure(counter.m_CustomerPaidAmount)},
            {"change", Figure(counter.m_CurrentMoneyChangeValue)}};
}

}  // namespace

Json DayReport() {
    Json report;
    // Names and values are matched by position alone: the name list must follow the order in which
    // `VisitFields` passes the fields, and must not be shorter, or the iterator would run past its
    // end.
    const std::vector<std::string_view> names = Split(GameReportDataCollect::kFieldNames, ',');
    CPlayerData::m_GameReportDataCollect.VisitFields([&](auto... values) {
        // The comma fold runs from left to right, so each value takes the next name.
        auto name = names.begin();
        ((report[std::string(Trim(*name++))] = Figure(values)), ...);
    });
    return report;
}

Json Counters() {
    Json counters = Json::array();
    if (!ShelfManager::Find()) return counters;
    for (const InteractableCashierCounter* counter : ShelfManager::Find()->m_CashierCounterList) {
        counters.push_back(Describe(*counter));
    }
    return counters;
}
