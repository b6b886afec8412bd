// How a promo slot comes by its apps and their pictures.

#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/ads/AddsCalling.h"
#include "game/ads/Download.h"
#include "game/ads/phone/PopupView.h"
#include "game/ads/promos/CrossPromoController.h"
#include "game/ads/promos/PromoDownloads.h"
#include "game/ads/promos/Utils.h"

void CrossPromoController::WhenStarted() {
    // The window stays hidden until `Show` has an app to put in it.
    PromoWindow->SetActive(false);
    // Only slots that would show themselves are destroyed here; the others are turned away later
    // by `IsRefused`. Without an `AddsCalling` instance the slot is kept.
    if (ShowAdOnStart && AddsCalling::Instance && AddsCalling::Instance->InhouseDisabled()) return GetNode().Destroy();
    // A descriptor from a run with other settings must not make this one go online.
    if (UseOldFile && !DescriptorUrl.empty()) StartRoutine(LoadCachedDescriptor());
}

void CrossPromoController::FetchInhouseData() {
    if (!DescriptorUrl.empty()) StartRoutine(DownloadDescriptor());
}

Routine CrossPromoController::LoadCachedDescriptor() {
    const auto cached = Files::Read(Utils::GetSettingsFilePath(inHouse), AdDocuments::kLargestDocument);
    if (cached) {
        co_await CollectApps(ParseResponse(*cached), true);
    } else {
        co_await DownloadDescriptor();
    }
}

Routine CrossPromoController::DownloadDescriptor() {
    const HttpRequest request = Http::Get(DescriptorUrl, AdLimits::kDocument);
    co_await Arrival(request);
    // A failure leaves `Apps` as it was, and this routine does not try again.
    if (!request.Response().IsOk()) co_return LogIfOn("CrossPromo: WWW error: " + request.Response().error);
    LogIfOn("CrossPromo: Descriptor downloaded");

    const std::string& text = request.Response().body;
    // Of the kinds of slot, only these two leave their descriptor here for `LoadCachedDescriptor`
    // to find in a later run.
    if (inHouse == InHouse::LevelAd || inHouse == InHouse::Icon) {
        Files::WriteAtomically(Utils::GetSettingsFilePath(inHouse), text);
    }
    // With `false` each picture is fetched again even if its file exists, so that a changed
    // picture replaces the old one.
    co_await CollectApps(ParseResponse(text), false);
}

// Pictures are deleted when the game closes, so even a cached descriptor usually needs them fetched.
Routine CrossPromoController::CollectApps(CrossPromoDescriptor descriptor, bool keepsOldPictures) {
    // One app after another, each ready for use as soon as it is added, so a slot can show the
    // first while the rest are on their way. The descriptor is held by value because it must last
    // through the waits.
    for (const AppItem& item : descriptor.Items) {
        bool hasPicture = keepsOldPictures && Files::Exists(Utils::GetImagePath(inHouse, item.Id));
        // `DownloadPicture` answers through the reference, which stays valid because this routine
        // waits for it.
        if (!hasPicture) co_await DownloadPicture(item, hasPicture);
        if (!hasPicture) {
            LogIfOn("CrossPromo: Failded to load image");
        } else if (!isAppInstalled(item.Id)) {
            Apps.push_back(item);
        }
    }
    // Counts the apps named, not those collected. If `Apps` is still empty, the slot may yet show
    // a video; with neither, `Show` ends at its index check.
    if (descriptor.AppsCount() > 0 && ShowAdOnStart) ShowAd();
}

Routine CrossPromoController::DownloadPicture(AppItem item, bool& hasArrived) {
    const HttpRequest request = Http::Get(item.IconUrl, AdLimits::kPicture);
    co_await Arrival(request);
    if (!request.Response().IsOk()) co_return LogIfOn("CrossPromo: WWW error: " + request.Response().error);

    const Files::Path file = Utils::GetImagePath(inHouse, item.Id);
    // Decoded only as a test, so that a body that is no readable picture does not reach the disk.
    // What is written are the bytes as received.
    std::future<bool> stored = PromoDownloads::Store([file, bytes = request.Response().body] {
        return Bitmap::Decode(bytes, Utils::kLongestPictureSide) && Files::WriteAtomically(file, bytes);
    });
    while (!Background::IsDone(stored)) co_await NextFrame();
    // Slots of one kind share their files, and another may have been writing the same one.
    hasArrived = stored.get() || Files::Exists(file);
}

bool CrossPromoController::isAppInstalled(const std::string& id) const {
    LogIfOn(" ********LaunchOtherApp " + id);
    // Without a `PopupView`, which holds the phone services, each app counts as not installed and
    // is therefore offered.
    return PopupView::Instance && PopupView::Instance->m_Phone->IsAppInstalled(id);
}

void CrossPromoController::LogIfOn(std::string_view text) const {
    // Passed as an argument and not as the format, since an error text or an id may contain
    // braces.
    if (LogOn) Log::Info("{}", text);
}
