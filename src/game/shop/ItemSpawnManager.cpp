/*
 * Lends items out and takes them back without destroying them. GetItem reuses a free item or makes
 * one, and moving it out of m_ItemParentGrp is what marks it as taken; DisableItem undoes that.
 */
#include "game/shop/ItemSpawnManager.h"

#include <algorithm>

#include "game/shop/Item.h"

void ItemSpawnManager::WhenStarted() {
    for (const Node* child : m_ItemParentGrp->Children()) {
        Item* item = child->Get<Item>();
        // MakeItem also puts its items under this node, so one made earlier is already listed.
        if (item && std::ranges::find(m_ItemList, item, &Ref<Item>::Get) == m_ItemList.end())
            m_ItemList.push_back(item);
    }
}

Item* ItemSpawnManager::GetItem(Node* parent) {
    Item* item = Find()->FindFreeItem();
    if (!item) item = Find()->MakeItem();
    item->GetNode().SetParent(parent, Node::Keep::LocalPose);
    return item;
}

Item* ItemSpawnManager::GetItem(Node* parent, EItemType itemType) {
    Item* item = GetItem(parent);
    item->Dress(itemType);
    item->GetNode().SetActive(true);
    return item;
}

void ItemSpawnManager::DisableItem(Item* item) {
    item->SetPhysicsEnabled(false);
    Node& node = item->GetNode();
    node.SetActive(false);
    node.SetParent(Find()->m_ItemParentGrp, Node::Keep::LocalPose);
    // GetItem keeps the local pose, so this reset is what puts the next use at its parent's
    // origin.
    node.SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
    node.SetLocalScale(1);
}

Item* ItemSpawnManager::FindFreeItem() const {
    // Spares a load of thousands of goods a search for each of them.
    if (m_ItemParentGrp->ChildCount() == 0) return nullptr;
    for (Item* item : m_ItemList) {
        // An item handed out but not yet shown is inactive too; its parent tells it apart.
        if (item && !item->GetNode().IsActive() && item->GetNode().Parent() == m_ItemParentGrp) return item;
    }
    return nullptr;
}

Item* ItemSpawnManager::MakeItem() {
    Item& item = Spawn(m_ItemTemplate, m_ItemParentGrp);
    item.GetNode().SetName(fmt::format("ItemGrp{}", m_SpawnedItemCount++));
    item.GetNode().SetActive(false);
    m_ItemList.push_back(item);
    return &item;
}
