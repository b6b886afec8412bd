#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The advert units and keys in use: those of the deployment settings, until the remote configuration replaces them.
class AddIds {
public:
    struct Listed {
        std::string_view name;
        /// With its secrets masked. Empty for a field that is no text.
        std::optional<std::string> text;
    };

    static void LoadFromDeployment();
    /// Every field, in order, fit to be shown.
    static std::vector<Listed> List();

    static inline std::string OtherNetworkAppId;
    static inline std::string AlderInterstitialId;
    /// The single banner, and the left one of a pair.
    static inline std::string AlderBannerId;
    static inline std::string AlderRVId;
    static inline std::string AlderNativeBannerId;
    static inline std::string AlderBanner2Id;
    static inline std::string BirchAppkey;
    static inline std::string AppName;
    static inline std::string Package;
    static inline std::string Version;
    static inline int Bundle = 0;
    static inline std::string KeyPass;
    static inline std::string KeyPath;
    static inline std::string OtherStoreAppID;
    /// The address of the remote configuration.
    static inline std::string JsonLink;
    /// How many interstitials a new player is spared.
    static inline int AdsMissCount = 1;
};
