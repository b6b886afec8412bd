/*
 * Builds the node that carries the advert managers, with adverts disabled at first, and gives
 * other advert screens two helpers for their canvases and windows. Settings come first, then the
 * networks, phone and region services, and last the screens.
 */
#include "scenes/ads/AdvertKit.h"

#include "engine/platform/Deployment.h"
#include "engine/platform/StandInAnalytics.h"
#include "game/ads/AdAnalytics.h"
#include "game/ads/Adds.h"
#include "game/ads/AddsCalling.h"
#include "game/ads/AdsProvider.h"
#include "game/ads/AdvertCover.h"
#include "game/ads/banners/NativeAdsManager.h"
#include "game/ads/networks/AlderAdsManager.h"
#include "game/ads/networks/BirchAdsManager.h"
#include "game/ads/phone/GetRegion.h"
#include "game/ads/phone/PopupView.h"
#include "game/ads/timed/DoTimer.h"
#include "scenes/ads/AdvertScreens.h"
#include "scenes/screens/PadMenus.h"

namespace scenes {

// Adverts share the loading layer, and the number of the AdvertLayer orders them within it.
Canvas& AdvertCanvas(Node& parent, std::string name, AdvertLayer layer) {
    return kit::Screen(parent, std::move(name), kit::Layer::Loading, int(layer));
}

// Starts the window hidden, with the cover on its own node. The close button is a pointer and may
// be null, as other callers of NavigateWhileShown show.
Node& Covering(Widget& window, Button* close) {
    window.Hidden().GetNode().Add<AdvertCover>();
    NavigateWhileShown(window, close);
    return window;
}

Node& BuildAdvertKit(Node& root) {
    Node& node = root.AddChild("AdvertKit");
    Adds& settings = node.Add<Adds>();
    // Only the remote configuration can switch adverts on.
    settings.DisableAds = Adds::Status::Yes;
    settings.Banner = BannerType::SmartBanner;
    settings.CanShowBannerHideBtn = Adds::Status::Yes;

    node.Add<AdsProvider>();
    node.Add<AddsCalling>();
    node.Add<AdKit::DoTimer>();
    node.Add<NativeAdsManager>();
    node.Add<AdAnalytics>().m_Service = node.Add<StandInAnalytics>();
    // The right side of an assignment is evaluated first, so the network is built before its
    // manager is added.
    node.Add<AlderAdsManager>().m_Network = BuildStandInNetwork(node, "Alder", Theme::kTeal);
    node.Add<BirchAdsManager>().m_Network = BuildStandInNetwork(node, "Birch", Theme::kPlum);
    node.Add<PopupView>().m_Phone = BuildStandInPhone(node);

    GetRegion& region = node.Add<GetRegion>();
    region.m_IpService = Deployment::Text("ads.region.ipServiceUrl");
    region.m_GeoService = Deployment::Text("ads.region.geoServiceUrl");

    BuildBannerHiding(node);
    BuildLoadingPrompt(node);
    BuildSkipPanel(node);
    BuildPromoSlots(node);
    return node;
}

}  // namespace scenes
