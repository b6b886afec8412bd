#pragma once

#include "engine/platform/AdNetwork.h"
#include "game/ads/FirstInstance.h"
#include "game/ads/networks/IAdsInterface.h"

/// The second advert network: full-screen adverts and one banner. It has no units; its app key names every advert.
class BirchAdsManager : public FirstInstance<BirchAdsManager>, public IAdsInterface {
public:
    bool IsInterstitialLoaded() const override;
    void ShowInterstitial() override;
    bool IsRewardedLoaded() const override;
    void ShowRewarded() override;
    void LoadAds();

    void ShowBanner();
    void HideBanner();
    void InvokeBannerAgain();
    /// Its banner does not survive a full-screen advert or a click.
    void RepairTheBirchBanner();
    void RepairNowBirchBanner() {}

    void OnAplicationPaused(bool isPaused);
    void Validate_Birch() { m_Network->ValidateIntegration(); }
    void ClearMemory();

    Ref<AdNetwork> m_Network;
    bool isBirchBannerLoaded = false;

private:
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;
    Routine Initialise();
    Routine Reload();

    void OnEvent(const AdEvent& event);
    void OnFullScreenEvent(const AdEvent& event);
    void OnBannerEvent(AdEventKind kind);
    void OnBannerLoaded();

    RoutineHandle m_Reloading;
};
