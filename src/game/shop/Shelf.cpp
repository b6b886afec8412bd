/*
 * Gathers a shelf's compartments, gives them price tag widgets and answers questions about stock
 * and room. Init builds m_ItemCompartmentList, which the queries walk, so before Init the shelf
 * looks empty. The widgets sit in a separate group that LateUpdate keeps in step with a shelf
 * being moved.
 */
#include "game/shop/Shelf.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "game/persistence/SaveRecords.h"
#include "game/shop/InteractablePriceTag.h"
#include "game/shop/PriceTagUISpawner.h"
#include "game/shop/ShelfCompartment.h"
#include "game/shop/ShelfManager.h"

namespace {

bool IsWanted(const ShelfCompartment& compartment, const std::vector<EItemType>& wanted) {
    // An empty list of wishes accepts any type.
    return wanted.empty() || Contains(wanted, compartment.GetItemType());
}

}  // namespace

void Shelf::WhenCreated() {
    InteractableObject::WhenCreated();
    ShelfManager::InitShelf(this);
}

void Shelf::Init() {
    // The loops below append to the list, so a second pass would enter each compartment twice.
    if (m_HasInit) return;
    InteractableObject::Init();
    for (const Node* group : m_ShelfCompartmentGrpList) {
        for (const Node* child : group->Children()) m_ItemCompartmentList.push_back(child->Get<ShelfCompartment>());
    }
    m_Shelf_WorldUIGrp = PriceTagUISpawner::SpawnShelfWorldUIGrp(&GetNode());
    for (ShelfCompartment* compartment : m_ItemCompartmentList) {
        // Passed on before InitShelf, so that the compartment already has it there.
        compartment->m_ItemNotForSale = m_ItemNotForSale;
        compartment->InitShelf(this);
        if (m_ItemNotForSale) continue;
        for (InteractablePriceTag* tag : compartment->m_InteractablePriceTagList) {
            tag->SetPriceTagUI(PriceTagUISpawner::SpawnPriceTagWorldUIGrp(m_Shelf_WorldUIGrp, &tag->GetNode()));
            tag->SetVisibility(false);
        }
    }
}

void Shelf::LateUpdate() {
    // The group hangs under the spawner and does not follow the shelf by itself.
    if (m_IsMovingObject && m_Shelf_WorldUIGrp) m_Shelf_WorldUIGrp->MatchPose(GetNode());
    if (Hud && Hud->IsActive() && HasItemOnShelf()) Hud->SetActive(false);
}

void Shelf::OnDestroyed() {
    ShelfManager::RemoveShelf(this);
    InteractableObject::OnDestroyed();
}

void Shelf::DeHighlightObjects() {
    for (ShelfCompartment* compartment : m_ItemCompartmentList) compartment->HighlightObject(false);
}

bool Shelf::HasItemOnShelf() const {
    return std::ranges::any_of(m_ItemCompartmentList, [](ShelfCompartment* c) { return c->GetItemCount() > 0; });
}

bool Shelf::HasEmptyItemSlotOnShelf() const {
    return std::ranges::any_of(m_ItemCompartmentList, [](ShelfCompartment* c) {
        // A compartment without a type counts as free before HasEnoughSlot is asked.
        return c->GetItemType() == EItemType::None || c->HasEnoughSlot();
    });
}

bool Shelf::HasItemTypeOnShelf(const std::vector<EItemType>& itemTypeList) const {
    // Looks at types only, so a matching compartment counts at any amount, unlike in the overload
    // for a single type.
    return itemTypeList.empty() ||
           std::ranges::any_of(m_ItemCompartmentList, [&](ShelfCompartment* c) { return IsWanted(*c, itemTypeList); });
}

bool Shelf::HasItemTypeOnShelf(EItemType itemType) const {
    return std::ranges::any_of(m_ItemCompartmentList, [&](ShelfCompartment* c) {
        return c->GetItemType() == itemType && c->GetItemCount() > 0;
    });
}

ShelfCompartment* Shelf::GetNonFullItemCompartment(EItemType itemType, bool ignoreNoneType) const {
    const std::vector<ShelfCompartment*> found = GetNonFullItemCompartmentList(itemType, ignoreNoneType);
    // The first in shelf order wins, so when empty compartments are allowed, one may come before a
    // compartment that already holds the type.
    return found.empty() ? nullptr : found.front();
}

std::vector<ShelfCompartment*> Shelf::GetNonFullItemCompartmentList(EItemType itemType, bool ignoreNoneType) const {
    std::vector<ShelfCompartment*> found;
    for (ShelfCompartment* compartment : m_ItemCompartmentList) {
        const bool hasRoom = compartment->GetItemType() == itemType && compartment->HasEnoughSlot();
        // Unless ignoreNoneType is set, a compartment with no items is taken whatever its type.
        if (hasRoom || (!ignoreNoneType && compartment->GetItemCount() <= 0)) found.push_back(compartment);
    }
    return found;
}

ShelfCompartment* Shelf::GetCustomerTargetItemCompartment(const std::vector<EItemType>& targetBuyItemList) const {
    std::vector<Ref<ShelfCompartment>> stocked = m_ItemCompartmentList;
    std::erase_if(stocked,
                  [&](ShelfCompartment* c) { return c->GetItemCount() <= 0 || !IsWanted(*c, targetBuyItemList); });
    // With nothing suitable in stock the choice falls on any compartment, even an empty one, so
    // the result is null only for a shelf without compartments.
    const auto& choice = stocked.empty() ? m_ItemCompartmentList : stocked;
    return choice.empty() ? nullptr : Random::Pick(choice).Get();
}

void Shelf::LoadItemCompartment(const std::vector<ItemTypeAmount>& itemTypeAmountList) {
    // Records match compartments by position: with 4 compartments and 6 records the last 2 are
    // ignored, and with fewer records the remaining compartments stay as they are.
    for (int i = 0; i < std::min(Count(m_ItemCompartmentList), Count(itemTypeAmountList)); ++i) {
        ShelfCompartment& compartment = *m_ItemCompartmentList[i];
        const auto& [itemType, amount] = itemTypeAmountList[i];
        compartment.SetCompartmentItemType(itemType);
        compartment.CalculatePositionList();
        compartment.SpawnItem(amount, true);
    }
}
