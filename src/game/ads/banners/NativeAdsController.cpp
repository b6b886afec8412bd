/*
 * Shows the native advert while its screen is enabled and hides it when the screen is disabled.
 * Both directions change flags shared with AlderAdsManager and NativeAdsManager, and do nothing
 * while adverts are off.
 */
#include "game/ads/banners/NativeAdsController.h"

#include "game/ads/Adds.h"
#include "game/ads/AddsCalling.h"
#include "game/ads/Quietly.h"
#include "game/ads/banners/NativeAdsManager.h"
#include "game/ads/networks/AlderAdsManager.h"
#include "game/ads/promos/IH_AdsManager.h"

void NativeAdsController::WhenEnabled() {
    if (!Adds::AreOn()) return;
    AddsCalling::Instance->CanShowNativeAd = true;
    NativeAdsManager::Instance->CheckBanner = NativeAdsManager::Instance->CheckNative = false;
    AlderAdsManager::Instance->ShowNativeBanner();
    if (Adds::Instance->Banner == BannerType::None) IH_AdsManager::ShowInHouseAd(IH_AdsManager::Instance->SmartBanner);
}

// When the game closes, the kit may have gone first.
void NativeAdsController::WhenDisabled() {
    Quietly([this] { DisableNativeAds(); });
}

void NativeAdsController::DisableNativeAds() {
    if (!Adds::AreOn()) return;
    // Once this is false, a native banner that finishes loading late is hidden again by
    // AlderAdsManager.
    AddsCalling::Instance->CanShowNativeAd = false;
    NativeAdsManager::Instance->CheckBanner = NativeAdsManager::Instance->CheckNative = true;
    AddsCalling::Instance->HideNativeBanner();
    if (Adds::Instance->Banner == BannerType::None) IH_AdsManager::HideInHouseAd(IH_AdsManager::Instance->SmartBanner);
    // The checks raised above must end again; Reset starts the countdown that lowers them.
    NativeAdsManager::Instance->Reset();
}
