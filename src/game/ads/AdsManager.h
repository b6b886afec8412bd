#pragma once

#include <string_view>

// What the screens call for adverts and analytics. Nothing that goes wrong behind it reaches the caller.
// PENDING(AdsManager): forward to the advert dispatcher and the analytics service.
class AdsManager {
public:
    static void Interstitial_Ad() {}
    static void Analytics(std::string_view /*text*/) {}
};
