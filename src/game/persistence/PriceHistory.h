#pragma once

#include "engine/core/Lists.h"
#include "engine/core/Math.h"

#include <vector>

// The rules that the markets of goods and of cards share.
namespace PriceHistory {

constexpr float kLowestPercent = -80;
constexpr float kHighestPercent = 200;
constexpr int kDays = 30;

inline void AddPercent(float& today, float change) { today = Clamp(today + change, kLowestPercent, kHighestPercent); }

inline void RecordDay(std::vector<float>& history, float today) {
    history.push_back(today);
    if (Count(history) > kDays) history.erase(history.begin(), history.end() - kDays);
}

}  // namespace PriceHistory
