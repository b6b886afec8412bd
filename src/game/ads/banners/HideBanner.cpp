/*
 * Keeps the banner hidden while its screen is enabled, and asks for it again afterwards.
 */
#include "game/ads/banners/HideBanner.h"

#include "game/ads/AddsCalling.h"
#include "game/ads/Quietly.h"
#include "game/ads/banners/NativeAdsManager.h"

namespace {

// Long enough to catch a banner that was still loading.
constexpr float kSecondsOfHiding = 5;
// Over five seconds this makes roughly ten more attempts after the immediate one.
constexpr float kSecondsBetween = 0.5f;

}  // namespace

void HideBanner::WhenEnabled() {
    Quietly([] { NativeAdsManager::Instance->CanShowBanner = false; });
    StopHiding();
    const auto hide = [] { Quietly([] { AddsCalling::Instance->HideBanner(); }); };
    m_Coroutine = StartRoutine(AddsCalling::RunFunctionForDuration(hide, kSecondsOfHiding, kSecondsBetween));
}

void HideBanner::WhenDisabled() {
    // Must come first, or a repeat still running would hide the banner requested below.
    StopHiding();
    Quietly([] {
        NativeAdsManager::Instance->CanShowBanner = true;
        AddsCalling::Instance->ShowBanner();
    });
}
