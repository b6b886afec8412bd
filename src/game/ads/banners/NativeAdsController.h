#pragma once

#include "engine/scene/Component.h"

/// On a screen that carries a native advert while it is open.
class NativeAdsController : public Component {
public:
    void DisableNativeAds();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};
