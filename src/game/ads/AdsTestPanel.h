#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/UiFwd.h"

/// For developers: a button for every way to an advert, and the state of the remote configuration.
class AdsTestPanel : public Component {
public:
    // Through the dispatcher.
    void ShowBanner();
    void HideBanner();
    void Toggle_Banner_Type();
    void ShowInterstitial();
    void AdIsLoadingAd();
    void ShowRewarded();
    void ReteUs();
    void NativeRating();
    void MoreGames();
    void ShowNative();
    void NativeAdsController();
    void HideNative();
    void ShowAppOpen();

    // The promotions.
    void ShowInhouseAd();
    void ShowInhouseBanner();
    void ShowInhouseAppOpen();
    void ShowInhouseNative();
    void HideInhouse();

    // One network alone: a banner that fails is not handed to the other.
    void Alder_ShowBanner();
    void Alder_HideBanner();
    void Alder_LoadAds();
    void Alder_ShowInterstitial();
    void Alder_ShowRewarded();
    void AlderOpenDebugger();
    void Birch_ShowBanner();
    void Birch_HideBanner();
    void Birch_LoadAds();
    void Birch_ShowInterstitial();
    void Birch_ShowRewarded();

    void Show_AddIds();
    void LoadTestScene() {}
    void LoadTestScene1() {}

    Ref<Label> JsonStatusText;
    Ref<Image> IdsMatchStatusText;
    Template<Label> m_RowTemplate;
    Ref<Node> AddIdsPanel;
    Ref<ScrollList> IdsScrollview;
    Ref<Button> m_BannerTypeButton;
    /// Carries the component that it switches.
    Ref<Button> m_NativeAdsButton;

private:
    void WhenStarted() override;
    Routine ShowStatus();
    void WriteSwitches();
};
