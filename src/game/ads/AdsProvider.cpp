/*
 * Brings the remote advert configuration into the shared settings. On start it copies the built-in
 * unit ids and downloads the document; each element then overwrites AddIds, the DoTimer times and
 * the Adds settings. Afterwards the document's ids are compared with the copy, and both networks
 * are told to load only when they differ.
 */
#include "game/ads/AdsProvider.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/ads/AddIds.h"
#include "game/ads/Adds.h"
#include "game/ads/Download.h"
#include "game/ads/networks/AlderAdsManager.h"
#include "game/ads/networks/BirchAdsManager.h"
#include "game/ads/timed/DoTimer.h"

namespace {

float SecondsOf(const AdIdsData::Member& member) { return float(ParseNumber(member.value_or("")).value_or(0)); }

}  // namespace

Wait AdsProvider::Configuration(float secondsWithoutOne) {
    // Without an address Is_JsonLoaded stays false, so waiting for it would never end; a fixed
    // time stands in.
    return AddIds::JsonLink.empty() ? RealSeconds(secondsWithoutOne) : Until([] { return Is_JsonLoaded; });
}

void AdsProvider::WhenStarted() {
    // Must come before the download, since AssignIds overwrites the same AddIds that are copied
    // here.
    GetDataFromAddidsScript();
    if (AddIds::JsonLink.empty()) {
        Adds::Instance->DisableInhouse = Adds::Status::Yes;
    } else {
        StartRoutine(Fetch());
    }
}

Routine AdsProvider::Fetch() {
    // Arrival keeps only a reference, so the request is a local of the routine, which lives across
    // the wait.
    const HttpRequest request = Http::Get(AddIds::JsonLink, AdLimits::kDocument);
    co_await Arrival(request);
    Apply(request.Response().body);
}

void AdsProvider::Apply(std::string_view document) {
    // Set before parsing, so a document without usable elements also releases those who wait in
    // Configuration.
    Is_JsonLoaded = true;
    const std::vector<AdIdsData> elements = AdDocuments::ParseConfiguration(document);
    if (elements.empty()) {
        Adds::Instance->DisableInhouse = Adds::Status::Yes;
        return;
    }
    // Elements are applied in order, so an id that two of them carry ends up as the later one has
    // it.
    for (const AdIdsData& element : elements) ApplyElement(element);
    IdsMatched = IsIdsMatched();
    if (IdsMatched) return;
    AlderAdsManager::Instance->LoadAds();
    BirchAdsManager::Instance->LoadAds();
}

void AdsProvider::ApplyElement(const AdIdsData& element) {
    AssignIds(element);
    GetIdsFromJson(element);
    Adds& settings = *Adds::Instance;
    settings.SetAdsPercentage(element.AdsPercentage);
    settings.SetPreference(element.ad_provider);
    settings.SetBannerPreference(element.ad_provider_Banner);
    settings.SetSmartTypePreference(element.smart_type);
    settings.SetInhouseAdsStatus(element.DisableInhouse);
    settings.SetAdsStatus(element.DisableAds);
}

void AdsProvider::AssignIds(const AdIdsData& data) {
    // An absent member leaves the id as it was. The miss count below differs: absent or not a
    // number, it becomes 0.
    const auto replace = [](std::string& id, const AdIdsData::Member& member) { id = member.value_or(id); };
    replace(AddIds::AlderBannerId, data.AlderBannerId);
    replace(AddIds::AlderBanner2Id, data.AlderBanner2Id);
    replace(AddIds::AlderInterstitialId, data.AlderInterstitialId);
    replace(AddIds::AlderRVId, data.AlderRVId);
    replace(AddIds::AlderNativeBannerId, data.AlderNativeBannerId);
    replace(AddIds::BirchAppkey, data.BirchAppkey);
    AddIds::AdsMissCount = ParseInt(data.ad_miss_count.value_or("")).value_or(0);
    if (AdKit::DoTimer* timer = AdKit::DoTimer::Instance) {
        timer->getTimeFromJson(SecondsOf(data.TimeInSec), SecondsOf(data.CoolDownTime));
    }
}

void AdsProvider::GetDataFromAddidsScript() {
    AddidsFromScript = {AddIds::AlderBannerId, AddIds::AlderInterstitialId, AddIds::AlderRVId, AddIds::BirchAppkey};
}

void AdsProvider::GetIdsFromJson(const AdIdsData& item) {
    AddidsFromjson.insert(AddidsFromjson.end(),
                          {item.AlderBannerId, item.AlderInterstitialId, item.AlderRVId, item.BirchAppkey});
}

bool AdsProvider::IsIdsMatched() const {
    // Fewer than four entries is no match, which also keeps the index below in range. Further
    // elements add entries that are not compared.
    bool isMatched = AddidsFromjson.size() >= AddidsFromScript.size();
    for (size_t i = 0; isMatched && i < AddidsFromScript.size(); ++i) {
        isMatched = Contains(AddidsFromScript, AddidsFromjson[i]);
    }
    Log::Info("Matched{}", isMatched ? "True" : "False");
    return isMatched;
}
