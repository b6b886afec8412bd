#pragma once

#include <functional>
#include <string>
#include <string_view>

/// What the screens call for adverts and analytics. Nothing that goes wrong behind it reaches the caller, so a scene
/// works without the advert kit.
class AdsManager {
public:
    static void Interstitial_Ad();
    static void Interstitial_Ad_WithAdLoading(float time, bool ConsiderTime);
    static void Rewarded_Ad(std::function<void()> m_Reward = {});
    static void Analytics(std::string_view text);
    static void Rate_Us();
    /// With `hasProbility`, only half of the time.
    static void ShowNativeRating(bool hasProbility);
    static bool ProbabilityCheck(float val);
    /// The one call that does need the kit.
    static void Privacy_Policy(const std::string& link);
    static void MoreGames();
    static void RestrictAppOpen();
    static void Unload_Resources();
};
