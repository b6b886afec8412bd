#pragma once

#include "game/shop/InteractablePackagingBox.h"

/// A stock box: units of one item type, to be unpacked onto shelves or stored whole on a rack.
class InteractablePackagingBox_Item : public InteractablePackagingBox {
public:
    bool m_IsBigBox = false;
    Ref<ShelfCompartment> m_ItemCompartment;
    /// The still models, and the jointed one that stands in for them while the flaps move.
    Ref<Node> m_StaticMeshGrp;
    Ref<Node> m_RigMeshGrp;
    Ref<Node> m_ClosedBox;
    Ref<Node> m_OpenBox;

    EItemType m_ItemType = EItemType::None;
    bool m_IsStored = false;
    bool m_IsBoxOpened = false;
    int m_StoredWarehouseShelfIndex = 0;
    int m_StorageCompartmentIndex = 0;
    Ref<ShelfCompartment> m_BoxStoredCompartment;

    /// Once, on a new box. It takes as many as it has slots for.
    void FillBoxWithItem(EItemType itemType, int amount);
    /// Stores the whole box in a rack compartment, or puts one item into any other.
    void DispenseItem(bool isPlayer, ShelfCompartment* targetItemCompartment);
    void RemoveItemFromShelf(bool isPlayer, ShelfCompartment* targetItemCompartment);
    void SetOpenCloseBox(bool isOpen, bool isPlayer);
    bool CanWorkerTakeBox() const { return !m_PreventWorkerTakeBox; }
    bool HasItems() const;
    void UpdateToolTip();
    void UpdateStoredWarehouseShelfIndex();

    void SetItemType(EItemType itemType) { m_ItemType = itemType; }
    EItemType GetItemType() const { return m_ItemType; }
    int GeStoredWarehouseShelfIndex() const { return m_StoredWarehouseShelfIndex; }
    int GetStorageCompartmentIndex() const { return m_StorageCompartmentIndex; }
    ShelfCompartment* GetBoxStoredCompartment() const { return m_BoxStoredCompartment; }

    void StartHoldBox(bool isPlayer, Node* holdItemPos) override;
    void OnPressOpenBox() override;
    void OnHoldStateLeftMousePress(bool isPlayer, ShelfCompartment* targetItemCompartment) override;
    void OnHoldStateRightMousePress(bool isPlayer, ShelfCompartment* targetItemCompartment) override;
    void SpawnPriceTag() override;
    void SetPriceTagVisibility(bool isVisible) override;
    void ThrowBox(bool isPlayer) override;
    void DropBox(bool isPlayer) override;
    /// False while the flaps move.
    bool IsBoxOpened() const override { return m_IsBoxOpened && !m_IsTogglingOpenClose; }
    bool IsValidObject() const override;
    void OnDestroyed() override;
    void OnFinishLerp() override;

    // The hints for the box in the player's hands.
    virtual void AnimateImage();
    virtual void ActivateTrashBinHud();
    virtual void ShowTutorial();

protected:
    void WhenCreated() override;
    void Update() override;

private:
    void StoreOnRack(bool isPlayer, ShelfCompartment& target);
    void PutItemOnShelf(bool isPlayer, ShelfCompartment& target);
    void RefuseClosed(bool isPlayer, const ShelfCompartment& target);
    void FinishToggle();
    void ShowStillModel();
    void LeavePlayersHands();

    RoutineHandle m_Toggle;
    bool m_IsTogglingOpenClose = false;
    bool m_IsFirstOpenDone = false;
    bool m_PreventWorkerTakeBox = false;
    bool m_IsHeldByPlayer = false;
    bool isAnimating = false;
};
