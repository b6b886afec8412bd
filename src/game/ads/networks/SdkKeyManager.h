#pragma once

#include <optional>
#include <string>
#include <vector>

struct AlderSDKProperties {
    std::string AccountName;
    std::string sdkKey;
};

struct SdkKeyAsset {
    std::string AlderSdkKey;
};

/// The first network's keys, from the deployment settings.
class SdkKeyManager {
public:
    static SdkKeyAsset GetSdkObject();
    static std::vector<AlderSDKProperties> Sdk_Keys();
    /// The first profile with that name or that key.
    static std::optional<AlderSDKProperties> GetSDKProperty(const std::string& StringToMatch);
};
