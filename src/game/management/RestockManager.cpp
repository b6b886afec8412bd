#include "game/management/RestockManager.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "game/frame/CEventManager.h"
#include "game/frame/Events.h"
#include "game/persistence/StockItemDataAsset.h"
#include "game/shop/InteractablePackagingBox_Item.h"
#include "game/shop/InteractablePackagingBox_Shelf.h"

#include <ranges>

namespace {

constexpr float kSecondsPerBox = 0.02f;
constexpr int kBigBoxUnits = 64;
constexpr int kSmallBoxUnits = 32;
constexpr int kHighestPile = 8;

/// Boxes arrive faster than they fall, and two in one place would burst apart.
void LiftClearOfOthers(InteractablePackagingBox& box) {
    Node& node = box.GetNode();
    for (int level = 0; level < kHighestPile; ++level) {
        const Shape shape = box.m_Collider->WorldShape();
        if (Count(Physics::OverlapBox(shape.center, shape.halfExtents, shape.rotation, Layers::Bit(node.Layer()))) <= 1)
            return;
        node.SetPosition(node.Position() + kUp * (2 * shape.halfExtents.y + 0.02f));
    }
}

}  // namespace

void RestockManager::WhenEnabled() { CEventManager::AddListener(this, &RestockManager::OnGameDataFinishLoaded); }
void RestockManager::WhenDisabled() { CEventManager::RemoveListener(this, &RestockManager::OnGameDataFinishLoaded); }

void RestockManager::SpawnPackageBoxItemMultipleFrame(const RestockData& restockData, int count) {
    if (count > 0) Self().m_SpawnBoxItemWaitingList.push_back({restockData.itemType, restockData.isBigBox, count});
}

void RestockManager::Update() {
    if (m_SpawnBoxItemWaitingList.empty()) return;
    m_SpawnBoxItemTimer += Time::Delta();
    if (m_SpawnBoxItemTimer >= kSecondsPerBox) DeliverNextBox();
}

void RestockManager::SpawnWaitingBoxes() {
    RestockManager* self = Find();
    while (self && !self->m_SpawnBoxItemWaitingList.empty()) self->DeliverNextBox();
}

void RestockManager::DeliverNextBox() {
    OrderLine& line = m_SpawnBoxItemWaitingList.front();
    LiftClearOfOthers(
        *SpawnPackageBoxItem(line.itemType, line.isBigBox ? kBigBoxUnits : kSmallBoxUnits, line.isBigBox));
    if (--line.boxesLeft <= 0) m_SpawnBoxItemWaitingList.pop_front();
    m_SpawnBoxItemTimer = 0;
}

InteractablePackagingBox_Item* RestockManager::SpawnPackageBoxItem(EItemType itemType, int amount, bool isBigBox) {
    RestockManager& self = Self();
    const Node& point = *GetRandomPackageSpawnPos();
    auto& box = Spawn(isBigBox ? self.m_BigBoxTemplate : self.m_SmallBoxTemplate, self.m_PackageBoxParentGrp);
    box.GetNode().MatchPose(point);
    box.FillBoxWithItem(itemType, amount);
    self.NameBox(box);
    return &box;
}

InteractablePackagingBox_Shelf* RestockManager::SpawnPackageBoxShelf(InteractableObject* obj, bool holdBox) {
    auto& box = Spawn(Self().m_FurnitureBoxTemplate, Self().m_PackageBoxParentGrp);
    box.ExecuteBoxUpObject(obj, holdBox);
    Self().NameBox(box);
    return &box;
}

void RestockManager::NameBox(InteractablePackagingBox& box) {
    box.GetNode().SetName(fmt::format("{}{}", EnumName(box.m_ObjectType), m_SpawnedBoxCount++));
}

Node* RestockManager::GetRandomPackageSpawnPos() { return Random::Pick(Self().m_PackageBoxSpawnLocationList); }

void RestockManager::InitItemPackageBox(InteractablePackagingBox_Item* box) {
    Self().m_ItemPackagingBoxList.push_back(box);
}
void RestockManager::RemoveItemPackageBox(InteractablePackagingBox_Item* box) {
    RemoveFirst(Self().m_ItemPackagingBoxList, box);
}
const std::vector<Ref<InteractablePackagingBox_Item>>& RestockManager::GetItemPackagingBoxList() {
    return Self().m_ItemPackagingBoxList;
}
void RestockManager::InitShelfPackageBox(InteractablePackagingBox_Shelf* box) {
    Self().m_ShelfPackagingBoxList.push_back(box);
}
void RestockManager::RemoveShelfPackageBox(InteractablePackagingBox_Shelf* box) {
    RemoveFirst(Self().m_ShelfPackagingBoxList, box);
}
const std::vector<Ref<InteractablePackagingBox_Shelf>>& RestockManager::GetShelfPackagingBoxList() {
    return Self().m_ShelfPackagingBoxList;
}

InteractablePackagingBox_Item* RestockManager::GetItemPackagingBoxWithItem() {
    const auto boxes = GetItemPackagingBoxListWithItem(true);
    return boxes.empty() ? nullptr : boxes.front();
}

std::vector<InteractablePackagingBox_Item*> RestockManager::GetItemPackagingBoxListWithItem(bool includeStoredItem) {
    std::vector<InteractablePackagingBox_Item*> found;
    for (InteractablePackagingBox_Item* box : Self().m_ItemPackagingBoxList) {
        if (box && box->IsValidObject() && box->HasItems() && (includeStoredItem || !box->m_IsStored))
            found.push_back(box);
    }
    return found;
}

void RestockManager::DestroyAllObject() {
    RestockManager& self = Self();
    self.m_SpawnedBoxCount = 0;
    const auto stockBoxes = std::exchange(self.m_ItemPackagingBoxList, {});
    const auto furnitureBoxes = std::exchange(self.m_ShelfPackagingBoxList, {});
    for (const auto& box : stockBoxes | std::views::reverse) box->OnDestroyed();
    for (const auto& box : furnitureBoxes | std::views::reverse) box->OnDestroyed();
}
