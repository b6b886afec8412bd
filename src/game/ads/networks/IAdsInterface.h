#pragma once

/// One advert network, as the dispatcher sees it. Showing does nothing while no advert is ready.
class IAdsInterface {
public:
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedLoaded() const = 0;
    virtual void ShowRewarded() = 0;

protected:
    ~IAdsInterface() = default;
};
