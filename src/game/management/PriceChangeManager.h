#pragma once

#include "game/frame/CSingleton.h"
#include "game/persistence/ContentEnums.h"

// PENDING(PriceChangeManager): only the fees that customers ask for, and play is free.
class PriceChangeManager : public CSingleton<PriceChangeManager> {
public:
    static float GetGameEventPrice(EGameEventFormat /*format*/, bool /*preventZero*/ = false) { return 0; }
    static float GetGameEventMarketPrice(EGameEventFormat /*format*/) { return 0; }
};
