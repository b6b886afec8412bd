#pragma once

#include "engine/scene/Component.h"

#include <string_view>

// Places that the advert kit keeps for services that the game does not use. None of them does anything.

class Ad_Utility {
public:
    static void ShowAds() {}
    static void DoAnalytics(std::string_view) {}
    static void ShowRewardedAds() {}
    static void ShowRating() {}
    static void MoreGames() {}
};

class AttributionAnalytics : public Component {};
class AdsMenuItem : public Component {};
class GDPRScript : public Component {};
class SymbolHandler {};

namespace AdKit {
class AdsSafeArea : public Component {};
}  // namespace AdKit
