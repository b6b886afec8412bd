#pragma once

#include "game/player/InteractableObject.h"

#include <vector>

class InteractablePackagingBox_Item;
class Item;
struct AutoCleanserSaveData;

// PENDING(InteractableAutoCleanser): refilling, spraying and loading.
class InteractableAutoCleanser : public InteractableObject {
public:
    bool m_IsTurnedOn = false;
    bool m_IsNeedRefill = true;
    int m_ItemAmount = 0;
    std::vector<Ref<Item>> m_StoredItemList;

    bool HasEnoughSlot() const { return false; }
    void AddItem(Item* /*item*/, bool /*addToFront*/) {}
    void DispenseItemFromBox(InteractablePackagingBox_Item* /*box*/, bool /*isPlayer*/) {}
    void LoadData(const AutoCleanserSaveData& /*record*/) {}
    void OnDestroyed() override;

protected:
    void WhenCreated() override;
};
