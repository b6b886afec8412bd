/*
 * Gathers a rack's compartments, gives their price tags a UI and finds room for boxes. Creation
 * registers the rack with ShelfManager, and Init fills two parallel lists that the later lookups
 * use. Destruction takes the rack out of the registry again.
 */
#include "game/shop/WarehouseShelf.h"

#include "engine/core/Lists.h"
#include "game/shop/InteractablePriceTag.h"
#include "game/shop/InteractableStorageCompartment.h"
#include "game/shop/PriceTagUISpawner.h"
#include "game/shop/ShelfCompartment.h"
#include "game/shop/ShelfManager.h"

namespace {

bool HasRoomForBox(ShelfCompartment& compartment, EItemType itemType, bool isBigBox, bool ignoreNoneType) {
    // Unless ignoreNoneType is set, an empty compartment is accepted whatever its label. Otherwise
    // the label is compared before CheckBoxType, so a compartment labelled for another article is
    // refused without that call.
    if (!ignoreNoneType && compartment.GetItemCount() <= 0) return true;
    return compartment.GetItemType() == itemType && compartment.CheckBoxType(isBigBox) == isBigBox &&
           compartment.HasEnoughSlot();
}

}  // namespace

void WarehouseShelf::WhenCreated() {
    InteractableObject::WhenCreated();
    ShelfManager::InitWarehouseShelf(this);
}

void WarehouseShelf::Init() {
    // A second run would append the same compartments again and spawn more tags.
    if (m_HasInit) return;
    InteractableObject::Init();
    for (const Node* group : m_ShelfCompartmentGrpList) {
        for (const Node* child : group->Children()) {
            // One entry goes into each list per child, which keeps equal indices on the same
            // compartment; the loop below pairs them by index.
            m_ItemCompartmentList.push_back(child->Get<ShelfCompartment>());
            m_StorageCompartmentList.push_back(child->Get<InteractableStorageCompartment>());
        }
    }
    // Must exist before the loop, which hands it to each tag's spawn call.
    m_Shelf_WorldUIGrp = PriceTagUISpawner::SpawnShelfWorldUIGrp(&GetNode());
    for (int i = 0; i < Count(m_StorageCompartmentList); ++i) {
        m_StorageCompartmentList[i]->InitWarehouseShelf(this, m_ItemCompartmentList[i], i);
        for (InteractablePriceTag* tag : m_ItemCompartmentList[i]->m_InteractablePriceTagList) {
            tag->SetPriceTagUI(
                PriceTagUISpawner::SpawnPriceTagWarehouseRakWorldUIGrp(m_Shelf_WorldUIGrp, &tag->GetNode()));
            tag->SetVisibility(false);
        }
    }
}

void WarehouseShelf::LateUpdate() {
    // The UI group does not take the rack's pose by itself, so the pose is copied during a move.
    if (m_IsMovingObject && m_Shelf_WorldUIGrp) m_Shelf_WorldUIGrp->MatchPose(GetNode());
}

void WarehouseShelf::OnDestroyed() {
    ShelfManager::RemoveWarehouseShelf(this);
    for (InteractableStorageCompartment* storage : m_StorageCompartmentList) {
        if (storage) storage->DisableAllItem();
    }
    InteractableObject::OnDestroyed();
}

ShelfCompartment* WarehouseShelf::GetWarehouseCompartment(int index) const {
    // A negative or too large index gives null instead of reading outside the list.
    return IsIndexOf(m_StorageCompartmentList, index) ? m_StorageCompartmentList[index]->GetShelfCompartment()
                                                      : nullptr;
}

ShelfCompartment* WarehouseShelf::GetNonFullItemCompartment(EItemType itemType, bool isBigBox, bool ignoreNoneType) {
    // The first match in group order, then child order, wins.
    for (ShelfCompartment* compartment : m_ItemCompartmentList) {
        if (HasRoomForBox(*compartment, itemType, isBigBox, ignoreNoneType)) return compartment;
    }
    return nullptr;
}

std::vector<ShelfCompartment*> WarehouseShelf::GetNonFullItemCompartmentList(EItemType itemType, bool isBigBox,
                                                                             bool ignoreNoneType) {
    std::vector<ShelfCompartment*> found;
    // Goes on after a match, so one call may size several empty compartments that carry this
    // label.
    for (ShelfCompartment* compartment : m_ItemCompartmentList) {
        if (HasRoomForBox(*compartment, itemType, isBigBox, ignoreNoneType)) found.push_back(compartment);
    }
    return found;
}
