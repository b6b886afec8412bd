#pragma once

#include "game/player/InteractableObject.h"

#include <vector>

class InteractableStorageCompartment;
class ShelfCompartment;

/// A rack: a frame round compartments that hold whole stock boxes.
class WarehouseShelf : public InteractableObject {
public:
    /// No kind of rack holds more boxes than this, all its compartments together.
    static constexpr int kMostBoxes = 24;

    /// Each child of these carries one compartment and its clickable part.
    std::vector<Ref<Node>> m_ShelfCompartmentGrpList;
    std::vector<Ref<InteractableStorageCompartment>> m_StorageCompartmentList;
    /// The rack's place in the registry, which its boxes save.
    int m_Index = 0;

    void Init() override;
    void OnDestroyed() override;

    /// Null when there is no such compartment.
    ShelfCompartment* GetWarehouseCompartment(int index) const;
    void SetIndex(int index) { m_Index = index; }
    int GetIndex() const { return m_Index; }
    const std::vector<Ref<InteractableStorageCompartment>>& GetStorageCompartmentList() const {
        return m_StorageCompartmentList;
    }
    /// Asking sizes an empty compartment with that label for the box.
    ShelfCompartment* GetNonFullItemCompartment(EItemType itemType, bool isBigBox, bool ignoreNoneType);
    std::vector<ShelfCompartment*> GetNonFullItemCompartmentList(EItemType itemType, bool isBigBox,
                                                                 bool ignoreNoneType);

protected:
    void WhenCreated() override;
    void LateUpdate() override;
};
