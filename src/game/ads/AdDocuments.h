#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One element of the remote advert configuration. Every value is text, and any may be absent.
struct AdIdsData {
    using Member = std::optional<std::string>;

    Member AlderBannerId;
    Member AlderBanner2Id;
    Member AlderInterstitialId;
    Member AlderRVId;
    Member AlderNativeBannerId;
    Member BirchAppkey;
    Member ad_miss_count;
    Member AdsPercentage;
    Member ad_provider;
    Member ad_provider_Banner;
    Member smart_type;
    Member DisableInhouse;
    Member DisableAds;
    Member TimeInSec;
    Member CoolDownTime;
};

/// One promoted app.
struct AppItem {
    std::string AppTitle;
    /// Its picture; in the list of videos, its video.
    std::string IconUrl;
    /// The store's package id. It is safe in a file name.
    std::string Id;
};

struct CrossPromoDescriptor {
    std::vector<AppItem> Items;

    int AppsCount() const { return int(Items.size()); }
};

/// Reads the documents that the advert kit downloads. They are not trusted.
namespace AdDocuments {

/// No document is larger, so none takes long to read.
inline constexpr size_t kLargestDocument = 256 << 10;
inline constexpr size_t kMostApps = 64;
inline constexpr size_t kLongestId = 150;

/// Empty when the text is not JSON or has no usable array.
std::vector<AdIdsData> ParseConfiguration(std::string_view text);
/// Skips an entry that lacks a member, or whose id holds anything but letters, digits, ".", "_" and "-".
CrossPromoDescriptor ParseDescriptor(std::string_view text);
/// The country in a geo service's answer; nothing when the answer names none.
std::optional<std::string> ParseCountryName(std::string_view text);

}  // namespace AdDocuments
