/*
 * Reads the first network's key and its named profiles from the deployment settings, afresh on
 * every call.
 */
#include "game/ads/networks/SdkKeyManager.h"

#include "engine/platform/Deployment.h"

#include <fmt/core.h>

SdkKeyAsset SdkKeyManager::GetSdkObject() { return {Deployment::Text("ads.alder.sdkKey")}; }

std::vector<AlderSDKProperties> SdkKeyManager::Sdk_Keys() {
    std::vector<AlderSDKProperties> profiles;
    while (true) {
        // The count so far is the next index: 0, then 1. The first index without a name ends the
        // list, so with 0 and 2 filled in, 2 is not found.
        const std::string profile = fmt::format("ads.alder.profiles.{}.", profiles.size());
        const std::string name = Deployment::Text(profile + "accountName");
        if (name.empty()) return profiles;
        profiles.push_back({name, Deployment::Text(profile + "sdkKey")});
    }
}

std::optional<AlderSDKProperties> SdkKeyManager::GetSDKProperty(const std::string& StringToMatch) {
    for (const AlderSDKProperties& profile : Sdk_Keys()) {
        if (profile.AccountName == StringToMatch || profile.sdkKey == StringToMatch) return profile;
    }
    return std::nullopt;
}
