#pragma once

#include "engine/platform/AdNetwork.h"
#include "game/ads/FirstInstance.h"
#include "game/ads/networks/IAdsInterface.h"

/// The first advert network: full-screen adverts, one banner or a pair, and the native banner.
class AlderAdsManager : public FirstInstance<AlderAdsManager>, public IAdsInterface {
public:
    bool IsInterstitialLoaded() const override;
    void ShowInterstitial() override;
    bool IsRewardedLoaded() const override;
    void ShowRewarded() override;
    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadAds();

    void ShowBanner();
    void CreateLeftBanner();
    void CreateRightBanner();
    void HideBanner();
    void HideBanner(const std::string& Id);
    void UpdateBannerPos() {}
    /// Notes that this half of a pair has loaded.
    void IsBothBannerLoaded(const std::string& adUnitId);
    /// Notes that this half has failed, and tells whether both have.
    bool IsBothBannerNotLoaded(const std::string& adUnitId);

    void ShowNativeBanner();
    void HideNativeBanner();

    void OpenDebugger() { m_Network->OpenDebugger(); }
    void Logger(std::string_view str) const;
    void ClearMemory();
    void AlderBannerHelper();

    Ref<AdNetwork> m_Network;
    bool ShowDebug = false;
    bool IsNativeBannerLoaded = false;
    bool IsNativeBannerShowing = false;

private:
    void WhenStarted() override;
    Routine Initialise();
    Routine Reload();
    void CreateBanner(const std::string& unit, AdPosition position);
    void ChooseHybridLayout();
    void NoteBanner(const std::string& adUnitId, bool isLoaded);

    void OnEvent(const AdEvent& event);
    void OnLoaded(const AdEvent& event);
    void OnBannerLoaded(const std::string& adUnitId);
    void OnBannerFailed(const std::string& adUnitId);
    void OnNativeBannerLoaded();
    void OnNativeBannerFailed();

    RoutineHandle m_Initialising;
    RoutineHandle m_Reloading;
    bool FirstBanner = true;
    bool SecondBanner = true;
};
