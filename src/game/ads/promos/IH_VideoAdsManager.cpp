/*
 * Waits for the ad configuration, then either destroys the promo slots or starts their downloads
 * and its own. Videos are fetched one by one, tested and entered in `downloadedFiles` and
 * `m_Arrived`. These two lists run in parallel: a slot picks an index by the one and opens the
 * file at the same index of the other.
 */
#include "game/ads/promos/IH_VideoAdsManager.h"

#include "engine/core/Background.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/video/VideoFile.h"
#include "game/ads/AddsCalling.h"
#include "game/ads/AdsProvider.h"
#include "game/ads/Download.h"
#include "game/ads/promos/IH_AdsManager.h"
#include "game/ads/promos/PromoDownloads.h"
#include "game/ads/promos/Utils.h"

namespace {

constexpr float kSecondsWithoutConfiguration = 3;

bool StoreIfPlayable(const Files::Path& file, std::string_view bytes) {
    // The test needs a file, so the bytes are written first. If either step fails, the remains are
    // removed.
    if (Files::Write(file, bytes) && VideoFile::IsPlayable(file)) return true;
    Files::Remove(file);
    return false;
}

}  // namespace

Routine IH_VideoAdsManager::StartPromotions() {
    co_await AdsProvider::Configuration(kSecondsWithoutConfiguration);
    // Asked after the wait, because the configuration may decide it.
    if (AddsCalling::Instance->InhouseDisabled()) co_return IH_AdsManager::Instance->DestroyCrossPromo();
    for (CrossPromoController* slot : IH_AdsManager::Instance->promoControllers) {
        // A slot can have been destroyed during the wait.
        if (slot) slot->FetchInhouseData();
    }
    FetchVideos();
}

void IH_VideoAdsManager::FetchVideos() {
    if (!DescriptorUrl.empty()) StartRoutine(DownloadDescriptor());
}

Routine IH_VideoAdsManager::DownloadDescriptor() {
    const HttpRequest request = Http::Get(DescriptorUrl, AdLimits::kDocument);
    co_await Arrival(request);
    if (!request.Response().IsOk()) co_return Log::Info("CrossPromo: WWW error: {}", request.Response().error);
    Log::Info("CrossPromo: Descriptor downloaded");

    // `Apps` grows with each fetch, so only the new entries are loaded: with three there and two
    // more named, positions 3 and 4. `end` is fixed beforehand, which leaves entries added during
    // the waits to the fetch that added them.
    const int first = Count(Apps);
    std::ranges::copy(AdDocuments::ParseDescriptor(request.Response().body).Items, std::back_inserter(Apps));
    for (int position = first, end = Count(Apps); position < end; ++position) {
        bool hasArrived = false;
        co_await DownloadVideo(position, hasArrived);
        if (!hasArrived) Log::Error("CrossPromo: Failded to load Video");
    }
}

Routine IH_VideoAdsManager::DownloadVideo(int position, bool& hasArrived) {
    const HttpRequest request = Http::Get(Apps[position].IconUrl, AdLimits::kVideo);
    co_await Arrival(request);
    if (!request.Response().IsOk()) co_return Log::Error("{}", request.Response().error);

    // Named by the position in `Apps`, not in `downloadedFiles`. If video 0 fails and video 1
    // arrives, the first entry of both lists is the app at position 1 with the file for 1.
    const Files::Path file = Utils::GetVideoPath(position);
    std::future<bool> stored =
        PromoDownloads::Store([file, bytes = request.TakeBody()] { return StoreIfPlayable(file, bytes); });
    while (!Background::IsDone(stored)) co_await NextFrame();
    hasArrived = stored.get();
    if (!hasArrived) co_return;
    // Both lists grow with no wait in between, so no slot can find them of different lengths. The
    // app is looked up again by its position, as a reference kept through the waits could dangle
    // once `Apps` has grown.
    downloadedFiles.push_back(file);
    m_Arrived.push_back(Apps[position]);
}
