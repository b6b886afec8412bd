#pragma once

#include "game/ads/FirstInstance.h"

/// For a while after a screen with a native advert has closed, catches a promotion that was still on its way.
class NativeAdsManager : public FirstInstance<NativeAdsManager> {
public:
    /// Ends both checks after that while.
    void Reset();

    bool CheckBanner = false;
    bool CheckNative = false;
    bool CanShowBanner = true;

private:
    void Update() override;
    Routine EndChecks();

    RoutineHandle co;
};
