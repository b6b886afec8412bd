/*
 * Delivers ordered boxes and keeps the lists of the boxes in the world. An order goes into a
 * queue, from which Update takes one box at a time. Each box is spawned at a random delivery point
 * and then moved to a free place in a pile, which is found by asking the physics what already
 * stands there. SpawnWaitingBoxes empties the same queue at once. The static methods work on the
 * one instance, which holds the queue, the lists and the counter for names.
 */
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
/// Between a box and the one that it is put on. Any more, and a whole pile that is put down at once lands askew.
constexpr float kDropHeight = 0.002f;

/// Whether the box would share room with any solid but itself, standing on the ground there.
bool IsTaken(const InteractablePackagingBox& box, Vec3 foot) {
    const BoxCollider& collider = *box.m_BoxCollider;
    const Quat rotation = box.GetNode().Rotation();
    // Made smaller by half the drop height on each side, so that a neighbour which merely touches
    // the box does not count as sharing its room.
    const Vec3 half = collider.Size() * box.GetNode().WorldScale() / 2.f - kDropHeight / 2;
    // The collider's centre is relative to the box, so it has to be scaled and turned with the box
    // before it is added to the foot.
    const Vec3 center = foot + rotation * (collider.Center() * box.GetNode().WorldScale());
    const LayerMask solids = Physics::LayersCollidingWith(box.GetNode().Layer());
    for (const Collider* other : Physics::OverlapBox(center, half, rotation, solids)) {
        // The box is already in the world while its place is sought and may overlap the place
        // tested, so it must not block itself. Triggers are not solid.
        if (other != &collider && !other->IsTrigger()) return true;
    }
    return false;
}

/// The foot of the lowest free place in the pile that stands on `ground`, up to that many boxes high. A pile whose top
/// place is taken is full.
std::optional<Vec3> FreePlaceInPile(const InteractablePackagingBox& box, Vec3 ground,
                                    int highest = RestockManager::kHighestPile) {
    const float height = box.m_BoxCollider->Size().y * box.GetNode().WorldScale().y;
    // Each level adds the box's height and one gap. With a height of 0.3 the feet are at 0.002,
    // 0.304 and 0.606 above the ground.
    const auto footAt = [&](int level) { return ground + kUp * (kDropHeight + float(level) * (height + kDropHeight)); };
    if (IsTaken(box, footAt(highest - 1))) return std::nullopt;
    // The top place has just been found free, so the search ends there at the latest.
    for (int level = 0; level < highest; ++level) {
        if (!IsTaken(box, footAt(level))) return footAt(level);
    }
    return std::nullopt;
}

}  // namespace

void RestockManager::WhenEnabled() { CEventManager::AddListener(this, &RestockManager::OnGameDataFinishLoaded); }
void RestockManager::WhenDisabled() { CEventManager::RemoveListener(this, &RestockManager::OnGameDataFinishLoaded); }

void RestockManager::SpawnPackageBoxItemMultipleFrame(const RestockData& restockData, int count) {
    // An empty order must stay out of the queue, because DeliverNextBox spawns a box before it
    // counts down.
    if (count > 0) Self().m_SpawnBoxItemWaitingList.push_back({restockData.itemType, restockData.isBigBox, count});
}

void RestockManager::Update() {
    if (m_SpawnBoxItemWaitingList.empty()) return;
    m_SpawnBoxItemTimer += Time::Delta();
    // At most one box comes in a frame, however long the frame was. At 60 frames a second that is
    // a box every second frame, as one frame of about 0.017 s falls short of 0.02.
    if (m_SpawnBoxItemTimer >= kSecondsPerBox) DeliverNextBox();
}

void RestockManager::SpawnWaitingBoxes() {
    // Without an instance there is no queue and nothing to deliver. Each pass takes one box off
    // the queue, so the loop ends.
    RestockManager* self = Find();
    while (self && !self->m_SpawnBoxItemWaitingList.empty()) self->DeliverNextBox();
}

void RestockManager::DeliverNextBox() {
    // Needs a queue that is not empty. The reference outlives the spawning, since adding to the
    // back of a deque does not move its elements.
    OrderLine& line = m_SpawnBoxItemWaitingList.front();
    auto& box = *SpawnPackageBoxItem(line.itemType, line.isBigBox ? kBigBoxUnits : kSmallBoxUnits, line.isBigBox);
    // With every pile full, the box still arrives: on top of its own pile, which may topple, but never inside another.
    if (!PutOnPile(box)) {
        constexpr int kOverfullPile = 4 * kHighestPile;
        // Looks up to 20 places high above the box's own delivery point, four times the usual
        // pile.
        if (const std::optional<Vec3> top = FreePlaceInPile(box, Flat(box.GetNode().Position()), kOverfullPile))
            box.GetNode().SetPosition(*top);
    }
    if (--line.boxesLeft <= 0) m_SpawnBoxItemWaitingList.pop_front();
    // Starts the wait for the next box. It also means that an order placed in an idle queue counts
    // from zero.
    m_SpawnBoxItemTimer = 0;
}

// Leaves the box at the pose of a delivery point, which may already be occupied. Finding it a
// place in a pile is a separate step, PutOnPile. There must be at least one delivery point.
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
    // Stock and furniture boxes share the counter, so the numbers do not repeat until
    // DestroyAllObject sets it back to 0.
    box.GetNode().SetName(fmt::format("{}{}", EnumName(box.m_ObjectType), m_SpawnedBoxCount++));
}

Node* RestockManager::GetRandomPackageSpawnPos() { return Random::Pick(Self().m_PackageBoxSpawnLocationList); }

bool RestockManager::PutOnPile(InteractablePackagingBox& box) {
    Node& node = box.GetNode();
    const Vec3 own = Flat(node.Position());
    std::optional<Vec3> place = FreePlaceInPile(box, own);
    const auto& points = Self().m_PackageBoxSpawnLocationList;
    // The whole grid is laid out only when the pile under the box is full, which spares the usual
    // delivery the work.
    if (!place && !points.empty()) {
        const Vec3 first = Flat(points.front()->Position());
        std::vector<Vec3> piles;
        // Gives 9 rows of 36, or 324 piles. Row 1, column 2 lies 1.10 along -x and 0.45 along -z
        // from the first point.
        for (int row = 0; row < kPileRows; ++row) {
            for (int column = 0; column < kPileColumns; ++column)
                piles.push_back(first - Vec3(kPileSpacing.x * float(column), 0, kPileSpacing.y * float(row)));
        }
        // Nearest to the box first. Piles at equal distance keep their order in the grid, so the
        // choice between them does not vary.
        std::ranges::stable_sort(piles, {}, [&](Vec3 ground) { return Distance(ground, own); });
        // Stops at the first pile with room. A pile costs one overlap query when it is full and up
        // to six when it is not.
        for (auto pile = piles.begin(); pile != piles.end() && !place; ++pile) place = FreePlaceInPile(box, *pile);
    }
    if (place) node.SetPosition(*place);
    return place.has_value();
}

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
    // Includes stored boxes, and gives the one that was listed first.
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
    // Both lists are emptied before any box is destroyed, so a box that takes itself off its list
    // meanwhile cannot upset the loops below. The boxes go in reverse order, the latest listed
    // first.
    const auto stockBoxes = std::exchange(self.m_ItemPackagingBoxList, {});
    const auto furnitureBoxes = std::exchange(self.m_ShelfPackagingBoxList, {});
    for (const auto& box : stockBoxes | std::views::reverse) box->OnDestroyed();
    for (const auto& box : furnitureBoxes | std::views::reverse) box->OnDestroyed();
}
