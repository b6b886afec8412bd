#pragma once

#include "engine/scene/Node.h"
#include "game/persistence/ContentEnums.h"

#include <vector>

class InteractablePackagingBox_Item;
class InteractablePriceTag;
class Item;
class Shelf;
class WarehouseShelf;

/// A grid of slots for one item type: part of a sales shelf, part of a rack (whose slots hold boxes), or the inside of
/// a stock box.
class ShelfCompartment : public Component {
public:
    bool m_CanPutItem = true;
    bool m_CanPutBox = false;
    bool m_ItemNotForSale = false;
    bool m_CanLockItemLabel = true;

    /// The grid grows from here: columns against its right, rows along its forward.
    Ref<Node> m_StartLoc;
    Ref<Node> m_EndWidthLoc;
    Ref<Node> m_EndDepthLoc;
    Ref<Node> m_EndHeightLoc;
    /// Slot points are made under this node when something first flies to them.
    Ref<Node> m_PosListGrp;
    Ref<Node> m_CustomerStandLoc;
    Ref<Node> m_StoredItemListGrp;
    Ref<Node> m_Highlighter;
    std::vector<Ref<InteractablePriceTag>> m_InteractablePriceTagList;

    bool m_ApplyScaleOffset = false;
    bool m_HeightGoesUp = false;
    bool m_AffectedByTallItem = false;
    /// A panel behind the last row hides the goods from whoever stands there.
    bool m_HasSolidBack = false;
    int m_SizeX = 4;
    int m_SizeY = 8;
    int m_SizeZ = 1;

    // Owners.
    void InitShelf(Shelf* shelf);
    void SetWarehouseShelf(WarehouseShelf* warehouseShelf);
    Shelf* GetShelf() const { return m_Shelf; }
    WarehouseShelf* GetWarehouseShelf() const { return m_WarehouseShelf; }
    void SetIndex(int index) { m_Index = index; }
    int GetIndex() const { return m_Index; }
    int GetWarehouseIndex() const;

    // The label and the grid.
    /// Leaves the grid as it is. A type that the game does not know counts as none.
    void SetCompartmentItemType(EItemType itemType);
    void CalculatePositionList();
    /// An empty compartment adopts the type. Returns the compartment's type, for the caller to compare.
    EItemType CheckItemType(EItemType itemType);
    /// Only when empty.
    void RemoveLabel(bool playSound);
    EItemType GetItemType() const { return m_ItemType; }
    /// Items, or on a rack boxes.
    int GetItemCount() const { return m_ItemAmount; }
    int GetMaxItemCount() const { return m_MaxItemCount; }
    bool HasEnoughSlot() const { return m_ItemAmount < m_MaxItemCount; }
    Node* GetEmptySlotTransform() { return &SlotPoint(m_ItemAmount); }
    Node* GetLastEmptySlotTransform() { return &SlotPoint(m_MaxItemCount - m_ItemAmount - 1); }
    Node* GetEmptySlotParent() const { return m_StoredItemListGrp; }

    // Goods.
    /// Fills a fresh compartment, as far as it has slots.
    void SpawnItem(int amount, bool spawnFromFront);
    /// The caller has already sent the item to its slot.
    void AddItem(Item* item, bool addToFront);
    void RemoveItem(Item* item);
    /// These three give null when there is no item.
    Item* TakeItemToHand(bool getLastItem = true);
    Item* GetFirstItem() const;
    Item* GetLastItem() const;
    void RefreshItemPosition(bool spawnFromFront);
    /// Hands every item back to the pool.
    void DisableAllItem();

    // Boxes on a rack.
    /// An empty compartment adopts the size. Returns whether the compartment is for big boxes.
    bool CheckBoxType(bool isBigBox);
    void SetCompartmentBoxType(bool isBigBox);
    bool CheckBoxItemType(EItemType itemType) const;
    void AddBox(InteractablePackagingBox_Item* box);
    void RemoveBox(InteractablePackagingBox_Item* box);
    /// The fullest first, so that the emptiest is the next to be taken.
    void ArrangeBoxItemBasedOnItemCount();
    const std::vector<Ref<InteractablePackagingBox_Item>>& GetInteractablePackagingBoxList() const {
        return m_InteractablePackagingBoxList;
    }
    InteractablePackagingBox_Item* GetLastInteractablePackagingBox() const;

    // Tags; these do nothing for goods that are not for sale.
    void SetPriceTagVisibility(bool isVisible);
    void SetIgnoreCull(bool ignoreCull);
    void SetPriceTagItemImage(EItemType itemType);
    void SetPriceTagItemAmountText();
    void SetPriceTagItemPriceText();
    void RefreshPriceTagItemPriceText();

    // Display.
    /// False leaves out every other row of a well-filled compartment.
    void SetVisibilityHalfItemMesh(bool isVisible);
    /// From behind a solid back nothing is drawn.
    void SetViewpoint(Vec3 eye);
    void HighlightObject(bool isActive);

    // For reading; the operations above keep them right.
    EItemType m_ItemType = EItemType::None;
    int m_ItemAmount = 0;
    int m_MaxItemCount = 0;
    int m_Index = 0;
    bool m_IsBigBox = false;
    std::vector<Ref<Item>> m_StoredItemList;
    std::vector<Ref<InteractablePackagingBox_Item>> m_InteractablePackagingBoxList;

private:
    static constexpr int kAllRows = 1000;

    Vec3 SlotPosition(int slot) const;
    Node& SlotPoint(int slot);
    void PoseOnSlot(Node& node, int slot) const;
    void ResetLabel();
    void ReleaseLabelIfEmpty();
    void RefreshTagTexts();
    void ShowWantedRows();
    const std::vector<Ref<InteractablePriceTag>>& TagsInUse() const;

    Ref<Shelf> m_Shelf;
    Ref<WarehouseShelf> m_WarehouseShelf;
    std::vector<Ref<Node>> m_PosList;
    /// Slot centres in the frame of `m_StartLoc`, so that they stay true when the owner is moved or scaled.
    std::vector<Vec3> m_ItemPosList;
    Vec3 m_CurrentItemSize{1};
    float m_PosYOffsetInBox = 0;
    float m_ScaleOffsetInBox = 0;
    float m_Depth = 0;
    int m_MaxItemX = 1;
    bool m_IsTallItem = false;
    bool m_IsHalved = false;
    int m_VisibleRows = kAllRows;
};
