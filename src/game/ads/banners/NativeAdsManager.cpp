/*
 * Polls two flags on update and hides an in-house promotion that appears while its flag is up;
 * Reset lowers both after five seconds.
 */
#include "game/ads/banners/NativeAdsManager.h"

#include "engine/scene/Node.h"
#include "game/ads/Adds.h"
#include "game/ads/promos/IH_AdsManager.h"

namespace {

constexpr float kSecondsOfChecking = 5;

}  // namespace

void NativeAdsManager::Reset() {
    // Without the stop, a screen closed at second 0 and another at second 4 would lose the checks
    // at 5 instead of 9.
    co.Stop();
    co = StartRoutine(EndChecks());
}

Routine NativeAdsManager::EndChecks() {
    co_await RealSeconds(kSecondsOfChecking);
    CheckBanner = CheckNative = false;
}

void NativeAdsManager::Update() {
    CrossPromoController* banner = IH_AdsManager::Instance->SmartBanner;
    if (CheckBanner && Adds::Instance->Banner == BannerType::None && banner &&
        banner->PromoWindow->IsActiveInHierarchy()) {
        banner->HideInhouseAd();
        CheckBanner = false;
    }
    CrossPromoController* native = IH_AdsManager::Instance->Native;
    // A promotion counts as soon as its window is active or IsShowing is set. One catch ends the
    // check.
    if (CheckNative && native && (native->PromoWindow->IsActiveInHierarchy() || native->IsShowing)) {
        native->HideInhouseAd();
        CheckNative = false;
    }
}
