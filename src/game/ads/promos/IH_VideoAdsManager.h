#pragma once

#include "engine/platform/Files.h"
#include "game/ads/AdDocuments.h"
#include "game/ads/FirstInstance.h"

/// Downloads the promo videos. It also starts the slots' own downloads, once the configuration allows promotions.
/// `PromoDownloads` stores the files and clears them away.
class IH_VideoAdsManager : public FirstInstance<IH_VideoAdsManager> {
public:
    void FetchVideos();
    /// The apps whose videos are there, in the order of `downloadedFiles`.
    const std::vector<AppItem>& Arrived() const { return m_Arrived; }

    std::string DescriptorUrl;
    std::vector<AppItem> Apps;
    std::vector<Files::Path> downloadedFiles;

private:
    void WhenStarted() override { StartRoutine(StartPromotions()); }
    Routine StartPromotions();
    Routine DownloadDescriptor();
    Routine DownloadVideo(int position, bool& hasArrived);

    std::vector<AppItem> m_Arrived;
};
