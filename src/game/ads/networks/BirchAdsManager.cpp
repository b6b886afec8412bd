/*
 * Runs the second network: initialises it after waiting for the remote configuration, requests
 * full-screen adverts and shows one banner at the top centre. Events arrive in OnEvent, where
 * revenue goes to analytics and the rest is split between banner and full-screen handling. LoadAds
 * is the common way back after a full-screen advert has closed or could not be displayed. When the
 * banner fails to load, AlderAdsManager may take over, just as that class can hand its own
 * failures to this one.
 */
#include "game/ads/networks/BirchAdsManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "game/ads/AdAnalytics.h"
#include "game/ads/AddIds.h"
#include "game/ads/Adds.h"
#include "game/ads/AddsCalling.h"
#include "game/ads/AdsProvider.h"
#include "game/ads/banners/HideBannerHandler.h"
#include "game/ads/networks/AlderAdsManager.h"
#include "game/ads/phone/AppstoreHandler.h"
#include "game/ads/promos/IH_AdsManager.h"
#include "game/ads/timed/DoTimer.h"

namespace {

constexpr float kSecondsWithoutConfiguration = 2;
constexpr float kReloadStepSeconds = 0.5f;
constexpr float kReportedBannerWidth = 320;

void ReportRevenue(const AdEvent& event) {
    // An event without revenue is dropped here, while AlderAdsManager reports it as 0.
    if (!event.revenue) return;
    // The event's unit is the app key, which has no place in a report.
    AdAnalytics::Instance->m_Service->LogEvent("ad_impression", {{"ad_platform", "Birch"},
                                                                 {"ad_source", event.source},
                                                                 {"ad_unit_name", "Default"},
                                                                 {"ad_format", std::string(EnumName(event.format))},
                                                                 {"currency", "USD"},
                                                                 {"value", *event.revenue}});
}

void RemoveHideButton(bool destroyBanner) {
    if (HideBannerHandler::IsTutorialDone()) HideBannerHandler::Instance->HideWithFailed(destroyBanner);
}

}  // namespace

void BirchAdsManager::WhenEnabled() {
    // The event belongs to the class, not to an instance, so it can outlive this component.
    // WhenDisabled has to remove the listener, or the captured pointer could dangle.
    AddsCalling::onGamePaused.Add(this, [this](bool isPaused) { OnAplicationPaused(isPaused); });
}

void BirchAdsManager::WhenDisabled() { AddsCalling::onGamePaused.Remove(this); }

void BirchAdsManager::WhenStarted() {
    m_Network->onInitialised.Add(this, [this] { LoadAds(); });
    m_Network->onEvent.Add(this, [this](const AdEvent& event) { OnEvent(event); });
    m_Network->SetPausesGame(true);
    StartRoutine(Initialise());
}

// The remote configuration may bring another app key.
Routine BirchAdsManager::Initialise() {
    co_await AdsProvider::Configuration(kSecondsWithoutConfiguration);
    Validate_Birch();
    m_Network->SetMetaData("PartnerA_COPPA", "0");
    m_Network->SetMetaData("PartnerB_AgeRestricted", "false");
    Log::Info("Engine version {}", Device::AppVersion());
    m_Network->Initialise(AddIds::BirchAppkey);
}

bool BirchAdsManager::IsInterstitialLoaded() const {
    return m_Network->IsReady(AdFormat::Interstitial, AddIds::BirchAppkey);
}

bool BirchAdsManager::IsRewardedLoaded() const { return m_Network->IsReady(AdFormat::Rewarded, AddIds::BirchAppkey); }

void BirchAdsManager::ShowInterstitial() {
    if (IsInterstitialLoaded()) m_Network->Show(AdFormat::Interstitial, AddIds::BirchAppkey);
}

void BirchAdsManager::ShowRewarded() {
    if (IsRewardedLoaded()) m_Network->Show(AdFormat::Rewarded, AddIds::BirchAppkey);
}

void BirchAdsManager::LoadAds() {
    // A call during a running reload starts it over, so a burst of failures ends in one round of
    // requests.
    m_Reloading.Stop();
    m_Reloading = StartRoutine(Reload());
}

Routine BirchAdsManager::Reload() {
    // Without fill this runs every few seconds, and a game that shows no adverts should not pay for it.
    if (Adds::AreOn()) ClearMemory();
    AdKit::DoTimer::Instance->IsAdPlaying = false;
    co_await Seconds(kReloadStepSeconds);
    // Requests go out half a second after the call, and app-open adverts are let back after one
    // second in all. An advert that is still ready is not requested again.
    if (!IsInterstitialLoaded()) m_Network->Load(AdFormat::Interstitial, AddIds::BirchAppkey);
    if (!IsRewardedLoaded()) m_Network->Load(AdFormat::Rewarded, AddIds::BirchAppkey);
    co_await Seconds(kReloadStepSeconds);
    AddsCalling::Instance->CanShowAppOpen = true;
}

void BirchAdsManager::ShowBanner() {
    AddsCalling::Instance->HideBanner();
    if (Adds::Instance->Banner == BannerType::None) return;
    // smartType plays no part here: this network places one banner whatever the layout.
    m_Network->CreateView(AdFormat::Banner, AddIds::BirchAppkey, AdPosition::TopCenter, Adds::Instance->BannerWidth());
    m_Network->SetViewShown(AdFormat::Banner, AddIds::BirchAppkey, true);
}

void BirchAdsManager::HideBanner() {
    m_Network->DestroyView(AdFormat::Banner, AddIds::BirchAppkey);
    // The view is already gone, so the hide button's record is cleared without asking for another
    // destruction.
    RemoveHideButton(false);
}

void BirchAdsManager::InvokeBannerAgain() {
    CancelAllCalls();
    AddsCalling::Instance->ShowBanner();
}

void BirchAdsManager::RepairTheBirchBanner() {
    HideBanner();
    AppstoreHandler::Instance();
}

void BirchAdsManager::OnAplicationPaused(bool isPaused) {
    Log::Info("Birch paused: {}", isPaused ? "True" : "False");
    m_Network->SetApplicationPaused(isPaused);
}

void BirchAdsManager::ClearMemory() { Device::ReleaseUnusedMemory(); }

void BirchAdsManager::OnEvent(const AdEvent& event) {
    if (event.kind == AdEventKind::RevenuePaid) return ReportRevenue(event);
    Log::Info("Birch {} {} {}", EnumName(event.format), EnumName(event.kind), event.error);
    event.format == AdFormat::Banner ? OnBannerEvent(event.kind) : OnFullScreenEvent(event);
}

void BirchAdsManager::OnFullScreenEvent(const AdEvent& event) {
    switch (event.kind) {
        case AdEventKind::LoadFailed:
            // Reload asks for whichever format is missing, so retrying on the rewarded failure
            // also requests an interstitial that failed. Without fill this repeats, with Reload's
            // half-second wait before each round.
            if (event.format == AdFormat::Rewarded) LoadAds();
            return;
        case AdEventKind::DisplayFailed: return LoadAds();
        case AdEventKind::Rewarded: return AddsCalling::Instance->ClaimReward();
        case AdEventKind::Closed: LoadAds(); return RepairTheBirchBanner();
        default: return;
    }
}

void BirchAdsManager::OnBannerEvent(AdEventKind kind) {
    switch (kind) {
        case AdEventKind::Loaded: return OnBannerLoaded();
        case AdEventKind::LoadFailed:
            isBirchBannerLoaded = false;
            // The same flag governs the hand-over in AlderAdsManager, so while it is set a failure
            // on either side can bring in the other network.
            if (!AddsCalling::Instance->ShowFailOverBanner) return;
            AlderAdsManager::Instance->ShowBanner();
            return RemoveHideButton(true);
        // A click also runs the closing steps, so the banner and its button go in both cases; the
        // app-open restriction is for clicks alone.
        case AdEventKind::Clicked: AddsCalling::Instance->RestrictAppOpenOnClickedEvents(); [[fallthrough]];
        case AdEventKind::Closed: RemoveHideButton(true); return RepairTheBirchBanner();
        default: return;
    }
}

void BirchAdsManager::OnBannerLoaded() {
    isBirchBannerLoaded = true;
    IH_AdsManager::Instance->HideBannerSlots();
    if (!HideBannerHandler::IsTutorialDone()) return;
    // The size is assumed, not asked of the network. On a phone, 320 by 50 becomes 960 by 150 in
    // the handler for a top banner; for other types the configured width replaces 320. The density
    // is passed but does not affect the result.
    const float height = Adds::Instance->isTablet() ? 90 : 50;
    HideBannerHandler::Instance->ShowBannerHideBtn(AlderAdsManager::Instance->m_Network->ScreenDensity(),
                                                   kReportedBannerWidth, height, true, "", false);
}
