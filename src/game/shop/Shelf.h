#pragma once

#include "game/player/InteractableObject.h"

#include <vector>

class ShelfCompartment;
struct ItemTypeAmount;

/// A sales shelf: a frame round compartments of loose goods.
class Shelf : public InteractableObject {
public:
    bool m_ItemNotForSale = false;
    /// Each child of these carries one compartment.
    std::vector<Ref<Node>> m_ShelfCompartmentGrpList;
    bool isCompartmentHighlighted = false;
    /// Markers that the hints raise over the shop's first shelf.
    Ref<Node> Hud;
    Ref<Node> PickupItemHud;

    void Init() override;
    void OnDestroyed() override;
    void DeHighlightObjects() override;

    bool HasItemOnShelf() const;
    bool HasEmptyItemSlotOnShelf() const;
    /// Goes by the labels, so an empty compartment counts. True for an empty list.
    bool HasItemTypeOnShelf(const std::vector<EItemType>& itemTypeList) const;
    /// Only goods count.
    bool HasItemTypeOnShelf(EItemType itemType) const;
    /// With `ignoreNoneType`, only compartments that are already labelled with the type.
    ShelfCompartment* GetNonFullItemCompartment(EItemType itemType, bool ignoreNoneType) const;
    std::vector<ShelfCompartment*> GetNonFullItemCompartmentList(EItemType itemType, bool ignoreNoneType) const;
    /// One that holds something wanted, or else any.
    ShelfCompartment* GetCustomerTargetItemCompartment(const std::vector<EItemType>& targetBuyItemList) const;
    const std::vector<Ref<ShelfCompartment>>& GetItemCompartmentList() const { return m_ItemCompartmentList; }
    void LoadItemCompartment(const std::vector<ItemTypeAmount>& itemTypeAmountList);

protected:
    void WhenCreated() override;
    void LateUpdate() override;
};
