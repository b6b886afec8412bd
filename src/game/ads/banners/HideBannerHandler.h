#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiFwd.h"
#include "game/ads/FirstInstance.h"

#include <string>
#include <vector>

/// One hide button over one banner.
struct BannerPrompts {
    /// Empty for the second network's banner.
    std::string bannerId;
    bool IsSet = false;
    bool IsBirchBanner = false;
    Ref<Widget> BtnContainer;
};

/// Lets the player put a banner away for a minute, at the price of a full-screen advert. A tutorial comes first.
class HideBannerHandler : public FirstInstance<HideBannerHandler> {
public:
    /// The containers' units for each point of a banner.
    static constexpr float kUnitsPerPoint = 3;
    static constexpr Vec2 kTutorialBannerSize{800, 110};

    static bool IsTutorialDone();

    /// For a banner that has just loaded.
    void ShowBannerHideBtn(float screenDensity, float width, float height, bool IsBirch, const std::string& id,
                           bool IsDualBanner);
    Vec2 GetBannerWidthAndHeight(float screenDensity, float width, float height) const;
    void SetBannerContainers(bool IsBirch, bool IsDualBanner, Widget& BtnContainer);

    void HideBannerBtn();
    void HideBanner(bool isRewarded);
    void ResetBanner(bool isToturial);
    void ShowTutorial();
    void TutorialComplete();

    /// Takes the button off a banner of the first network.
    void HideWithFailed(const std::string& adUnitId, bool destroyBanner);
    /// Takes the button off the second network's banner.
    void HideWithFailed(bool destroyBanner);

    Ref<Widget> ToturialBannerImage;
    Ref<Node> HideBannerPrompt;
    /// The single or left banner, then the right one.
    std::vector<BannerPrompts> bannerContainers;
    Ref<Node> TutorialBanner;
    Ref<Node> TutorialConfirm;
    /// The place in `bannerContainers` of the button that was pressed last.
    int refNo = 0;

private:
    void WhenCreated() override;
    void SetTutorialShown(bool isShown);
    void ChargeForHiding() const;
    void Release(BannerPrompts& prompt, bool isBirch, bool destroyBanner);

    bool IsRewardedTimer = false;
    bool isTutorial = false;
};

/// On each of the handler's containers.
class HideBannerBtnController : public Component {
public:
    void HideBannerBtn();
    /// Lets the player choose the advert to pay with.
    void OpenPrompt();

    int RefNo = 0;
};
