/*
 * Turns the shop's furniture, shelf stock and stock boxes into JSON by walking the lists that the
 * managers hold. Entries for furniture and boxes are built in layers: first the fields of their
 * kind, then `id` and `position`, then what only that list has. Without a manager the answer is an
 * empty list, not a `Failure`.
 */
#include "tools/drive/ShopState.h"

#include "engine/render/MeshRenderer.h"
#include "game/management/RestockManager.h"
#include "game/shop/InteractablePackagingBox_Item.h"
#include "game/shop/Item.h"
#include "game/shop/Shelf.h"
#include "game/shop/ShelfCompartment.h"
#include "game/shop/ShelfManager.h"
#include "game/shop/WarehouseShelf.h"
#include "tools/drive/Lookup.h"

namespace {

Json Contents(const ShelfCompartment& compartment) {
    return {{"type", EnumName(compartment.GetItemType())}, {"amount", compartment.GetItemCount()}};
}

Json Placed(const InteractableObject& object, Json entry) {
    entry["id"] = object.GetNode().Id();
    entry["position"] = ToJson(object.GetNode().Position());
    return entry;
}

// The list comes as a pointer to member, so one body serves shelves, racks and other furniture. A
// piece without compartments gets an empty `stock`.
template <class T>
Json Furniture(std::vector<Ref<T>> ShelfManager::*list) {
    Json all = Json::array();
    if (!ShelfManager::Find()) return all;
    for (const InteractableObject* object : ShelfManager::Find()->*list) {
        Json stock = Json::array();
        for (const ShelfCompartment* compartment : object->m_ItemCompartmentList)
            stock.push_back(Contents(*compartment));
        all.emplace_back(PieceState(*object))["stock"] = stock;
    }
    return all;
}

}  // namespace

Json PieceState(const InteractableObject& object) {
    // The remainder turns a yaw of 359.7, which rounds to 360, into 0.
    return Placed(object, {{"type", EnumName(object.m_ObjectType)},
                           {"yaw", RoundToInt(EulerAngles(object.GetNode().Rotation()).y) % 360},
                           {"boxed", object.GetIsBoxedUp()}});
}

Json ShelvesState() { return Furniture(&ShelfManager::m_ShelfList); }
Json DrawnGoodsState() {
    Json all = Json::array();
    if (!ShelfManager::Find()) return all;
    const auto isDrawn = [](const Item* item) { return item->m_Mesh->IsEnabled(); };
    for (const Shelf* shelf : ShelfManager::Find()->m_ShelfList) {
        // These counts carry no ids. They match ShelvesState by index, as both walk the same list
        // in order.
        Json& counts = all.emplace_back(Json::array());
        for (const ShelfCompartment* compartment : shelf->m_ItemCompartmentList)
            counts.push_back(std::ranges::count_if(compartment->m_StoredItemList, isDrawn));
    }
    return all;
}

Json RacksState() { return Furniture(&ShelfManager::m_WarehouseShelfList); }
Json FurnitureState() { return Furniture(&ShelfManager::m_InteractableObjectList); }

Json BoxesState() {
    Json all = Json::array();
    if (!RestockManager::Find()) return all;
    for (const InteractablePackagingBox_Item* box : RestockManager::GetItemPackagingBoxList()) {
        Json& entry = all.emplace_back(Placed(*box, Contents(*box->m_ItemCompartment)));
        entry["big"] = box->m_IsBigBox;
        // The stored indexes are read only while the box is on a rack.
        entry["rack"] = box->m_IsStored ? box->m_StoredWarehouseShelfIndex : -1;
        entry["compartment"] = box->m_IsStored ? box->m_StorageCompartmentIndex : -1;
    }
    return all;
}
