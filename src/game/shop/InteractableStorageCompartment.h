#pragma once

#include "game/player/InteractableObject.h"

class ShelfCompartment;
class WarehouseShelf;

/// The clickable part of a rack compartment: a click takes its last box.
class InteractableStorageCompartment : public InteractableObject {
public:
    Ref<WarehouseShelf> m_WarehouseShelf;
    Ref<ShelfCompartment> m_ShelfCompartment;

    void InitWarehouseShelf(WarehouseShelf* warehouseShelf, ShelfCompartment* shelfCompartment, int index);
    /// Tears down the stored boxes.
    void DisableAllItem();
    ShelfCompartment* GetShelfCompartment() const { return m_ShelfCompartment; }

    void OnMouseButtonUp() override;
};
