#pragma once

#include "engine/core/Signal.h"
#include "game/ads/FirstInstance.h"

#include <string>

class AlderAdsManager;
class IAdsInterface;

/// Decides whether an advert may be shown, and who shows it: the preferred network, the other one, or a promotion.
class AddsCalling : public FirstInstance<AddsCalling> {
public:
    /// Of the rewarded advert in progress, or of an earlier one that was closed too soon.
    static inline std::function<void()> Reward;
    static inline Signal<bool> onGamePaused;
    static inline int callCount = 0;

    /// Calls at once, and again every `Delay` until `duration` has passed, both in real time.
    static Routine RunFunctionForDuration(std::function<void()> m_Function, float duration, float Delay);
    /// Lets time run again as the game wants it now: slowly under the pause menu, else at full speed.
    static void RestoreTimeScale();
    static bool IsInFirstScene();

    // Full-screen adverts.
    void ShowAds();
    /// Behind the loading prompt. With `ConsiderTime` the game stands still meanwhile.
    void ShowAdsWithADLoading(float time, bool ConsiderTime);
    /// Heeds neither the cool-down nor the gate.
    void ShowInAppsAdds();
    /// The reward is paid at once when no advert is ready.
    void ShowRewardedAds(std::function<void()> m_Reward = {});
    /// The gate. Asking counts as a request.
    bool CanShowInterstitialAd();
    void AssignAdNetwork();
    void InHouseAds();
    bool InhouseDisabled() const;
    void ClaimReward();

    // Banners and native adverts.
    void ShowBanner();
    void ShowBannerLeft();
    void ShowBannerRight();
    void HideBanner();
    void HideBannerWithID(bool IsBirch, const std::string& id);
    void ShowBannerToturial();
    void ShowInHouseBanner();
    void ShowNativeAd();
    void ShowNativeInhouseAd();
    void HideNativeBanner();
    void HideAllAds();

    // The advert on coming back to the game.
    void ShowGamePausedAppOpen();
    void ShowAppOpenAd();
    bool CanShowAppOpenAd() const;
    void RestrictAppOpen();
    /// For whatever takes the player out of the game: coming straight back brings no advert.
    void RestrictAppOpenOnClickedEvents();
    void AppOpenState(bool status) { CanShowAppOpen = status; }

    // The store.
    void ShowRating();
    void MoreGames();
    void OpenPrivacyPolicy(const std::string& url);
    void ShowNativeRating();
    void RateAtAppstore() {}
    void MoreGamesNative() {}
    void RateHere() {}
    void ImpressionData() {}

    /// A banner that fails is asked of the other network.
    bool ShowFailOverBanner = true;
    /// A native banner that fails makes way for a promotion.
    bool ShowFailOverNativeBanner = true;
    /// A screen that carries a native advert is open.
    bool CanShowNativeAd = false;
    bool isBannerHiddenFromAd = false;
    bool CanShowAppOpen = true;

private:
    void WhenPaused(bool isPaused) override;
    bool AdmitRequest();
    void InterstitialAds();
    void RewardedAds();
    bool ShowNetworkInterstitial();
    bool ShowNetworkRewarded();
    bool CanShowBanner() const;
    void ShowAlderOrBirchBanner(void (AlderAdsManager::*showAlders)());
    Routine AdIsLoadingAD(float time, bool ConsiderTime);
    Routine DelayedAppOpen();

    IAdsInterface* FirstAdNetwork = nullptr;
    IAdsInterface* SecondAdNetwork = nullptr;
    RoutineHandle m_AppOpen;
    RoutineHandle m_AppOpenReset;
};
