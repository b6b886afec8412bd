#pragma once

#include "engine/render/Sprite.h"
#include "game/persistence/ArtSlot.h"
#include "game/persistence/CardData.h"
#include "game/persistence/ContentEnums.h"

#include <string>
#include <vector>

/// What the price list and the graph show of one kind of goods or one card variant.
struct MarketListing {
    /// Goods that are secret until licensed get a question mark for their name and picture.
    static MarketListing OfItem(EItemType itemType);
    static MarketListing OfCard(int cardIndex, ECardExpansionType expansionType, bool isDestiny);

    /// 1 for a rise, -1 for a fall, 0 for half a cent or less.
    static int Trend(float change);
    float ChangeSinceYesterday() const;

    std::string name;
    const ArtSlot<Sprite>* icon = nullptr;  // for goods
    CardData card;                          // for a card
    float price = 0;
    /// Oldest first; the last one is today's.
    std::vector<float> pastPrices;
};

struct TrendColors {
    Color Of(int trend) const { return trend > 0 ? m_PositiveColor : trend < 0 ? m_NegativeColor : m_NeutralColor; }

    Color m_PositiveColor;
    Color m_NegativeColor;
    Color m_NeutralColor;
};
