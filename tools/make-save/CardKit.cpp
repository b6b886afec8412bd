/*
 * Appends card displays and play tables to the save lists in `CPlayerData`. Card displays are
 * priced as they are added, and the full variant draws its own cards before handing over to the
 * general one.
 */
#include "tools/make-save/CardKit.h"

#include "art/furniture/CardDisplays.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "game/frame/GameInstance.h"
#include "game/persistence/InventoryBase.h"

namespace save {

CardData Card(int index, ECardExpansionType set) { return CPlayerData::GetCardData(index, set, false); }

CardShelfSaveData& AddCardShelf(EObjectType type, plan::Spot spot, std::vector<std::optional<CardData>> cards) {
    for (const std::optional<CardData>& card : cards) {
        // An empty slot has no card to price. The price belongs to the card rather than the slot.
        if (card) CPlayerData::SetCardPrice(*card, GameInstance::RoundMoney(CPlayerData::GetCardMarketPrice(*card)));
    }
    return CPlayerData::m_CardShelfSaveDataList.emplace_back(CardShelfSaveData{Pose(type, spot), std::move(cards)});
}

CardShelfSaveData& AddFullCardShelf(EObjectType type, plan::Spot spot, ECardExpansionType set) {
    const int variants = Count(InventoryBase::GetShownMonsterList(set)) * CPlayerData::GetCardAmountPerMonsterType(set);
    // One entry for each place in the design. The draws are independent, so a card can appear in
    // two slots.
    std::vector<std::optional<CardData>> cards(art::CardDisplayDesign(type).places.size());
    for (std::optional<CardData>& card : cards) card = Card(Random::Int(0, variants), set);
    return AddCardShelf(type, spot, std::move(cards));
}

PlayTableSaveData& AddPlayTable(plan::Spot spot) {
    PlayTableSaveData& table = CPlayerData::m_PlayTableSaveDataList.emplace_back();
    // Assigning through the base sets the shared pose and leaves the table's own fields at their
    // defaults.
    static_cast<FurniturePose&>(table) = Pose(EObjectType::PlayTable, spot);
    return table;
}

void StartGame(PlayTableSaveData& table, float seconds, float fee) {
    table.hasStartPlay = true;
    table.isSeatOccupied = {true, true};
    table.currentPlayerCount = 2;
    table.currentPlayTimeMax = seconds;
    table.playTableFee = {fee, fee};
}

}  // namespace save
