/*
 * Runs the first network: starts it, requests interstitial and rewarded adverts, places banners
 * and reacts to the network's events. Requests go out through m_Network and results come back
 * through OnEvent, which sorts them by kind and then by format. A closed or undisplayable
 * full-screen advert leads to LoadAds, which loads the next ones or starts the network again if it
 * is not initialised. Banner results update the hide button, and a failure can pass the banner to
 * BirchAdsManager. The native banner stays visible only while CanShowNativeAd allows it.
 */
#include "game/ads/networks/AlderAdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "game/ads/AdAnalytics.h"
#include "game/ads/AddIds.h"
#include "game/ads/Adds.h"
#include "game/ads/AddsCalling.h"
#include "game/ads/banners/HideBannerHandler.h"
#include "game/ads/networks/BirchAdsManager.h"
#include "game/ads/networks/SdkKeyManager.h"
#include "game/ads/phone/AppstoreHandler.h"
#include "game/ads/promos/IH_AdsManager.h"
#include "game/ads/timed/DoTimer.h"

namespace {

constexpr float kSecondsBeforeInitialising = 3;
constexpr float kSecondsBeforeCheck = 0.2f;
constexpr float kSecondsBeforeReload = 1;
constexpr float kNativeBannerWidth = 500;

void ReportRevenue(const AdEvent& event) {
    AdAnalytics::Instance->m_Service->LogEvent("ad_impression", {{"ad_platform", "Alder"},
                                                                 {"ad_source", event.source},
                                                                 {"ad_unit_name", event.unit},
                                                                 {"ad_format", std::string(EnumName(event.format))},
                                                                 {"value", event.revenue.value_or(0)},
                                                                 {"currency", "USD"}});
}

}  // namespace

// Listening starts once, however often the initialisation does, or a reward would be reported twice.
void AlderAdsManager::WhenStarted() {
    m_Network->onEvent.Add(this, [this](const AdEvent& event) { OnEvent(event); });
    // Loading waits for this signal, since Initialise merely asks the network to start. It is
    // attached before that routine runs, so the signal cannot be missed.
    m_Network->onInitialised.Add(this, [this] {
        LoadInterstitial();
        LoadRewardedAd();
    });
    m_Initialising = StartRoutine(Initialise());
}

Routine AlderAdsManager::Initialise() {
    // Short of memory, the network stays uninitialised; a later LoadAds tries again through
    // Reload.
    if (!Adds::Instance->HaveMemory()) co_return;
    co_await RealSeconds(kSecondsBeforeInitialising);
    m_Network->Initialise(SdkKeyManager::GetSdkObject().AlderSdkKey);
    Logger("Initializing");
}

bool AlderAdsManager::IsInterstitialLoaded() const {
    return m_Network->IsReady(AdFormat::Interstitial, AddIds::AlderInterstitialId);
}

bool AlderAdsManager::IsRewardedLoaded() const { return m_Network->IsReady(AdFormat::Rewarded, AddIds::AlderRVId); }

void AlderAdsManager::ShowInterstitial() {
    if (IsInterstitialLoaded()) m_Network->Show(AdFormat::Interstitial, AddIds::AlderInterstitialId);
}

void AlderAdsManager::ShowRewarded() {
    if (Adds::Instance->HaveMemory() && IsRewardedLoaded()) m_Network->Show(AdFormat::Rewarded, AddIds::AlderRVId);
}

void AlderAdsManager::LoadInterstitial() {
    if (!Adds::Instance->HaveMemory() || IsInterstitialLoaded()) return;
    m_Network->Load(AdFormat::Interstitial, AddIds::AlderInterstitialId);
}

void AlderAdsManager::LoadRewardedAd() {
    if (Adds::Instance->HaveMemory() && !IsRewardedLoaded()) m_Network->Load(AdFormat::Rewarded, AddIds::AlderRVId);
}

void AlderAdsManager::LoadAds() {
    // A second call restarts the wait, so several events close together end in one round of
    // loading.
    m_Reloading.Stop();
    m_Reloading = StartRoutine(Reload());
}

Routine AlderAdsManager::Reload() {
    ClearMemory();
    // While Initialise is still waiting there is nothing to restart. Once it has ended, the
    // network gets another 0.2 seconds before it is judged uninitialised. A new start ends this
    // routine, and onInitialised does the loading instead.
    if (!m_Initialising.IsRunning()) {
        co_await Seconds(kSecondsBeforeCheck);
        if (!m_Network->IsInitialised()) {
            m_Initialising = StartRoutine(Initialise());
            co_return Log::Info("The first advert network is not initialised; starting it again.");
        }
    }
    AdKit::DoTimer::Instance->IsAdPlaying = false;
    co_await Seconds(kSecondsBeforeReload);
    LoadInterstitial();
    LoadRewardedAd();
    // Reached 1.2 seconds after LoadAds, or 1 second if the check above was skipped, so an
    // app-open advert is not let in straight after a closed one.
    AddsCalling::Instance->CanShowAppOpen = true;
}

void AlderAdsManager::ShowBanner() {
    // Old views go first, even when no banner is allowed, so calling this with the setting at None
    // clears the screen.
    AddsCalling::Instance->HideBanner();
    const Adds& settings = *Adds::Instance;
    if (settings.Banner == BannerType::None) return;
    if (settings.Banner == BannerType::TopBanner || settings.smartType == Adds::SmartType::Single) {
        return CreateBanner(AddIds::AlderBannerId, AdPosition::TopCenter);
    }
    if (settings.smartType == Adds::SmartType::Hybrid) return ChooseHybridLayout();
    CreateLeftBanner();
    CreateRightBanner();
}

void AlderAdsManager::ChooseHybridLayout() {
    const bool isDual = Random::Int(0, 2) == 1;
    // The draw overwrites Hybrid, so the ShowBanner that follows finds a settled layout and later
    // ones repeat it instead of drawing again.
    Adds::Instance->smartType = isDual ? Adds::SmartType::Dual : Adds::SmartType::Single;
    AddsCalling::Instance->ShowBanner();
    AdAnalytics::Instance->LogScreen(isDual ? "BannerType 2" : "BannerType 1");
}

void AlderAdsManager::CreateLeftBanner() { CreateBanner(AddIds::AlderBannerId, AdPosition::TopLeft); }
void AlderAdsManager::CreateRightBanner() { CreateBanner(AddIds::AlderBanner2Id, AdPosition::TopRight); }

void AlderAdsManager::CreateBanner(const std::string& unit, AdPosition position) {
    m_Network->CreateView(AdFormat::Banner, unit, position, Adds::Instance->BannerWidth());
    m_Network->SetViewShown(AdFormat::Banner, unit, true);
}

void AlderAdsManager::HideBanner() {
    for (const std::string& unit : {AddIds::AlderBannerId, AddIds::AlderBanner2Id}) {
        HideBanner(unit);
        // The view is already destroyed, hence false. Before the tutorial is done, the record with
        // the first unit's id belongs to the tutorial, and releasing it would hide the tutorial's
        // button.
        if (HideBannerHandler::IsTutorialDone()) HideBannerHandler::Instance->HideWithFailed(unit, false);
    }
}

void AlderAdsManager::HideBanner(const std::string& Id) { m_Network->DestroyView(AdFormat::Banner, Id); }

void AlderAdsManager::NoteBanner(const std::string& adUnitId, bool isLoaded) {
    if (adUnitId == AddIds::AlderBannerId) FirstBanner = isLoaded;
    if (adUnitId == AddIds::AlderBanner2Id) SecondBanner = isLoaded;
}

void AlderAdsManager::IsBothBannerLoaded(const std::string& adUnitId) { NoteBanner(adUnitId, true); }

bool AlderAdsManager::IsBothBannerNotLoaded(const std::string& adUnitId) {
    // Both flags start as true, so one failure is not enough: if the left half fails the answer is
    // false, and if the right then fails too it is true. A half that loads in between sets its
    // flag again.
    NoteBanner(adUnitId, false);
    return !FirstBanner && !SecondBanner;
}

void AlderAdsManager::ShowNativeBanner() {
    AddsCalling::Instance->HideNativeBanner();
    // A loaded view is kept and just shown again. Otherwise IsNativeBannerShowing stays false
    // until OnNativeBannerLoaded sets it.
    if (!IsNativeBannerLoaded) {
        const AdPosition position = Adds::Instance->isTablet() ? AdPosition::CenterLeft : AdPosition::BottomLeft;
        m_Network->CreateView(AdFormat::MediumRectangle, AddIds::AlderNativeBannerId, position, kNativeBannerWidth);
    }
    m_Network->SetViewShown(AdFormat::MediumRectangle, AddIds::AlderNativeBannerId, true);
    IsNativeBannerShowing = IsNativeBannerLoaded;
}

void AlderAdsManager::HideNativeBanner() {
    IsNativeBannerShowing = false;
    // Hidden, not destroyed, so IsNativeBannerLoaded keeps its value and the next ShowNativeBanner
    // can reuse the view.
    m_Network->SetViewShown(AdFormat::MediumRectangle, AddIds::AlderNativeBannerId, false);
}

void AlderAdsManager::Logger(std::string_view str) const {
    if (ShowDebug) Log::Info("{}", str);
}

void AlderAdsManager::ClearMemory() { Device::ReleaseUnusedMemory(); }
void AlderAdsManager::AlderBannerHelper() { AppstoreHandler::Instance(); }

void AlderAdsManager::OnEvent(const AdEvent& event) {
    const bool isView = event.format == AdFormat::Banner || event.format == AdFormat::MediumRectangle;
    switch (event.kind) {
        case AdEventKind::Loaded: return OnLoaded(event);
        case AdEventKind::LoadFailed:
            // A full-screen advert that fails to load is just logged here; the next attempt comes
            // with a later LoadAds.
            Log::Info("Alder {}: {}", EnumName(event.format), event.error);
            if (event.format == AdFormat::Banner) OnBannerFailed(event.unit);
            if (event.format == AdFormat::MediumRectangle) OnNativeBannerFailed();
            return;
        case AdEventKind::Displayed: return AlderBannerHelper();
        case AdEventKind::Clicked:
            if (!isView) return;
            AddsCalling::Instance->RestrictAppOpenOnClickedEvents();
            return AlderBannerHelper();
        case AdEventKind::Rewarded: return AddsCalling::Instance->ClaimReward();
        case AdEventKind::DisplayFailed:
        case AdEventKind::Closed:
            // Once a full-screen advert has closed or failed to display, the next must be
            // requested here; nothing else in this class calls LoadAds.
            if (!isView) LoadAds();
            return;
        case AdEventKind::RevenuePaid: return ReportRevenue(event);
    }
}

void AlderAdsManager::OnLoaded(const AdEvent& event) {
    switch (event.format) {
        case AdFormat::Interstitial: return Log::Info("Loaded Inter");
        case AdFormat::Rewarded: return Log::Info("Loaded Rewarded");
        case AdFormat::Banner: return OnBannerLoaded(event.unit);
        case AdFormat::MediumRectangle: return OnNativeBannerLoaded();
    }
}

void AlderAdsManager::OnBannerLoaded(const std::string& adUnitId) {
    Log::Info("Loaded Banner");
    IH_AdsManager::Instance->HideBannerSlots();
    if (HideBannerHandler::IsTutorialDone()) {
        const Adds& settings = *Adds::Instance;
        HideBannerHandler::Instance->ShowBannerHideBtn(m_Network->ScreenDensity(), m_Network->BannerWidth(adUnitId),
                                                       m_Network->AdaptiveBannerHeight(settings.BannerWidth()), false,
                                                       adUnitId, settings.IsDualBanner());
    }
    // Marks this half as up, so a later failure of the other half alone does not bring in the
    // second network.
    IsBothBannerLoaded(adUnitId);
}

void AlderAdsManager::OnBannerFailed(const std::string& adUnitId) {
    const Adds& settings = *Adds::Instance;
    const bool isHalf = settings.Banner == BannerType::SmartBanner && settings.smartType != Adds::SmartType::Single;
    // A banner on its own is replaced at once. For a half, IsBothBannerNotLoaded notes the failure
    // and lets the second network in when the other half is down as well, because
    // BirchAdsManager::ShowBanner hides what is there before it places its single banner.
    if (AddsCalling::Instance->ShowFailOverBanner && (!isHalf || IsBothBannerNotLoaded(adUnitId))) {
        BirchAdsManager::Instance->ShowBanner();
    }
    if (HideBannerHandler::IsTutorialDone()) HideBannerHandler::Instance->HideWithFailed(adUnitId, true);
}

void AlderAdsManager::OnNativeBannerLoaded() {
    Logger("Loaded MREC");
    IsNativeBannerLoaded = IsNativeBannerShowing = true;
    IH_AdsManager::HideInHouseAd(IH_AdsManager::Instance->Native);
    // The load may finish after its screen has closed. The view is then hidden but stays loaded
    // for the next screen. This must follow the flags above, because HideNativeBanner resets
    // IsNativeBannerShowing.
    if (!AddsCalling::Instance->CanShowNativeAd) HideNativeBanner();
}

void AlderAdsManager::OnNativeBannerFailed() {
    IsNativeBannerLoaded = IsNativeBannerShowing = false;
    AddsCalling& dispatcher = *AddsCalling::Instance;
    if (dispatcher.ShowFailOverNativeBanner && dispatcher.CanShowNativeAd) dispatcher.ShowNativeInhouseAd();
}
