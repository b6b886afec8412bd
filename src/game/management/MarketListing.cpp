/*
 * Gathers the name, picture, current price and price history of goods or a card from the inventory
 * tables and the player's data into one value. The history is kept as percentages, which the two
 * factories turn into prices in the same order. ChangeSinceYesterday then compares the price with
 * the last entry but one, and Trend reduces such a difference to a sign.
 */
#include "game/management/MarketListing.h"

#include "engine/platform/Locale.h"

#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"
#include "game/persistence/ListLookup.h"

namespace {

constexpr float kHalfCent = 0.005f;

// Goods without the hide flag are never secret. For flagged goods an index of 0 or less counts as
// locked, without asking for a licence.
bool IsSecret(EItemType itemType) {
    if (!InventoryBase::GetItemData(itemType).isHideItemUntilUnlocked) return false;
    const int line = InventoryBase::GetRestockDataIndex(itemType);
    return line <= 0 || !CPlayerData::GetIsItemLicenseUnlocked(line);
}

}  // namespace

MarketListing MarketListing::OfItem(EItemType itemType) {
    const ItemData& item = InventoryBase::GetItemData(itemType);
    const bool isSecret = IsSecret(itemType);
    MarketListing listing;
    listing.name = isSecret ? "???" : item.GetName();
    listing.icon = isSecret ? &InventoryBase::Texts().m_QuestionMarkImage : &item.icon;
    listing.price = CPlayerData::GetItemMarketPrice(itemType);
    for (const float percent : EntryOrEmpty(CPlayerData::m_ItemPricePercentPastChangeList, itemType).floatDataList) {
        listing.pastPrices.push_back(CPlayerData::GetItemMarketPriceCustomPercent(itemType, percent));
    }
    return listing;
}

MarketListing MarketListing::OfCard(int cardIndex, ECardExpansionType expansionType, bool isDestiny) {
    MarketListing listing;
    listing.card = CPlayerData::GetCardData(cardIndex, expansionType, isDestiny);
    const MonsterData* monster = InventoryBase::GetMonsterData(listing.card.monsterType);
    const std::vector<float>* history = CPlayerData::GetPastCardPricePercentChange(cardIndex, expansionType, isDestiny);
    // Without a monster or a history the listing carries the card alone: the name stays empty, the
    // price 0 and the history without entries.
    if (!monster || !history) return listing;

    listing.name = monster->GetName() + " - " + CPlayerData::GetFullCardTypeName(listing.card);
    // A ghost comes white and black, alike in all else, so the list says which.
    if (expansionType == ECardExpansionType::Ghost)
        listing.name += fmt::format(" ({})", Tr(isDestiny ? "Black" : "White"));
    listing.price = CPlayerData::GetCardMarketPrice(listing.card);
    for (const float percent : *history) {
        listing.pastPrices.push_back(
            CPlayerData::GetCardMarketPriceCustomPercent(cardIndex, expansionType, isDestiny, percent));
    }
    return listing;
}

// A change of 0.75 gives 1, one of -0.75 gives -1, and one of 0.004 gives 0.
int MarketListing::Trend(float change) { return change > kHalfCent ? 1 : change < -kHalfCent ? -1 : 0; }

// With a price of 5.25 and a history ending in 4.50 and 5.25 this gives 0.75. A history of one
// entry has no yesterday and gives 0.
float MarketListing::ChangeSinceYesterday() const {
    return pastPrices.size() > 1 ? price - pastPrices[pastPrices.size() - 2] : 0;
}
