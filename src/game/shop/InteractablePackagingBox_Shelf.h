#pragma once

#include "game/shop/InteractablePackagingBox.h"

/// A furniture box. Opening it hands the packed piece to the player for placing; the box lasts until that is put down.
class InteractablePackagingBox_Shelf : public InteractablePackagingBox {
public:
    /// Holds no goods, only the labels.
    Ref<ShelfCompartment> m_ItemCompartment;
    Ref<Node> m_ClosedBox;
    Ref<Node> m_OpenBox;
    Ref<InteractableObject> m_BoxedObject;

    void ExecuteBoxUpObject(InteractableObject* obj, bool holdBox);
    EObjectType GetBoxedObjectType() const;
    void SetOpenCloseBox(bool isOpen);
    void EmptyBoxShelf() { m_BoxedObject = nullptr; }

    /// Always goes to the player's hold point for big things.
    void StartHoldBox(bool isPlayer, Node* holdItemPos) override;
    void OnPressOpenBox() override;
    void SpawnPriceTag() override;
    void SetPriceTagVisibility(bool isVisible) override;
    void ThrowBox(bool isPlayer) override;
    void DropBox(bool isPlayer) override;
    /// Takes the packed piece along.
    void OnDestroyed() override;

protected:
    void WhenCreated() override;
    void Update() override;

private:
    Routine DelayResetOpenBox();

    bool m_IsPriceTagSpawned = false;
    bool m_IsOpeningBox = false;
    RoutineHandle m_DelayResetOpenBox;
    RoutineHandle m_DelayShowLabels;
};
