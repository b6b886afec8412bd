/*
 * Puts a hide button over a loaded banner and, when it is pressed, takes that banner away and
 * brings it back after a timed wait. The network managers call ShowBannerHideBtn when a banner
 * loads and HideWithFailed when one fails or is removed, and bannerContainers keeps a record per
 * button. A button stores its place in refNo before it calls the handler, because ResetBanner
 * looks the banner up by it. The stored tutorial flag decides whether a press ends the tutorial or
 * hides the banner at the usual price.
 */
#include "game/ads/banners/HideBannerHandler.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Widget.h"
#include "game/ads/AddIds.h"
#include "game/ads/Adds.h"
#include "game/ads/AddsCalling.h"
#include "game/ads/AdsManager.h"

namespace {

constexpr char kTutorialDone[] = "BannerTutorial";
constexpr float kSecondsAfterTutorial = 30;
constexpr float kSecondsAway = 60;
constexpr float kSecondsToReturn = 0.5f;

enum class Side { Whole, Left, Right };

bool IsSwitchedOn() { return Adds::Instance->CanShowBannerHideBtn == Adds::Status::Yes; }

// Clears the hidden flag first and shows the banner half a second later, so a wait of 60 brings it
// back after 60.5 seconds. The dual layout is checked after the wait, so a side counts only if the
// pair is still in use by then.
Routine BringBannerBack(float waitTime, Side side) {
    co_await Seconds(waitTime);
    AddsCalling::Instance->isBannerHiddenFromAd = false;
    co_await Seconds(kSecondsToReturn);
    AddsCalling& dispatcher = *AddsCalling::Instance;
    if (side == Side::Whole || !Adds::Instance->IsDualBanner()) co_return dispatcher.ShowBanner();
    side == Side::Left ? dispatcher.ShowBannerLeft() : dispatcher.ShowBannerRight();
}

}  // namespace

bool HideBannerHandler::IsTutorialDone() { return Preferences::GetInt(kTutorialDone) != 0; }

void HideBannerHandler::WhenCreated() {
    if (!Register()) GetNode().Destroy();
}

void HideBannerHandler::ShowBannerHideBtn(float screenDensity, float width, float height, bool IsBirch,
                                          const std::string& id, bool IsDualBanner) {
    // With the feature off, this also clears the prompt and any buttons left from an earlier load.
    if (!IsSwitchedOn()) {
        HideBannerPrompt->SetActive(false);
        for (const BannerPrompts& prompt : bannerContainers) prompt.BtnContainer->SetActive(false);
        return;
    }
    // Slot 0 serves the second network and the first network's main unit; another id gets slot 1,
    // so the list needs two entries or at() throws.
    const int count = IsBirch || id == AddIds::AlderBannerId ? 0 : 1;
    BannerPrompts& prompt = bannerContainers.at(count);
    Widget& container = *prompt.BtnContainer;
    const Vec2 size = GetBannerWidthAndHeight(screenDensity, width, height);
    SetBannerContainers(IsBirch, IsDualBanner, container);
    Log::Info("Width :{}  Height :{}", size.x, size.y);
    container.SetSizeDelta(size);
    container.SetActive(true);

    auto* button = container.GetNode().Get<HideBannerBtnController>();
    if (!button) return;
    button->RefNo = count;
    prompt = {id, true, IsBirch, container};
}

Vec2 HideBannerHandler::GetBannerWidthAndHeight(float, float width, float height) const {
    if (isTutorial) return {width, height};
    // Outside the top layout the reported width gives way to the configured one. A top banner of
    // 320 by 50 becomes 960 by 150.
    if (Adds::Instance->Banner != BannerType::TopBanner) width = Adds::Instance->BannerWidth();
    return Vec2(width, height) * kUnitsPerPoint;
}

void HideBannerHandler::SetBannerContainers(bool IsBirch, bool IsDualBanner, Widget& BtnContainer) {
    if (IsDualBanner && !IsBirch) {
        bannerContainers.front().BtnContainer->At(Anchor::TopLeft);
    } else {
        BtnContainer.At(Anchor::Top);
        ToturialBannerImage->At(Anchor::Top);
    }
}

void HideBannerHandler::HideBannerBtn() { IsTutorialDone() ? HideBanner(false) : TutorialComplete(); }

void HideBannerHandler::HideBanner(bool isRewarded) {
    IsRewardedTimer = isRewarded;
    ResetBanner(false);
}

void HideBannerHandler::ResetBanner(bool isToturial) {
    HideBannerPrompt->SetActive(false);
    BannerPrompts& prompt = bannerContainers.at(refNo);
    prompt.BtnContainer->SetActive(false);
    prompt.IsSet = false;
    AddsCalling::Instance->isBannerHiddenFromAd = true;
    AddsCalling::Instance->HideBannerWithID(prompt.IsBirchBanner, prompt.bannerId);

    // The tutorial costs nothing and brings the whole banner back. Otherwise slot 0 means left and
    // slot 1 right, which BringBannerBack ignores for a single banner.
    if (isToturial) {
        StartRoutine(BringBannerBack(kSecondsAfterTutorial, Side::Whole));
    } else {
        ChargeForHiding();
        StartRoutine(BringBannerBack(kSecondsAway, refNo == 0 ? Side::Left : Side::Right));
    }
}

void HideBannerHandler::ChargeForHiding() const {
    // Any other Ads setting makes hiding free and unreported. IsRewardedTimer must be set
    // beforehand, as HideBanner does.
    if (Adds::Instance->Ads != Adds::AdsPercentage::P100) return;
    AdsManager::Analytics(IsRewardedTimer ? "Hide_Banner_RV" : "Hide_Banner");
    IsRewardedTimer ? AdsManager::Rewarded_Ad() : AdsManager::Interstitial_Ad();
}

void HideBannerHandler::ShowTutorial() {
    if (IsTutorialDone() || !IsSwitchedOn()) return;
    AddsCalling::Instance->HideBanner();
    // isTutorial has to be set before the button is sized, or GetBannerWidthAndHeight would treat
    // the tutorial size as points and multiply it by three.
    SetTutorialShown(true);
    ShowBannerHideBtn(1, kTutorialBannerSize.x, kTutorialBannerSize.y, false, AddIds::AlderBannerId, false);
}

void HideBannerHandler::TutorialComplete() {
    Preferences::SetInt(kTutorialDone, 1);
    SetTutorialShown(false);
    ResetBanner(true);
}

void HideBannerHandler::SetTutorialShown(bool isShown) {
    isTutorial = isShown;
    ToturialBannerImage->SetActive(isShown);
    TutorialBanner->SetActive(isShown);
    TutorialConfirm->SetActive(isShown);
}

void HideBannerHandler::HideWithFailed(const std::string& adUnitId, bool destroyBanner) {
    for (BannerPrompts& prompt : bannerContainers) {
        if (prompt.bannerId == adUnitId) Release(prompt, false, destroyBanner);
    }
}

void HideBannerHandler::HideWithFailed(bool destroyBanner) {
    for (BannerPrompts& prompt : bannerContainers) {
        if (prompt.IsBirchBanner) Release(prompt, true, destroyBanner);
    }
}

void HideBannerHandler::Release(BannerPrompts& prompt, bool isBirch, bool destroyBanner) {
    prompt.IsSet = prompt.IsBirchBanner = false;
    prompt.BtnContainer->SetActive(false);
    // The id is taken out as the record is emptied, since the network call still needs it. The
    // managers pass false for destroyBanner when they have already destroyed the view themselves.
    const std::string bannerId = std::exchange(prompt.bannerId, {});
    if (destroyBanner) AddsCalling::Instance->HideBannerWithID(isBirch, bannerId);
}

void HideBannerBtnController::HideBannerBtn() {
    HideBannerHandler::Instance->refNo = RefNo;
    HideBannerHandler::Instance->HideBannerBtn();
}

void HideBannerBtnController::OpenPrompt() {
    // During the tutorial there is no choice of advert: the press goes straight through and
    // completes it.
    if (!HideBannerHandler::IsTutorialDone()) return HideBannerBtn();
    HideBannerHandler::Instance->refNo = RefNo;
    HideBannerHandler::Instance->HideBannerPrompt->SetActive(true);
}
