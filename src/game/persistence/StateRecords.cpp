/*
 * Applies a percentage to a generated price and rounds to hundredths: 2.50 at 10 percent gives
 * 2.75.
 */
#include "game/persistence/StateRecords.h"

#include "engine/core/Math.h"

float MarketPrice::GetMarketPriceCustomPercent(float percent) const {
    return Round(generatedMarketPrice * (1 + percent / 100) * 100) / 100;
}
