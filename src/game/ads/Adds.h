#pragma once

#include "engine/core/EnumNames.h"
#include "game/ads/FirstInstance.h"

#include <optional>
#include <string>

NAMED_ENUM(BannerType, TopBanner, SmartBanner, None);

/// The advert switches and preferences. It keeps the kit's node for the whole run.
class Adds : public FirstInstance<Adds> {
public:
    using Member = std::optional<std::string>;
    using BannerType = ::BannerType;
    enum class SmartType { Single, Dual, Hybrid };
    enum class AdsPercentage { P100, P50 };
    enum class AdPrefKey { Birch, Alder };
    enum class Status { Yes, No };
    enum class Memory { None, _1GB, _2GB, _3GB, _4GB };

    /// False also without the kit.
    static bool AreOn() { return Instance && Instance->DisableAds == Status::No; }
    static bool CheckStatus(const Member& status);

    // Each takes a member of the remote configuration.
    void SetAdsPercentage(const Member& Percentage);
    void SetPreference(const Member& AdProvider);
    void SetBannerPreference(const Member& AdProvider);
    void SetSmartTypePreference(const Member& AdProvider);
    void SetInhouseAdsStatus(const Member& isActive);
    void SetAdsStatus(const Member& isActive);

    bool HaveMemory() const { return true; }
    bool IsPortrait() const;
    bool isTablet() const;
    bool IsDualBanner() const { return Banner != BannerType::TopBanner && smartType == SmartType::Dual; }
    /// In the networks' points.
    float BannerWidth() const { return isTablet() ? 468 : 320; }

    BannerType Banner = BannerType::None;
    SmartType smartType = SmartType::Single;
    Status DisableAds = Status::No;
    Status DisableInhouse = Status::No;
    Status CanShowBannerHideBtn = Status::No;
    AdPrefKey PrefKey = AdPrefKey::Birch;
    AdPrefKey BannerPrefKey = AdPrefKey::Birch;
    /// `P50` lets every other interstitial through, and stops the timed ones.
    AdsPercentage Ads = AdsPercentage::P100;
    Memory LowMemoryDevice = Memory::_2GB;
    int deviceMem = 0;
    int deviceMemNeeded = 0;

private:
    void WhenCreated() override;
    void WhenStarted() override;
};
