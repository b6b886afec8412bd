#include "tools/drive/AdvertState.h"

#include "engine/platform/StandInAdNetwork.h"
#include "engine/video/VideoPlayer.h"
#include "game/ads/Adds.h"
#include "game/ads/AdsProvider.h"
#include "game/ads/networks/AlderAdsManager.h"
#include "game/ads/networks/BirchAdsManager.h"
#include "game/ads/promos/IH_AdsManager.h"
#include "game/ads/promos/IH_VideoAdsManager.h"
#include "game/player/InputTooltipListDisplay.h"

namespace {

Json Ready(const IAdsInterface& network) {
    return {{"interstitial", network.IsInterstitialLoaded()}, {"rewarded", network.IsRewardedLoaded()}};
}

Json Placeholders() {
    Json names = Json::array();
    for (const StandInAdNetwork* network : Adds::Instance->GetNode().GetAllInChildren<StandInAdNetwork>()) {
        // The full-screen view is one node, while banners and rectangles are children of their
        // parents, so those are searched child by child.
        if (network->m_FullScreen->IsActive()) names.push_back(network->m_FullScreen->Name());
        for (const Node* parent : {network->m_BannerParent, network->m_RectangleParent}) {
            for (const Node* view : parent->Children()) {
                if (view->IsActive()) names.push_back(view->Name());
            }
        }
    }
    return names;
}

Json Promos() {
    Json promos = Json::object();
    for (const CrossPromoController* slot : IH_AdsManager::Instance->promoControllers) {
        const VideoPlayer* video = slot->m_VideoPlayer;
        // The kind is the key, so a second slot of the same kind would replace the first. Frames
        // count only while the video plays, and read 0 otherwise.
        promos[std::string(EnumName(slot->inHouse))] = {
            {"apps", slot->Apps.size()},
            {"showing", slot->IsShowing},
            {"index", slot->SelectedIndex},
            {"videoFrames", video && video->IsPlaying() ? video->FramesShown() : 0}};
    }
    return promos;
}

}  // namespace

bool IsAdvertPanelUp() {
    const InputTooltipListDisplay* hints = InputTooltipListDisplay::Find();
    return hints && hints->AdLoadingPanel && hints->AdLoadingPanel->IsActive();
}

// Needs the ad managers to exist already, as their instances are dereferenced directly.
Json AdvertsState() {
    return {{"configured", AdsProvider::Is_JsonLoaded},
            {"on", Adds::AreOn()},
            {"ready", {{"Alder", Ready(*AlderAdsManager::Instance)}, {"Birch", Ready(*BirchAdsManager::Instance)}}},
            {"shown", Placeholders()},
            {"videos", IH_VideoAdsManager::Instance->downloadedFiles.size()},
            {"promos", Promos()}};
}
