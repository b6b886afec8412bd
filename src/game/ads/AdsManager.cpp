/*
 * Forwards the screens' requests to the AddsCalling and AdAnalytics instances. What goes through
 * Quietly costs only that call when an ordinary exception is thrown, while a FatalError still
 * passes through.
 */
#include "game/ads/AdsManager.h"

#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "game/ads/AdAnalytics.h"
#include "game/ads/AddsCalling.h"
#include "game/ads/Quietly.h"

void AdsManager::Interstitial_Ad() {
    Quietly([] { AddsCalling::Instance->ShowAds(); });
}

void AdsManager::Interstitial_Ad_WithAdLoading(float time, bool ConsiderTime) {
    Quietly([&] { AddsCalling::Instance->ShowAdsWithADLoading(time, ConsiderTime); });
}

void AdsManager::Rewarded_Ad(std::function<void()> m_Reward) {
    // Capturing by reference is enough, because Quietly runs the work before it returns.
    Quietly([&] { AddsCalling::Instance->ShowRewardedAds(std::move(m_Reward)); });
}

void AdsManager::Analytics(std::string_view text) {
    Quietly([&] { AdAnalytics::Instance->LogScreen(text); });
}

void AdsManager::Rate_Us() {
    Quietly([] { AddsCalling::Instance->ShowRating(); });
}

void AdsManager::ShowNativeRating(bool hasProbility) {
    if (!hasProbility || ProbabilityCheck(0.5f)) Quietly([] { AddsCalling::Instance->ShowNativeRating(); });
}

// For a draw from 0 up to but not including 1, a val of 0 never passes, 0.5 passes half of the
// time and 1 always does.
bool AdsManager::ProbabilityCheck(float val) { return Random::Float() < val; }

void AdsManager::Privacy_Policy(const std::string& link) { AddsCalling::Instance->OpenPrivacyPolicy(link); }

void AdsManager::MoreGames() {
    Quietly([] { AddsCalling::Instance->MoreGames(); });
}

void AdsManager::RestrictAppOpen() {
    Quietly([] { AddsCalling::Instance->RestrictAppOpenOnClickedEvents(); });
}

void AdsManager::Unload_Resources() { Device::ReleaseUnusedMemory(); }
