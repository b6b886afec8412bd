#pragma once

#include "game/frame/CSingleton.h"
#include "game/persistence/ContentEnums.h"

#include <vector>

class Item;

/// The pool of items. One is free while it lies inactive under `m_ItemParentGrp`.
class ItemSpawnManager : public CSingleton<ItemSpawnManager> {
public:
    Template<Item> m_ItemTemplate;
    Ref<Node> m_ItemParentGrp;

    /// Still inactive: the caller dresses, places and shows it.
    static Item* GetItem(Node* parent);
    /// Dressed and shown, at the parent's origin.
    static Item* GetItem(Node* parent, EItemType itemType);
    static void DisableItem(Item* item);

protected:
    void WhenStarted() override;

private:
    Item* FindFreeItem() const;
    Item* MakeItem();

    int m_SpawnedItemCount = 0;
    std::vector<Ref<Item>> m_ItemList;
};
