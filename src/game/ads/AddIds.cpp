/*
 * Fills the shared static fields from the deployment settings and lists them with secrets masked.
 * Loading overwrites every field, so it has to come before the remote configuration is applied, or
 * it would undo those values.
 */
#include "game/ads/AddIds.h"

#include "engine/core/Strings.h"
#include "engine/platform/Deployment.h"

#include <utility>

namespace {

// Of one length for every secret, so it does not give away how long the real one is.
constexpr char kMask[] = "********";

// An empty secret stays empty, which shows that the setting is missing.
std::string Masked(const std::string& secret) { return secret.empty() ? "" : kMask; }

// Any value of the query may be a token, whatever its key.
std::string MaskedLink(const std::string& link) {
    // For example, `page?x=1&y` becomes `page?x=********&********`. A link without a query is
    // returned whole.
    const size_t query = link.find('?');
    if (query == std::string::npos) return link;
    std::string masked = link.substr(0, query);
    char separator = '?';
    for (const std::string_view pair : Split(std::string_view(link).substr(query + 1), '&')) {
        masked += std::exchange(separator, '&');
        // Without an equals sign `find` gives `npos`, and adding 1 wraps it to 0: nothing of the
        // pair is copied and the mask stands for all of it.
        masked += pair.substr(0, pair.find('=') + 1);
        masked += kMask;
    }
    return masked;
}

}  // namespace

void AddIds::LoadFromDeployment() {
    using Deployment::Text;
    OtherNetworkAppId = Text("ads.otherNetworkAppId");
    AlderInterstitialId = Text("ads.alder.interstitialId");
    AlderBannerId = Text("ads.alder.bannerId");
    AlderRVId = Text("ads.alder.rewardedId");
    AlderNativeBannerId = Text("ads.alder.nativeBannerId");
    AlderBanner2Id = Text("ads.alder.banner2Id");
    BirchAppkey = Text("ads.birch.appKey");
    AppName = Text("build.appName");
    Package = Text("build.package");
    Version = Text("build.version");
    // Absent or non-numeric text gives 0.
    Bundle = ParseInt(Text("build.bundle")).value_or(0);
    KeyPass = Text("build.keyPass");
    KeyPath = Text("build.keyPath");
    OtherStoreAppID = Text("build.otherStoreAppId");
    JsonLink = Text("ads.configurationUrl");
    AdsMissCount = 1;
}

std::vector<AddIds::Listed> AddIds::List() {
    // The texts are copies, so a list does not follow later changes to the fields. The two
    // integers are listed by name only.
    return {{"OtherNetworkAppId", OtherNetworkAppId},
            {"AlderInterstitialId", AlderInterstitialId},
            {"AlderBannerId", AlderBannerId},
            {"AlderRVId", AlderRVId},
            {"AlderNativeBannerId", AlderNativeBannerId},
            {"AlderBanner2Id", AlderBanner2Id},
            {"BirchAppkey", Masked(BirchAppkey)},
            {"AppName", AppName},
            {"Package", Package},
            {"Version", Version},
            {"Bundle", std::nullopt},
            {"KeyPass", Masked(KeyPass)},
            {"KeyPath", KeyPath},
            {"OtherStoreAppID", OtherStoreAppID},
            {"JsonLink", MaskedLink(JsonLink)},
            {"AdsMissCount", std::nullopt}};
}
