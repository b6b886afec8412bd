/*
 * Runs one promo slot: `ShowAd` chooses an app, puts its picture or video in place, wires the
 * button to its store page and, for the kinds that rotate, arranges the next `ShowAd`. Pictures
 * come from `Apps`, videos from the lists of `IH_VideoAdsManager`. Showing, rotation and the
 * loading of pictures each have a handle, so a new start can stop the one before. The full-screen
 * kinds also hide the native banner, and `HideInhouseAd` asks for it again.
 */
#include "game/ads/promos/CrossPromoController.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Background.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/video/VideoPlayer.h"
#include "game/ads/Adds.h"
#include "game/ads/AddsCalling.h"
#include "game/ads/AdsManager.h"
#include "game/ads/networks/AlderAdsManager.h"
#include "game/ads/phone/StoreLinks.h"
#include "game/ads/promos/IH_AdsManager.h"
#include "game/ads/promos/IH_VideoAdsManager.h"
#include "game/ads/promos/LevelsAdsHandler.h"
#include "game/ads/promos/Utils.h"

#include <fstream>

namespace {

constexpr size_t kLongestProductName = 16;
constexpr int kCountdownFrom = 5;
constexpr float kSecondsToUnlock = 0.5f;
constexpr float kShortestTurn = 1;
constexpr float kPhoneAspect = 1.8f;

// Decoded aside, so that no frame waits for a large picture.
Routine LoadPicture(Ref<Image> image, Files::Path file) {
    // The job gets only its own copy of the path; the image is not touched until the routine goes
    // on after the wait.
    auto picture = Background::Run([file] { return Utils::LoadPNG(file); });
    while (!Background::IsDone(picture)) co_await NextFrame();
    image->SetSprite(Utils::SpriteFromTex2d(picture.get()));
}

std::string Shortened(const std::string& name) {
    // Counted in bytes: a name of 16 stays whole, one of 17 becomes its first 16 and three dots.
    if (name.size() <= kLongestProductName) return name;
    return fmt::format("{}...", std::string_view(name).substr(0, kLongestProductName));
}

}  // namespace

void CrossPromoController::ShowAd() {
    // A call can come while `ChooseIndex` is still waiting for a frame. Two routines at once would
    // both change `SelectedIndex` and `LastIndex`.
    ShowingAdCorotine.Stop();
    ShowingAdCorotine = StartRoutine(Show());
}

Routine CrossPromoController::Show() {
    if (IsRefused()) co_return;
    const bool isVideo = CanShowVideoAd();
    co_await ChooseIndex(isVideo ? Count(IH_VideoAdsManager::Instance->Arrived()) : Count(Apps));

    // Taken after the wait, as downloads may have added to either list in the meantime.
    const std::vector<AppItem>& offered = isVideo ? IH_VideoAdsManager::Instance->Arrived() : Apps;
    // Ends the turn when the list is empty, where `ChooseIndex` leaves 0, and when a level card's
    // own index lies past the end. No new turn is arranged then, so the slot waits for another
    // call of `ShowAd`.
    if (!IsIndexOf(offered, SelectedIndex)) co_return;
    // Noted before the video is opened, so that after a file that fails the next turn tries
    // another app, if there is one.
    LastIndex = SelectedIndex;
    const AppItem item = offered[SelectedIndex];
    if (!isVideo) {
        ShowPicture(item);
    } else if (!StartVideo(IH_VideoAdsManager::Instance->downloadedFiles[SelectedIndex])) {
        co_return;
    }
    SetAnimated(!isVideo);
    WireClick(item);
    if (inHouse == InHouse::AppOpen || inHouse == InHouse::InhouseAd) DressFullScreen(item, isVideo);
    PromoWindow->SetActive(true);
    IsShowing = true;
}

bool CrossPromoController::IsRefused() const {
    if (!Adds::AreOn() || AddsCalling::Instance->InhouseDisabled()) return true;
    // A native promo gives way to the full-screen promos and to the native banner of the ad
    // network. The other kinds are held back only by the general switches above.
    return inHouse == InHouse::Native &&
           (IH_AdsManager::Instance->IsFullScreenShowing() || AlderAdsManager::Instance->IsNativeBannerShowing);
}

Routine CrossPromoController::ChooseIndex(int count) {
    // A level card keeps its own index, which is neither brought into range nor drawn at random;
    // `Show` checks it.
    if (inHouse == InHouse::LevelAd) {
        SelectedIndex = GetNode().Get<LevelsAdsHandler>()->GetIndex();
        co_return;
    }
    // The last index may have been one of a longer list: of the pictures, before the videos came.
    if (SelectedIndex >= count) SelectedIndex = 0;
    // Draws once a frame until the app differs from the last one. A single app would never differ,
    // hence the test for two. The first turn needs no draw, 0 being unlike the initial -1; nor
    // does a fall from index 5 to 0 when the new list has three apps.
    while (SelectedIndex == LastIndex && count >= 2) {
        SelectedIndex = Random::Int(0, count);
        co_await NextFrame();
    }
}

// The banner kinds keep to pictures, and a level card to the `useVideo` that it got with its
// index. For the other kinds one downloaded file is enough.
bool CrossPromoController::CanShowVideoAd() const {
    if (AddsCalling::Instance->InhouseDisabled()) return false;
    if (inHouse == InHouse::TopBanner || inHouse == InHouse::SmartBanner) return false;
    if (IH_VideoAdsManager::Instance->downloadedFiles.empty()) return false;
    return inHouse != InHouse::LevelAd || GetNode().Get<LevelsAdsHandler>()->useVideo;
}

bool CrossPromoController::IsFileReadable(const Files::Path& path) { return std::ifstream(path).is_open(); }

bool CrossPromoController::StartVideo(const Files::Path& file) {
    if (!IsFileReadable(file)) {
        // A slot on show keeps its present promo and tries again after `RefreshTime`. One that is
        // still hidden stays so, without a timer.
        if (IsShowing) ResetAd(RefreshTime);
        return false;
    }
    // Stopped before the sprite is cleared, or a picture still being decoded would be put back
    // over the video.
    m_PictureLoad.Stop();
    PromoImage->SetSprite({});
    Node& surface = PromoImage->GetNode().Child(0);
    surface.SetActive(true);
    m_VideoPlayer = surface.Get<VideoPlayer>();
    // The time reported by the player sets the length of the turn: 30 seconds stay 30, 0.4 is
    // raised to 1, and zero or less falls back to `RefreshTime`.
    m_VideoPlayer->Play(
        file, [this](float seconds) { ResetAd(seconds > 0 ? std::max(seconds, kShortestTurn) : RefreshTime); });
    return true;
}

void CrossPromoController::ShowPicture(const AppItem& item) {
    // The turn is counted from here, so the time spent on decoding the picture is part of it.
    ResetAd(RefreshTime);
    if (GAString != "Banner") PromoImage->GetNode().Child(0).SetActive(false);
    // A slow load from the turn before could otherwise finish last and leave the wrong app's
    // picture.
    m_PictureLoad.Stop();
    m_PictureLoad = StartRoutine(LoadPicture(PromoImage, Utils::GetImagePath(inHouse, item.Id)));
}

void CrossPromoController::SetAnimated(bool isAnimated) {
    // Only these kinds have their clip player switched: on for a picture, off for a video.
    if (inHouse != InHouse::LevelAd && inHouse != InHouse::Icon) return;
    if (ClipPlayer* animator = PromoImage->GetNode().Parent()->Get<ClipPlayer>()) animator->SetEnabled(isAnimated);
}

void CrossPromoController::WireClick(const AppItem& item) {
    btnACtion = getBtnAction(item.Id);
    // The button is wired again at each turn. Without this a click would also open the pages of
    // the apps shown before. It drops handlers added from elsewhere too.
    PlayBtn->onClick.Clear();
    PlayBtn->OnClick(*this, &CrossPromoController::InhouseAnalytics).OnClick(btnACtion);
}

std::function<void()> CrossPromoController::getBtnAction(const std::string& id) {
    // The id is copied, since the handler outlives the item it was made from. The address is built
    // at the click, so it follows the settings of that moment.
    return [id] { Device::OpenAddress(StoreLinks::PageOf(id)); };
}

void CrossPromoController::InhouseAnalytics() const {
    // Asked at the moment of the click: a video that is not playing then is counted as an image.
    const bool isVideo = m_VideoPlayer && m_VideoPlayer->IsPlaying();
    AdsManager::Analytics(fmt::format("{} {} Inhouse Clicked", isVideo ? "Video" : "Image", EnumName(inHouse)));
}

void CrossPromoController::DressFullScreen(const AppItem& item, bool isVideo) {
    AppOpenAppName->SetText(item.AppTitle);
    m_IconTween.Restart();
    // By the app's id: by its place in the list it could be another app's icon. Without one the place stays empty.
    m_IconLoad.Stop();
    m_IconLoad = StartRoutine(LoadPicture(AppOpenAppIcon, Utils::GetImagePath(InHouse::Icon, item.Id)));

    if (inHouse == InHouse::AppOpen) {
        AppName->SetText(Shortened(m_ProductName));
        AppIcon->SetSprite(GetAppIcon());
        // The width follows from the height: 480 high gives 864 wide on a phone and 480 on a
        // tablet.
        PromoImage->Width(PromoImage->SizeDelta().y * (Adds::Instance->isTablet() ? 1 : kPhoneAspect));
    } else {
        StartRoutine(CountDownToClose());
        AppOpenAppName->GetNode().Parent()->Parent()->SetActive(isVideo);
    }

    const CrossPromoController* native = IH_AdsManager::Instance->Native;
    // Also when the native slot is hidden but allowed, as it could otherwise come up during the
    // full-screen promo.
    if ((native && native->IsShowing) || AddsCalling::Instance->CanShowNativeAd) {
        AddsCalling::Instance->HideNativeBanner();
    }
}

Sprite CrossPromoController::GetAppIcon() const {
    // A missing icon is only logged; the empty sprite is still returned and set.
    if (!m_ProductIcon) Log::Error("Icon not found at path: ");
    return m_ProductIcon;
}

Routine CrossPromoController::CountDownToClose() {
    const Ref<Image> ring = OkBtn->GetNode().Child(0).Get<Image>();
    const Ref<Node> cross = OkBtn->GetNode().Child(1);
    const Ref<Label> counter = OkBtn->GetNode().Child(2).Get<Label>();
    const auto setCounting = [&](bool isCounting) {
        ring->SetActive(isCounting);
        counter->SetActive(isCounting);
        cross->SetActive(!isCounting);
    };

    OkBtn->SetInteractable(false);
    ring->SetFillAmount(0);
    counter->SetText(std::to_string(kCountdownFrom));
    setCounting(true);
    co_await RealSeconds(1);

    // Unscaled like `RealSeconds`, so that ring and numbers keep step even while game time stands
    // still.
    Tween::To(ring->GetNode(), 0.0f, 1.0f, kCountdownFrom, [ring](float fill) { ring->SetFillAmount(fill); })
        .SetEase(Ease::Linear)
        .SetUnscaled();
    // Six numbers of a second each, from 5 to 0, against five seconds for the ring, which is
    // therefore full as 0 appears. With the second before and the half second after, the button is
    // locked for 7.5 seconds.
    for (int count = kCountdownFrom; count >= 0; --count) {
        counter->SetText(std::to_string(count));
        co_await RealSeconds(1);
    }
    setCounting(false);
    co_await RealSeconds(kSecondsToUnlock);
    OkBtn->SetInteractable(true);
    // Opens the store page without a click, and without the report that `InhouseAnalytics` makes
    // for one.
    if (btnACtion) btnACtion();
}

void CrossPromoController::ResetAd(float seconds) {
    // These kinds do not rotate: a full-screen promo stays until it is hidden, and a level card
    // keeps its app.
    if (inHouse == InHouse::InhouseAd || inHouse == InHouse::LevelAd) return;
    m_Rotation.Stop();
    m_Rotation = StartRoutine(Rotate(seconds));
}

Routine CrossPromoController::Rotate(float seconds) {
    co_await RealSeconds(seconds);
    ShowAd();
}

void CrossPromoController::HideInhouseAd() {
    m_Rotation.Stop();
    // Or a change of app that is under way would bring the promo back.
    ShowingAdCorotine.Stop();
    PromoWindow->SetActive(false);
    if (m_VideoPlayer) m_VideoPlayer->Stop();
    // Worked out before `IsShowing` is cleared. Hiding a slot that was not on show, as may happen
    // twice in a row, must not call up the native banner.
    const bool coveredNative = IsShowing && (inHouse == InHouse::InhouseAd || inHouse == InHouse::AppOpen);
    IsShowing = false;
    if (coveredNative) AddsCalling::Instance->ShowNativeAd();
}

void CrossPromoController::WhenDisabled() {
    if (m_VideoPlayer) m_VideoPlayer->Stop();
}

void CrossPromoController::ShowBanner() { AddsCalling::Instance->ShowBanner(); }

void CrossPromoController::HideNativeBanner() {
    constexpr float kSecondsOfHiding = 2, kSecondsBetween = 0.25f;
    m_NativeHiding.Stop();
    // Repeated for two seconds, to catch a native banner that appears just after the first call.
    // Another call starts the two seconds afresh.
    m_NativeHiding = StartRoutine(AddsCalling::RunFunctionForDuration([] { AddsCalling::Instance->HideNativeBanner(); },
                                                                      kSecondsOfHiding, kSecondsBetween));
}
