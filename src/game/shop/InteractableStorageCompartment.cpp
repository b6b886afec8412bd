/*
 * Hands stored boxes from a rack compartment to the player. InitWarehouseShelf has to come first,
 * since the click and the teardown both work through m_ShelfCompartment.
 */
#include "game/shop/InteractableStorageCompartment.h"

#include "game/player/InteractionPlayerController.h"
#include "game/shop/InteractablePackagingBox_Item.h"
#include "game/shop/ShelfCompartment.h"
#include "game/shop/WarehouseShelf.h"

void InteractableStorageCompartment::InitWarehouseShelf(WarehouseShelf* warehouseShelf,
                                                        ShelfCompartment* shelfCompartment, int index) {
    m_WarehouseShelf = warehouseShelf;
    m_ShelfCompartment = shelfCompartment;
    shelfCompartment->SetIndex(index);
    shelfCompartment->SetWarehouseShelf(warehouseShelf);
}

void InteractableStorageCompartment::OnMouseButtonUp() {
    InteractablePackagingBox_Item* box = m_ShelfCompartment->GetLastInteractablePackagingBox();
    // An empty compartment, or a box that may not be picked up, leaves the click without effect.
    if (!box || !box->CanPickup()) return;
    box->StartHoldBox(true, InteractionPlayerController::Instance()->m_HoldItemPos);
    // Taken off the list once held, so that the next click gets another box.
    m_ShelfCompartment->RemoveBox(box);
}

void InteractableStorageCompartment::DisableAllItem() {
    // A copy, since each box takes itself off the compartment's list.
    for (InteractablePackagingBox_Item* box : std::vector(m_ShelfCompartment->GetInteractablePackagingBoxList())) {
        if (box) box->OnDestroyed();
    }
}
