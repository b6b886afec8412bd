/*
 * Draws the random base costs and market prices of goods and cards and stores them in the player
 * data. A stored price of 0 means not drawn yet, so Init fills the gaps and leaves a running
 * game's prices alone. Goods come first, then the cards of each expansion. The two flags in the
 * player data make the first price change of each kind follow once, after its prices exist.
 */
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "game/management/RestockManager.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"

#include <array>

namespace {

constexpr float kPacksPerBox = 8;

// A random number from low to high, times factor. A plain Base card draws 0.1 to 1.2 times 0.2, so
// 0.02 to 0.24.
struct PriceDraw {
    float low, high, factor;
};

// By border, from Base to FullArt.
constexpr std::array<PriceDraw, 6> kPlainDraws{
    {{0.1f, 1.2f, 0.2f}, {0.2f, 1.2f, 1}, {0.3f, 1.2f, 2.5f}, {0.4f, 1.2f, 5}, {0.5f, 1.3f, 15}, {0.6f, 1.4f, 50}}};
// Same order of borders as above, since one index serves both tables. The last entry gives 975 to
// 2100.
constexpr std::array<PriceDraw, 6> kFoilDraws{
    {{0.2f, 1.2f, 5}, {0.3f, 1.2f, 10}, {0.4f, 1.2f, 30}, {0.5f, 1.2f, 100}, {0.6f, 1.3f, 500}, {0.65f, 1.4f, 1500}}};

struct RarityPremium {
    float base;           // raises the border's draw
    Vec2 fineBorder;      // the range of a factor for Gold and finer borders
    PriceDraw perBorder;  // added once for each step of the border
};

// Rarities without a case get no premium at all, and DrawCardPrice then skips each step that
// depends on one.
std::optional<RarityPremium> PremiumOf(ERarity rarity) {
    switch (rarity) {
        case ERarity::Rare: return RarityPremium{0.1f, {1, 1.25f}, {0.5f, 1.5f, 0.1f}};
        case ERarity::Epic: return RarityPremium{0.2f, {1.25f, 1.5f}, {0.7f, 1.3f, 0.3f}};
        case ERarity::Legendary: return RarityPremium{0.5f, {1.5f, 2}, {0.9f, 1.1f, 0.5f}};
        default: return std::nullopt;
    }
}

// The base moves both ends of the range before the factor applies, so it weighs more on fine
// borders. An Epic plain FullArt card draws 0.8 to 1.6 times 50, so 40 to 80.
float Draw(PriceDraw draw, float base = 0) { return Random::Float(base + draw.low, base + draw.high) * draw.factor; }

float DrawCardPrice(const CardData& card) {
    const MonsterData* monster = InventoryBase::GetMonsterData(card.monsterType);
    const std::optional<RarityPremium> premium = monster ? PremiumOf(monster->Rarity) : std::nullopt;
    const ECardBorderType border = card.GetCardBorderType();

    float price = Draw((card.isFoil ? kFoilDraws : kPlainDraws).at(int(border)), premium ? premium->base : 0);
    // Relies on the borders being declared from plain to fine, as do the table index and the step
    // count below.
    if (premium && border >= ECardBorderType::Gold)
        price *= Random::Float(premium->fineBorder.x, premium->fineBorder.y);
    if (card.expansionType == ECardExpansionType::Destiny) price *= Random::Float(1.2f, 1.5f);
    if (card.expansionType == ECardExpansionType::Ghost) price *= Random::Float(2.8f, 3.2f);
    // Added after the factors, so the expansion does not multiply it. One draw is used for all
    // steps: a Legendary card whose border has the value 2 gets 3 times 0.45 to 0.55, so 1.35 to
    // 1.65.
    if (premium) price += float(int(border) + 1) * Draw(premium->perBorder);
    return price;
}

void GenerateCardPrices(ECardExpansionType expansion, bool isDestiny) {
    // The index runs over each shown monster and each of its card variants.
    const int variants = Count(InventoryBase::GetShownMonsterList(expansion)) *
                         CPlayerData::GetCardAmountPerMonsterType(expansion, true);
    for (int index = 0; index < variants; ++index) {
        // Not the day's price: that of a cheap card can round to 0.
        if (CPlayerData::GetCardGeneratedMarketPrice(index, expansion, isDestiny) != 0) continue;
        CPlayerData::SetCardGeneratedMarketPrice(index, expansion, isDestiny,
                                                 DrawCardPrice(CPlayerData::GetCardData(index, expansion, isDestiny)));
    }
}

void GenerateItemPrices(int index, const ItemData& item) {
    // The draw starts below 1 but is clamped, so a quarter of its range gives exactly the base
    // cost and none goes under it.
    float cost = item.baseCost * Clamp(Random::Float(0.9f, 1.3f), 1, 1.3f);
    float marketBase = cost;
    if (const EItemType pack = item.boxFollowItemPrice; pack != EItemType::None) {
        // Replaces the cost drawn above. A pack at 2.00 makes a box of 16.00 to 18.40. The pack's
        // own price must already be drawn, so the pack has to stand before its box in the item
        // list.
        cost = RestockManager::GetItemCost(pack) * kPacksPerBox * Clamp(Random::Float(0.9f, 1.2f), 1, 1.15f);
        // The market price builds on the pack's market price and not on the box's cost.
        marketBase = RestockManager::GetItemMarketPrice(pack) * kPacksPerBox;
    }
    // A lowest mark-up of 0 means that the item sets none. The default then takes goods with a
    // cost of 10 to a market price of 15 to 30.
    const Vec2 markUp =
        item.marketPriceMinPercent == 0 ? Vec2(1.5f, 3) : Vec2(item.marketPriceMinPercent, item.marketPriceMaxPercent);
    CPlayerData::m_GeneratedCostPriceList.at(index) = cost;
    CPlayerData::m_GeneratedMarketPriceList.at(index) = marketBase * Random::Float(markUp.x, markUp.y);
}

}  // namespace

float RestockManager::GetItemCost(EItemType itemType) { return CPlayerData::GetItemCost(itemType); }
float RestockManager::GetItemMarketPrice(EItemType itemType) { return CPlayerData::GetItemMarketPrice(itemType); }

float RestockManager::GetItemMarketPriceCustomPercent(EItemType itemType, float percent) {
    return CPlayerData::GetItemMarketPriceCustomPercent(itemType, percent);
}

void RestockManager::Init() {
    const std::vector<ItemData>& items = InventoryBase::Stock().m_ItemDataList;
    for (int index = 0; index < Count(items); ++index) {
        // Tested for each item and not once for the game, so an item whose price is still 0 gets
        // one without redrawing the others. The price list needs an entry for each item, or at()
        // throws.
        if (CPlayerData::m_GeneratedCostPriceList.at(index) == 0) GenerateItemPrices(index, items[index]);
    }
    if (!std::exchange(CPlayerData::m_IsItemPriceGenerated, true)) CPlayerData::UpdateItemPricePercentChange();

    using enum ECardExpansionType;
    for (const ECardExpansionType expansion : {Dedazive, Destiny, Ghost, ZededevOZU, Ruduvev, RazAve})
        GenerateCardMarketPrice(expansion);
    if (!std::exchange(CPlayerData::m_IsCardPriceGenerated, true)) CPlayerData::UpdatePastCardPricePercentChange();
}

void RestockManager::GenerateCardMarketPrice(ECardExpansionType expansion) {
    GenerateCardPrices(expansion, false);
    // Ghost cards have two sets of prices, told apart by the isDestiny flag.
    if (expansion == ECardExpansionType::Ghost) GenerateCardPrices(expansion, true);
}
