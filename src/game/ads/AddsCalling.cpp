/*
 * Decides whether an advert may appear and who supplies it. Ordinary interstitial requests pass
 * `AdmitRequest`, then the preferred network is tried, then the other, and in-house promotions
 * step in while both networks reload. Full-screen adverts also block the app-open advert through
 * `CanShowAppOpen` and reset the timed adverts. The code reaches the other managers through their
 * `Instance`, so those must exist before a request arrives.
 */
#include "game/ads/AddsCalling.h"

#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/ads/AdLoadingPrompt.h"
#include "game/ads/AddIds.h"
#include "game/ads/Adds.h"
#include "game/ads/AdsManager.h"
#include "game/ads/PauseOnShow.h"
#include "game/ads/banners/HideBannerHandler.h"
#include "game/ads/networks/AlderAdsManager.h"
#include "game/ads/networks/BirchAdsManager.h"
#include "game/ads/phone/PopupView.h"
#include "game/ads/phone/StoreLinks.h"
#include "game/ads/promos/IH_AdsManager.h"
#include "game/ads/promos/LevelsAdsHandler.h"
#include "game/ads/timed/DoTimer.h"
#include "game/frame/CGameManager.h"
#include "game/management/PauseScreen.h"

namespace {

/// Set for good once a request has got past the miss count.
constexpr char kHasSeenAdverts[] = "Show_Ads";
constexpr float kFullSpeedSeconds = 0.5f;
constexpr float kAppOpenDelay = 0.25f;
constexpr float kClickRestrictionSeconds = 2;
constexpr float kPromoDelay = 0.1f;

IH_AdsManager& Promos() { return *IH_AdsManager::Instance; }

void TimerAdPause() {
    AdKit::DoTimer::Instance->IsAdPlaying = true;
    AdKit::DoTimer::Instance->ResetTimer();
}

void ReloadNetworks() {
    BirchAdsManager::Instance->LoadAds();
    AlderAdsManager::Instance->LoadAds();
}

Routine SetTime() {
    // Gives the game half a real second at full speed, then lets `RestoreTimeScale` work out the
    // scale that fits by then.
    if (Time::Scale() < 1) Time::SetScale(1);
    co_await RealSeconds(kFullSpeedSeconds);
    AddsCalling::RestoreTimeScale();
}

Routine ShowingInHouseBanner() {
    co_await RealSeconds(kPromoDelay);
    // Must come before the promotion is shown, since `HideBanner` also hides the in-house banner
    // slots.
    AddsCalling::Instance->HideBanner();
    IH_AdsManager::ShowInHouseAd(Promos().BannerSlot());
}

Routine ShowingInHouseNative() {
    co_await RealSeconds(kPromoDelay);
    IH_AdsManager::ShowInHouseAd(Promos().Native);
}

}  // namespace

Routine AddsCalling::RunFunctionForDuration(std::function<void()> m_Function, float duration, float Delay) {
    // Taken off the end so that rounding cannot add a run. With a duration of 1 and a delay of
    // 0.25, the runs fall at about 0, 0.25, 0.5 and 0.75; a wake-up at 0.99995 is already past the
    // end.
    constexpr double kRounding = 1e-4;
    for (const double end = Time::RealNow() + duration - kRounding; Time::RealNow() < end;) {
        if (m_Function) m_Function();
        co_await RealSeconds(Delay);
    }
}

// Never a remembered scale: the pause menu may have opened or closed since.
void AddsCalling::RestoreTimeScale() {
    // The order matters: a holding `PauseOnShow` wins over the pause menu, and normal speed
    // applies only when neither is there.
    Time::SetScale(PauseOnShow::IsHolding() ? PauseOnShow::kTimeScale
                   : PauseScreen::IsShown() ? PauseScreen::kPausedTimeScale
                                            : 1);
}

bool AddsCalling::IsInFirstScene() { return Scenes::Current() == kSplashScene; }

void AddsCalling::ShowAds() {
    if (!AdmitRequest()) return;
    InterstitialAds();
    AdsManager::Analytics("ad_impression");
}

void AddsCalling::ShowAdsWithADLoading(float time, bool ConsiderTime) {
    // Admission is settled before the prompt appears, so a refused request shows nothing and
    // leaves the time scale alone.
    if (AdmitRequest()) StartRoutine(AdIsLoadingAD(time, ConsiderTime));
}

Routine AddsCalling::AdIsLoadingAD(float time, bool ConsiderTime) {
    if (ConsiderTime) Time::SetScale(0);
    AdLoadingPrompt::Instance->ShowPanel(true);
    // Waits in real time, so it also ends when the scale was set to 0 above.
    co_await RealSeconds(time);
    InterstitialAds();
    AdsManager::Analytics("ad_impression");
    AdLoadingPrompt::Instance->ShowPanel(false);
    if (ConsiderTime) RestoreTimeScale();
}

void AddsCalling::ShowInAppsAdds() {
    // Passes by `AdmitRequest`: cool-down, miss count and the `P50` rule do not apply here.
    if (Adds::AreOn()) InterstitialAds();
}

bool AddsCalling::AdmitRequest() {
    // Checked first, so a request refused by the cool-down uses up neither the miss count nor a
    // turn under `P50`.
    if (!AdKit::DoTimer::Instance->IsInCoolDown) return CanShowInterstitialAd();
    AdsManager::Analytics("Ad_Skiped_Due_To_Timer_Ad");
    return false;
}

bool AddsCalling::CanShowInterstitialAd() {
    if (!Adds::AreOn()) return false;
    // With a miss count of 1, the first request lowers it to 0 and is refused; the second stores
    // the preference and goes on. From then on the count is no longer looked at, even after a
    // restart.
    if (Preferences::GetInt(kHasSeenAdverts) == 0) {
        // A negative count never runs out.
        if (AddIds::AdsMissCount < 0) return false;
        if (AddIds::AdsMissCount > 0) {
            --AddIds::AdsMissCount;
            return false;
        }
        Preferences::SetInt(kHasSeenAdverts, 1);
    }
    // Under `P50` a request passes when the raised count is odd: 1 and 3 pass, 2 does not. `P100`
    // leaves the count untouched.
    return Adds::Instance->Ads == Adds::AdsPercentage::P100 || ++callCount % 2 == 1;
}

void AddsCalling::AssignAdNetwork() {
    // Worked out anew for each request, so a preference changed by the remote configuration takes
    // effect with the next advert.
    FirstAdNetwork = &*AlderAdsManager::Instance;
    SecondAdNetwork = &*BirchAdsManager::Instance;
    if (Adds::Instance->PrefKey == Adds::AdPrefKey::Birch) std::swap(FirstAdNetwork, SecondAdNetwork);
}

bool AddsCalling::ShowNetworkInterstitial() {
    AssignAdNetwork();
    for (IAdsInterface* network : {FirstAdNetwork, SecondAdNetwork}) {
        // The second network is asked only when the first has nothing loaded. The result tells the
        // caller whether to fall back.
        if (!network->IsInterstitialLoaded()) continue;
        network->ShowInterstitial();
        return true;
    }
    return false;
}

bool AddsCalling::ShowNetworkRewarded() {
    AssignAdNetwork();
    for (IAdsInterface* network : {FirstAdNetwork, SecondAdNetwork}) {
        if (!network->IsRewardedLoaded()) continue;
        network->ShowRewarded();
        return true;
    }
    return false;
}

void AddsCalling::InterstitialAds() {
    // Has to come first: `InHouseAds` permits app-open adverts again after showing a promotion,
    // and restricting later would undo that and hide the `Big` promotion.
    RestrictAppOpen();
    if (!ShowNetworkInterstitial()) {
        ReloadNetworks();
        InHouseAds();
    }
    TimerAdPause();
}

void AddsCalling::ShowRewardedAds(std::function<void()> m_Reward) {
    // Stored before the advert is requested, because `RewardedAds` may claim it at once. An empty
    // function leaves the stored reward as it is.
    if (m_Reward) Reward = std::move(m_Reward);
    RewardedAds();
    AdsManager::Analytics("ad_reward");
}

void AddsCalling::RewardedAds() {
    RestrictAppOpen();
    if (!ShowNetworkRewarded()) {
        ReloadNetworks();
        // With no rewarded advert loaded, the player gets the reward straight away and sees an
        // in-house promotion if those are enabled.
        ClaimReward();
        InHouseAds();
    }
    TimerAdPause();
}

void AddsCalling::ClaimReward() {
    // Emptied before the call, so a reward is paid once, and one that requests another rewarded
    // advert can store its successor without losing it.
    if (const std::function<void()> reward = std::exchange(Reward, nullptr)) reward();
}

void AddsCalling::InHouseAds() {
    if (InhouseDisabled()) return;
    HideBanner();
    IH_AdsManager::ShowInHouseAd(Promos().InHouseAd);
    AdsManager::Analytics("Inhouse_Ad_Shown");
    CanShowAppOpen = true;
}

bool AddsCalling::InhouseDisabled() const { return Adds::Instance->DisableInhouse == Adds::Status::Yes; }

bool AddsCalling::CanShowBanner() const {
    return Adds::AreOn() && !isBannerHiddenFromAd && Adds::Instance->Banner != BannerType::None;
}

// The member function matters for Alder alone. With Birch preferred, the single, left and right
// requests all show the same Birch banner.
void AddsCalling::ShowAlderOrBirchBanner(void (AlderAdsManager::*showAlders)()) {
    if (!CanShowBanner()) return;
    if (Adds::Instance->BannerPrefKey == Adds::AdPrefKey::Birch) return BirchAdsManager::Instance->ShowBanner();
    (*AlderAdsManager::Instance.*showAlders)();
}

void AddsCalling::ShowBanner() { ShowAlderOrBirchBanner(&AlderAdsManager::ShowBanner); }
void AddsCalling::ShowBannerLeft() { ShowAlderOrBirchBanner(&AlderAdsManager::CreateLeftBanner); }
void AddsCalling::ShowBannerRight() { ShowAlderOrBirchBanner(&AlderAdsManager::CreateRightBanner); }

void AddsCalling::HideBanner() {
    AlderAdsManager::Instance->HideBanner();
    BirchAdsManager::Instance->HideBanner();
    Promos().HideBannerSlots();
}

void AddsCalling::HideBannerWithID(bool IsBirch, const std::string& id) {
    // The id selects among Alder's banners; Birch takes none.
    IsBirch ? BirchAdsManager::Instance->HideBanner() : AlderAdsManager::Instance->HideBanner(id);
}

void AddsCalling::ShowBannerToturial() { HideBannerHandler::Instance->ShowTutorial(); }
void AddsCalling::ShowInHouseBanner() { StartRoutine(ShowingInHouseBanner()); }

void AddsCalling::ShowNativeAd() {
    if (Adds::AreOn() && CanShowNativeAd) ShowNativeInhouseAd();
}

void AddsCalling::ShowNativeInhouseAd() { StartRoutine(ShowingInHouseNative()); }

void AddsCalling::HideNativeBanner() {
    AlderAdsManager::Instance->HideNativeBanner();
    IH_AdsManager::HideInHouseAd(Promos().Native);
}

void AddsCalling::HideAllAds() {
    HideBanner();
    HideNativeBanner();
    // Reaches every promotion slot in the world, not just the banner and native ones. Slots with a
    // `LevelsAdsHandler` are removed for good.
    for (CrossPromoController* slot : WorldRoot().GetAllInChildren<CrossPromoController>()) {
        slot->HideInhouseAd();
        if (slot->GetNode().Get<LevelsAdsHandler>()) slot->GetNode().Destroy();
    }
}

void AddsCalling::WhenPaused(bool isPaused) {
    if (!isPaused) ShowGamePausedAppOpen();
    onGamePaused(isPaused);
}

void AddsCalling::ShowGamePausedAppOpen() {
    // Drops a wait still running, so several quick returns to the game lead to one attempt, a
    // quarter of a second after the last.
    m_AppOpen.Stop();
    m_AppOpen = StartRoutine(DelayedAppOpen());
}

Routine AddsCalling::DelayedAppOpen() {
    co_await RealSeconds(kAppOpenDelay);
    // The conditions are tested after the wait, so a restriction set during the delay still
    // counts.
    ShowAppOpenAd();
}

bool AddsCalling::CanShowAppOpenAd() const {
    // The stored preference keeps app-open adverts from a new player until the miss count has been
    // used up.
    return CanShowAppOpen && !IsInFirstScene() && Preferences::GetInt(kHasSeenAdverts) != 0 &&
           !Promos().IsFullScreenShowing();
}

void AddsCalling::ShowAppOpenAd() {
    if (!Adds::AreOn() || !CanShowAppOpenAd()) return;
    // Precedes the fallback below, since it hides the `Big` promotion that the fallback may show.
    // It also keeps the return from this advert from starting another.
    RestrictAppOpen();
    TimerAdPause();
    StartRoutine(SetTime());
    if (ShowNetworkInterstitial()) return;
    AlderAdsManager::Instance->LoadAds();
    BirchAdsManager::Instance->LoadAds();
    InhouseDisabled() ? ShowNativeRating() : IH_AdsManager::ShowInHouseAd(Promos().Big);
}

void AddsCalling::RestrictAppOpen() {
    CanShowAppOpen = false;
    IH_AdsManager::HideInHouseAd(Promos().Big);
}

void AddsCalling::RestrictAppOpenOnClickedEvents() {
    RestrictAppOpen();
    // A new click restarts the two seconds. After clicks at 0 and 1.5 s the restriction lifts at
    // 3.5 s; with the first timer still running it would lift at 2 s.
    m_AppOpenReset.Stop();
    m_AppOpenReset = CallLater(kClickRestrictionSeconds, [this] { CanShowAppOpen = true; });
}

void AddsCalling::ShowRating() {
    StartRoutine(SetTime());
    MoreGames();
}

void AddsCalling::MoreGames() {
    Device::OpenAddress(StoreLinks::OwnPage());
    RestrictAppOpenOnClickedEvents();
}

void AddsCalling::OpenPrivacyPolicy(const std::string& url) {
    Device::OpenAddress(url);
    RestrictAppOpenOnClickedEvents();
}

void AddsCalling::ShowNativeRating() { PopupView::Instance->ShowNativeRating(); }
