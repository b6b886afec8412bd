/*
 * Wires developer buttons to the advert kit at three levels: through the AddsCalling dispatcher,
 * straight to the promotion slots, and straight to one network. The dispatcher's fail-over flags
 * are shared state that outlasts a press, so the banner and native buttons set the one they depend
 * on before they ask. On start the panel writes its switch labels and runs a routine that reports
 * on the remote configuration.
 */
#include "game/ads/AdsTestPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "game/ads/AddIds.h"
#include "game/ads/Adds.h"
#include "game/ads/AddsCalling.h"
#include "game/ads/AdsProvider.h"
#include "game/ads/banners/NativeAdsController.h"
#include "game/ads/networks/AlderAdsManager.h"
#include "game/ads/networks/BirchAdsManager.h"
#include "game/ads/promos/IH_AdsManager.h"

namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};
constexpr float kRowPitch = 100;

AddsCalling& Dispatcher() { return *AddsCalling::Instance; }
IH_AdsManager& Promos() { return *IH_AdsManager::Instance; }

// Goes past the dispatcher's gate to test one network. The app-open advert is restricted only once
// an interstitial is known to be ready, so a press that shows nothing leaves it alone.
void ShowInterstitialOf(IAdsInterface& network, std::string_view name) {
    if (!network.IsInterstitialLoaded()) return Log::Info("{} Interstitial Ad not Available", name);
    Dispatcher().RestrictAppOpen();
    network.ShowInterstitial();
}

void ShowRewardedOf(IAdsInterface& network, std::string_view name) {
    if (!network.IsRewardedLoaded()) return Log::Info("{} Rewarded Ad not Available", name);
    Dispatcher().RestrictAppOpen();
    network.ShowRewarded();
}

}  // namespace

void AdsTestPanel::WhenStarted() {
    WriteSwitches();
    StartRoutine(ShowStatus());
}

Routine AdsTestPanel::ShowStatus() {
    // Without an address the flag polled below would never turn true, so the routine ends here.
    if (AddIds::JsonLink.empty()) {
        JsonStatusText->SetText("Json Link is Empty !").SetColor(kRed);
        co_return;
    }
    while (!AdsProvider::Is_JsonLoaded) co_await NextFrame();
    JsonStatusText->SetText("Json is Loaded !").SetColor(kGreen);
    // Apply sets IdsMatched after Is_JsonLoaded but in the same call, with no wait between them,
    // so the result is final by now.
    IdsMatchStatusText->SetColor(AdsProvider::IdsMatched ? kGreen : kRed);
}

void AdsTestPanel::WriteSwitches() {
    m_BannerTypeButton->SetText(
        fmt::format("Banner Type :  <color=green>{} </color>", EnumName(Adds::Instance->Banner)));
    // The leading colons are needed: inside this class the plain name means the method
    // NativeAdsController, not the component.
    const bool isOn = m_NativeAdsButton->GetNode().Get<::NativeAdsController>()->IsEnabled();
    m_NativeAdsButton->SetText(isOn ? "Native Ads Controller :<color=\"green\"> Enabled </color>"
                                    : "Native Ads Controller :<color=\"red\"> Disabled </color>");
}

void AdsTestPanel::ShowBanner() {
    // Set again on each press, because the single-network banner buttons leave it false.
    Dispatcher().ShowFailOverBanner = true;
    Dispatcher().ShowBanner();
}

void AdsTestPanel::Toggle_Banner_Type() {
    BannerType& type = Adds::Instance->Banner;
    // Toggles between two values; a type other than TopBanner becomes TopBanner.
    type = type == BannerType::TopBanner ? BannerType::SmartBanner : BannerType::TopBanner;
    WriteSwitches();
}

void AdsTestPanel::ShowNative() {
    Dispatcher().ShowFailOverNativeBanner = true;
    Dispatcher().ShowNativeAd();
}

// Switches the component alone, not its node, so the button that carries it stays there to switch
// it back.
void AdsTestPanel::NativeAdsController() {
    Component& controller = *m_NativeAdsButton->GetNode().Get<::NativeAdsController>();
    controller.SetEnabled(!controller.IsEnabled());
    WriteSwitches();
}

void AdsTestPanel::HideBanner() { Dispatcher().HideBanner(); }
void AdsTestPanel::ShowInterstitial() { Dispatcher().ShowAds(); }
// Three seconds of loading prompt, with the game left running.
void AdsTestPanel::AdIsLoadingAd() { Dispatcher().ShowAdsWithADLoading(3, false); }
void AdsTestPanel::ShowRewarded() { Dispatcher().ShowRewardedAds(); }
void AdsTestPanel::ReteUs() { Dispatcher().ShowRating(); }
void AdsTestPanel::NativeRating() { Dispatcher().ShowNativeRating(); }
void AdsTestPanel::MoreGames() { Dispatcher().MoreGames(); }
void AdsTestPanel::HideNative() { IH_AdsManager::HideInHouseAd(Promos().Native); }
void AdsTestPanel::ShowAppOpen() { Dispatcher().ShowAppOpenAd(); }

// These four fill a promotion slot directly, without asking the dispatcher whether an advert may
// be shown.
void AdsTestPanel::ShowInhouseAd() { IH_AdsManager::ShowInHouseAd(Promos().InHouseAd); }
void AdsTestPanel::ShowInhouseBanner() { IH_AdsManager::ShowInHouseAd(Promos().BannerSlot()); }
void AdsTestPanel::ShowInhouseAppOpen() { IH_AdsManager::ShowInHouseAd(Promos().Big); }
void AdsTestPanel::ShowInhouseNative() { IH_AdsManager::ShowInHouseAd(Promos().Native); }

void AdsTestPanel::HideInhouse() {
    // Searches from the world root, so slots outside this panel are reached as well.
    for (CrossPromoController* slot : WorldRoot().GetAllInChildren<CrossPromoController>()) slot->HideInhouseAd();
}

void AdsTestPanel::Alder_ShowBanner() {
    // Must precede the request, so that a failure finds fail-over already off. It stays off until
    // ShowBanner here, or other code, sets it again.
    Dispatcher().ShowFailOverBanner = false;
    AlderAdsManager::Instance->ShowBanner();
}

void AdsTestPanel::Alder_HideBanner() { AlderAdsManager::Instance->HideBanner(); }
void AdsTestPanel::Alder_LoadAds() { AlderAdsManager::Instance->LoadAds(); }
void AdsTestPanel::Alder_ShowInterstitial() { ShowInterstitialOf(*AlderAdsManager::Instance, "Alder"); }
void AdsTestPanel::Alder_ShowRewarded() { ShowRewardedOf(*AlderAdsManager::Instance, "Alder"); }
void AdsTestPanel::AlderOpenDebugger() { AlderAdsManager::Instance->OpenDebugger(); }

void AdsTestPanel::Birch_ShowBanner() {
    Dispatcher().ShowFailOverBanner = false;
    BirchAdsManager::Instance->ShowBanner();
}

void AdsTestPanel::Birch_HideBanner() { BirchAdsManager::Instance->HideBanner(); }
void AdsTestPanel::Birch_LoadAds() { BirchAdsManager::Instance->LoadAds(); }
void AdsTestPanel::Birch_ShowInterstitial() { ShowInterstitialOf(*BirchAdsManager::Instance, "Birch"); }
void AdsTestPanel::Birch_ShowRewarded() { ShowRewardedOf(*BirchAdsManager::Instance, "Birch"); }

void AdsTestPanel::Show_AddIds() {
    AddIdsPanel->SetActive(true);
    Widget& content = IdsScrollview->Content();
    // Rows from an earlier opening go first, otherwise the list would be doubled.
    for (Node* row : content.GetNode().Children()) row->Destroy();
    float depth = 0;
    for (const AddIds::Listed& field : AddIds::List()) {
        if (field.text) {
            Spawn(m_RowTemplate, &content.GetNode())
                .SetText(fmt::format("- <color=#20FF00>{} </color> = {}", field.name, *field.text))
                .Dock(Anchor::Top, kRowPitch, {0, depth, 0, 0});
        }
        // Advances for a field without text too, which leaves a gap. With three fields, the second
        // lacking text, rows stand at 0 and 200 and the content is 300 high.
        depth += kRowPitch;
    }
    content.Height(depth);
    // The list may have been left scrolled down the last time.
    IdsScrollview->SetOffset(0);
}
