/*
 * Holds the promo slots by role and passes calls on to them, accepting a null slot as nothing to
 * do. The list is filled at creation and leaves out empty roles; a slot assigned later joins it
 * only when `GetAllCrossPromoInToList` runs again.
 */
#include "game/ads/promos/IH_AdsManager.h"

#include "engine/scene/Node.h"
#include "game/ads/Adds.h"

void IH_AdsManager::WhenCreated() {
    Register();
    GetAllCrossPromoInToList();
}

void IH_AdsManager::ShowInHouseAd(CrossPromoController* slot) {
    if (slot) slot->ShowAd();
}

void IH_AdsManager::HideInHouseAd(CrossPromoController* slot) {
    if (slot) slot->HideInhouseAd();
}

void IH_AdsManager::DestroyCrossPromo() {
    // The list is emptied first, so a second call does nothing. A slot may have destroyed its own
    // node since it was listed, hence the check.
    for (CrossPromoController* slot : std::exchange(promoControllers, {})) {
        if (slot) slot->GetNode().Destroy();
    }
}

void IH_AdsManager::GetAllCrossPromoInToList() {
    promoControllers = {Big, Native, TopBanner, SmartBanner, InHouseAd, Icon};
    std::erase_if(promoControllers, [](const CrossPromoController* slot) { return !slot; });
}

CrossPromoController* IH_AdsManager::BannerSlot() const {
    // Null is a valid answer for `ShowInHouseAd` and `HideInHouseAd`.
    if (Adds::Instance->Banner == BannerType::None) return nullptr;
    return Adds::Instance->Banner == BannerType::TopBanner ? TopBanner : SmartBanner;
}

void IH_AdsManager::HideBannerSlots() {
    HideInHouseAd(TopBanner);
    HideInHouseAd(SmartBanner);
}
