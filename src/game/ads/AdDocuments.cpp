/*
 * Turns downloaded JSON text into plain structs, and text that cannot be read into empty results
 * instead of exceptions. Each public function parses the whole text, picks out members through
 * `StringOf`, `TextOf` or `ObjectsOf`, and returns copies that outlive the parsed document. A
 * member of the wrong type is treated like an absent one.
 */
#include "game/ads/AdDocuments.h"

#include "engine/core/JsonNesting.h"

#include <nlohmann/json.hpp>

namespace AdDocuments {
namespace {

using Json = nlohmann::json;

constexpr size_t kLongestTitle = 200;

// Also what a promotion's settings file keeps of a download.
Json Parse(std::string_view text) { return JsonNesting::IsTooDeep(text) ? Json() : Json::parse(text, nullptr, false); }

// `find` on anything but an object gives `end()`, so a failed parse or a top-level array comes out
// as nothing without a check of its own.
std::optional<std::string> StringOf(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? std::optional(found->get<std::string>()) : std::nullopt;
}

/// A number or a truth value counts in its written form.
std::optional<std::string> TextOf(const Json& object, const char* name) {
    // So 50 and "50" both give the text 50, and true gives the text true. Null, arrays and objects
    // give nothing.
    const auto found = object.find(name);
    const bool isWritten = found != object.end() && (found->is_number() || found->is_boolean());
    return isWritten ? found->dump() : StringOf(object, name);
}

// The pointers lead into `document`, which must outlive them unchanged; callers therefore hold it
// in a local variable and never pass a temporary.
std::vector<const Json*> ObjectsOf(const Json& document, const char* arrayName) {
    std::vector<const Json*> objects;
    const auto array = document.find(arrayName);
    if (array == document.end() || !array->is_array()) return objects;
    for (const Json& element : *array) {
        if (element.is_object()) objects.push_back(&element);
    }
    return objects;
}

// The quoted keys are matched exactly, case included, and some differ from the field beside them,
// such as "Ads_Percentage" for `AdsPercentage`.
AdIdsData parseIDs(const Json& node) {
    return {.AlderBannerId = TextOf(node, "AlderBannerId"),
            .AlderBanner2Id = TextOf(node, "AlderBanner2Id"),
            .AlderInterstitialId = TextOf(node, "AlderInterstitialId"),
            .AlderRVId = TextOf(node, "AlderRVId"),
            .AlderNativeBannerId = TextOf(node, "AlderNativeBannerId"),
            .BirchAppkey = TextOf(node, "BirchAppKey"),
            .ad_miss_count = TextOf(node, "ad_miss_count"),
            .AdsPercentage = TextOf(node, "Ads_Percentage"),
            .ad_provider = TextOf(node, "ad_provider"),
            .ad_provider_Banner = TextOf(node, "ad_provider_Banner"),
            .smart_type = TextOf(node, "smart_type"),
            .DisableInhouse = TextOf(node, "Disable_Inhouse_Ads"),
            .DisableAds = TextOf(node, "Disable_Ads"),
            .TimeInSec = TextOf(node, "TimeInSec"),
            .CoolDownTime = TextOf(node, "CoolDownTime")};
}

bool IsPackageId(std::string_view id) {
    constexpr std::string_view kAllowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-";
    return !id.empty() && id.size() <= kLongestId && id.find_first_not_of(kAllowed) == id.npos;
}

std::optional<AppItem> parseItem(const Json& node) {
    // All three must be JSON strings: an `Id` written as a number drops the entry. The title's
    // limit counts bytes, so 200 covers only 100 letters of two UTF-8 bytes each.
    const auto title = StringOf(node, "AppTitle"), address = StringOf(node, "IconUrl"), id = StringOf(node, "Id");
    if (!title || !address || !id || !IsPackageId(*id) || title->size() > kLongestTitle) return std::nullopt;
    return AppItem{*title, *address, *id};
}

}  // namespace

std::vector<AdIdsData> ParseConfiguration(std::string_view text) {
    constexpr size_t kMostElements = 64;
    const Json document = Parse(text);
    const std::vector<const Json*> nodes = ObjectsOf(document, "Android");
    std::vector<AdIdsData> elements;
    // One element too many rejects the whole configuration: 64 are read, 65 give an empty list.
    // `ParseDescriptor` instead keeps the first entries of a list that is too long.
    if (nodes.size() > kMostElements) return elements;
    for (const Json* node : nodes) elements.push_back(parseIDs(*node));
    return elements;
}

CrossPromoDescriptor ParseDescriptor(std::string_view text) {
    const Json document = Parse(text);
    CrossPromoDescriptor descriptor;
    for (const Json* node : ObjectsOf(document, "AppsList-Android")) {
        // Counts accepted items, so skipped entries do not use up the limit.
        if (descriptor.Items.size() == kMostApps) break;
        if (std::optional<AppItem> item = parseItem(*node)) descriptor.Items.push_back(std::move(*item));
    }
    return descriptor;
}

std::optional<std::string> ParseCountryName(std::string_view text) { return StringOf(Parse(text), "country_name"); }

}  // namespace AdDocuments
