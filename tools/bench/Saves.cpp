/*
 * Times saving and loading of player data that is filled in directly, with no session or scene
 * started. Default data is made first, then prices and shelves are put into it, and the save that
 * is written from it serves both loads.
 */
#include "engine/core/Random.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/CSaveLoad.h"
#include "game/persistence/CardFamilies.h"
#include "game/persistence/PriceHistory.h"
#include "tools/bench/Bench.h"

namespace {

constexpr double kBudgetMs = 250;
constexpr int kSlot = 1;

// More than a real game holds: the price moves in every place of every list, used by a card or not.
void FillPriceHistory() {
    for (int day = 0; day < PriceHistory::kDays; ++day) {
        // The change is added to the last one, so the percentages wander from day to day, while
        // the card prices below are drawn afresh.
        for (float& percent : CPlayerData::m_ItemPricePercentChangeList) percent += Random::Float(-5, 5);
        for (const CardFamily& family : CardFamilies()) {
            for (MarketPrice& market : family.markets) {
                market.generatedMarketPrice = Random::Float(0.1f, 2000);
                market.pricePercentChangeList += Random::Float(-5, 5);
            }
        }
        // Comes after the day's new prices, so that each update works on them.
        CPlayerData::UpdateItemPricePercentChange();
        CPlayerData::UpdatePastCardPricePercentChange();
    }
}

void FillShopFloor() {
    CPlayerData::m_ShelfSaveDataList.resize(60);
    for (ShelfSaveData& shelf : CPlayerData::m_ShelfSaveDataList)
        shelf.itemTypeAmountList.assign(8, {EItemType::BasicCardPack, 32});
    CPlayerData::m_PackageBoxItemSaveDataList.resize(200);
}

bool Load() { return CSaveLoad::Load(kSlot) && CSaveLoad::m_SavedGame->ApplyToPlayerData(); }

}  // namespace

void MeasureSaves(Bench& bench) {
    CPlayerData::CreateDefaultData();
    FillPriceHistory();
    FillShopFloor();
    bench.Time("save, 30 days of prices", kBudgetMs, [] { return CGameData::instance.SaveGameData(kSlot); });
    bench.Time("load, 30 days of prices", kBudgetMs, Load);
    // With this file gone, the last load has to use the other copy.
    std::filesystem::remove(CSaveLoad::SlotPath(kSlot));
    bench.Time("load from the JSON copy", kBudgetMs, Load);
}
