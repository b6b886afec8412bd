#include "game/tutorial/PackSource.h"

#include "game/management/RestockManager.h"
#include "game/persistence/CPlayerData.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/InteractablePackagingBox_Item.h"
#include "game/shop/Shelf.h"
#include "game/shop/ShelfCompartment.h"
#include "game/shop/ShelfManager.h"

#include <algorithm>

namespace {

using Player = InteractionPlayerController;

bool HoldsPacks(const ShelfCompartment& compartment) {
    return compartment.GetItemCount() > 0 && Player::IsCardPackOrBox(compartment.GetItemType());
}

// Its mirror also keeps a pack that is out of the hand to be torn.
bool HasPackInHand() { return std::ranges::any_of(CPlayerData::m_HoldItemTypeList, Player::IsCardPackOrBox); }

ShelfCompartment* StockedCompartment() {
    for (const Shelf* shelf : ShelfManager::GetShelfList()) {
        for (ShelfCompartment* compartment : shelf->GetItemCompartmentList()) {
            if (compartment && HoldsPacks(*compartment)) return compartment;
        }
    }
    return nullptr;
}

// In the hands, or being set down, a box is no longer among the boxes that lie about.
InteractablePackagingBox_Item* CarriedBox() {
    const Player* player = Player::Find();
    if (!player) return nullptr;
    if (player->m_IsHoldBoxMode) return player->m_CurrentHoldingItemBox;
    if (player->m_IsMovingBoxMode)
        return dynamic_cast<InteractablePackagingBox_Item*>(player->m_CurrentRaycastObject.Get());
    return nullptr;
}

// The carried one first: it has been picked up to be put on a shelf.
InteractablePackagingBox_Item* BoxOfPacks() {
    InteractablePackagingBox_Item* carried = CarriedBox();
    if (carried && HoldsPacks(*carried->m_ItemCompartment)) return carried;
    for (InteractablePackagingBox_Item* box : RestockManager::GetItemPackagingBoxListWithItem(true)) {
        if (HoldsPacks(*box->m_ItemCompartment)) return box;
    }
    return nullptr;
}

}  // namespace

PackSource PackSource::Find() {
    if (HasPackInHand()) return {Place::Hands};
    if (ShelfCompartment* compartment = StockedCompartment()) return {Place::Shelf, &compartment->GetNode()};
    if (InteractablePackagingBox_Item* box = BoxOfPacks()) return {Place::Box, &box->GetNode()};
    return {};
}
