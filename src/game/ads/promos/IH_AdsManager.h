#pragma once

#include "game/ads/FirstInstance.h"
#include "game/ads/promos/CrossPromoController.h"

/// The promo slots by their roles. Any of them may be missing.
class IH_AdsManager : public FirstInstance<IH_AdsManager> {
public:
    static void ShowInHouseAd(CrossPromoController* slot);
    static void HideInHouseAd(CrossPromoController* slot);

    void DestroyCrossPromo();
    void GetAllCrossPromoInToList();
    /// The one for the kind of banner that the game shows.
    CrossPromoController* BannerSlot() const;
    void HideBannerSlots();
    bool IsFullScreenShowing() const { return (InHouseAd && InHouseAd->IsShowing) || (Big && Big->IsShowing); }

    Ref<CrossPromoController> Big;
    Ref<CrossPromoController> Native;
    Ref<CrossPromoController> TopBanner;
    Ref<CrossPromoController> SmartBanner;
    Ref<CrossPromoController> InHouseAd;
    Ref<CrossPromoController> Icon;
    std::vector<Ref<CrossPromoController>> promoControllers;

private:
    void WhenCreated() override;
};
