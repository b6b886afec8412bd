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

// The one in the hands first: it is picked up to be put on a shelf, and is no longer among the boxes that lie about.
InteractablePackagingBox_Item* BoxOfPacks() {
    const Player* player = Player::Find();
    InteractablePackagingBox_Item* held =
        player && player->m_IsHoldBoxMode ? player->m_CurrentHoldingItemBox.Get() : nullptr;
    if (held && HoldsPacks(*held->m_ItemCompartment)) return held;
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
