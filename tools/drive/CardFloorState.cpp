/*
 * Describes the card shelves, the play tables and the day's event as JSON. Shelves and tables
 * start from the entry that `PieceState` gives any piece of furniture, and add their own members
 * to it. Without a shelf manager both lists come back empty rather than null.
 */
#include "tools/drive/CardFloorState.h"

#include "game/cards/CardShelf.h"
#include "game/cards/InteractableCardCompartment.h"
#include "game/cards/InteractablePlayTable.h"
#include "game/management/PriceChangeManager.h"
#include "game/persistence/CPlayerData.h"
#include "game/shop/ShelfManager.h"
#include "tools/drive/ShopState.h"

namespace {

// Widens to double before rounding, so that a float such as 1.10000002 is shown as 1.1.
double Dollars(float amount) { return std::round(amount * 100.0) / 100; }

// An empty slot yields null and still takes its place in the list, so positions match the
// compartments.
Json Card(const std::optional<CardData>& card) {
    if (!card) return {};
    return {{"monster", EnumName(card->monsterType)},
            {"price", Dollars(CPlayerData::GetCardPrice(*card))},
            {"market", Dollars(CPlayerData::GetCardMarketPrice(*card))}};
}

}  // namespace

Json CardShelvesState() {
    Json all = Json::array();
    if (!ShelfManager::Find()) return all;
    for (const CardShelf* shelf : ShelfManager::Find()->m_CardShelfList) {
        // `cards` refers into the entry just added, so it must not be used after the next one is
        // appended. It starts as null and becomes a list with the first slot.
        Json& cards = all.emplace_back(PieceState(*shelf))["cards"];
        for (const auto& slot : shelf->GetCardCompartmentList()) cards.push_back(Card(slot->GetShownCard()));
    }
    return all;
}

Json TablesState() {
    Json all = Json::array();
    if (!ShelfManager::Find()) return all;
    for (const InteractablePlayTable* table : ShelfManager::Find()->m_PlayTableList) {
        Json& entry = all.emplace_back(PieceState(*table));
        entry["players"] = table->GetCurrentPlayerCount();
        entry["playing"] = table->GetHasStartPlay();
        entry["time"] = table->GetCurrentPlayTime();
        entry["length"] = table->GetCurrentPlayTimeMax();
        // `fees` comes into being with the first fee; a table without any has no such member.
        for (const float fee : table->GetPlayTableFee()) entry["fees"].push_back(Dollars(fee));
    }
    return all;
}

Json EventState() {
    const EGameEventFormat format = CPlayerData::m_GameEventFormat;
    // Both fees belong to today's format, not to the pending one.
    return {{"format", EnumName(format)},
            {"pending", EnumName(CPlayerData::m_PendingGameEventFormat)},
            {"fee", Dollars(PriceChangeManager::GetGameEventPrice(format))},
            {"marketFee", Dollars(PriceChangeManager::GetGameEventMarketPrice(format))}};
}
