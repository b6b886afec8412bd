#pragma once

#include "tools/make-save/SaveKit.h"

/// Cards, their furniture and the play tables, for test saves.
namespace save {

/// By its index in the set's lists: twelve variants for each monster, the plain one first.
CardData Card(int index, ECardExpansionType set = ECardExpansionType::Dedazive);

/// `cards` is by slot, from the lowest row up and from left to right. They are priced at the market.
CardShelfSaveData& AddCardShelf(EObjectType type, plan::Spot spot, std::vector<std::optional<CardData>> cards = {});
/// Fills every slot with a card of the set that is drawn at random.
CardShelfSaveData& AddFullCardShelf(EObjectType type, plan::Spot spot,
                                    ECardExpansionType set = ECardExpansionType::Dedazive);

/// Its chairs stand along its own x; it needs 2 m by 2.4 m with the room to reach them.
PlayTableSaveData& AddPlayTable(plan::Spot spot);
/// Seats two customers, who have just begun. Call `OpenShop` too, since a new day clears the tables.
void StartGame(PlayTableSaveData& table, float seconds, float fee);

}  // namespace save
