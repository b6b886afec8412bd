#pragma once

#include "game/persistence/CPlayerData.h"

#include <array>

// The four lists of CPlayerData that keep the cards of one expansion, or of one half of Ghost.
struct CardFamily {
    ECardExpansionType expansion;
    bool isBlackGhost;
    std::vector<int>& counts;
    std::vector<bool>& collected;
    std::vector<float>& setPrices;
    std::vector<MarketPrice>& markets;
};

const std::array<CardFamily, 7>& CardFamilies();
