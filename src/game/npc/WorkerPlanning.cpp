// How a restocking worker chooses the next box: shelves come first, then tidying loose boxes onto the racks.

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "game/management/RestockManager.h"
#include "game/npc/Worker.h"
#include "game/npc/WorkerManager.h"
#include "game/shop/InteractablePackagingBox_Item.h"
#include "game/shop/Shelf.h"
#include "game/shop/ShelfCompartment.h"
#include "game/shop/ShelfManager.h"
#include "game/shop/WarehouseShelf.h"

namespace {

using Box = InteractablePackagingBox_Item;
using ItemTypes = std::vector<EItemType>;

// Limits loose boxes only, by the height of their position.
constexpr float kHighestReach = 2;
constexpr float kSameSpot = 0.1f;

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
    if (!Contains(list, value)) list.push_back(value);
}

// A loose box at a height of 2.5 is left out, while a stored one at the same height stays in.
std::vector<Box*> BoxesToTake(bool includeStored) {
    std::vector<Box*> boxes = RestockManager::GetItemPackagingBoxListWithItem(includeStored);
    std::erase_if(boxes, [](const Box* box) {
        return !box->CanWorkerTakeBox() || (!box->m_IsStored && box->GetNode().Position().y > kHighestReach);
    });
    return boxes;
}

// Lists each type once, so a type with many boxes weighs no more in a random pick than one with a
// single box.
template <class Filter>
ItemTypes TypesIn(const std::vector<Box*>& boxes, Filter counts) {
    ItemTypes types;
    for (const Box* box : boxes) {
        if (counts(*box)) AddOnce(types, box->m_ItemCompartment->GetItemType());
    }
    return types;
}

std::vector<ShelfCompartment*> ShelfRoomFor(const ItemTypes& types, bool onlyLabelled) {
    std::vector<ShelfCompartment*> room;
    for (const EItemType type : types) {
        for (const Shelf* shelf : ShelfManager::GetShelfListToRestockItem(type, onlyLabelled)) {
            for (ShelfCompartment* found : shelf->GetNonFullItemCompartmentList(type, onlyLabelled)) {
                // The same compartment can turn up under more than one type, and must not be
                // counted twice.
                AddOnce(room, found);
            }
        }
    }
    return room;
}

// The first type with a suitable rack decides, and later types are not tried. Null tells the
// caller that there is no room.
ShelfCompartment* FirstRackRoomFor(const ItemTypes& types, bool isBigBox, bool onlyLabelled) {
    for (const EItemType type : types) {
        const auto racks = ShelfManager::GetWarehouseShelfListToStoreItem(type, isBigBox, onlyLabelled);
        if (!racks.empty()) return racks.front()->GetNonFullItemCompartment(type, isBigBox, onlyLabelled);
    }
    return nullptr;
}

}  // namespace

// With nothing to do among the loose boxes, the next plan also looks at those on the racks.
void Worker::PlanRestocking() {
    if (m_CurrentHoldItemBox) return AttemptFindShelf();

    // Copied because the planning below can change the flag, and the last lines need to know what
    // this search covered.
    const bool looksAtRacks = m_CanFindStoredItem;
    const std::vector<Box*> boxes = BoxesToTake(looksAtRacks);
    if (PlanFillingShelves(TypesIn(boxes, [](const Box&) { return true; })) || PlanStoring(boxes)) {
        m_HaveValidItemToRestock = true;
        return;
    }
    GoRestPoint();
    // Only a search that included the racks shows that nothing is left to do. A first fruitless
    // plan just sets m_CanFindStoredItem; a second one, with the racks, clears this flag.
    if (looksAtRacks) m_HaveValidItemToRestock = false;
    m_CanFindStoredItem = true;
}

// True means that a type was chosen, not that a box was found: AttemptFindBoxForRestock() may
// still send the worker to rest.
bool Worker::PlanFillingShelves(const ItemTypes& types) {
    std::vector<ShelfCompartment*> room = ShelfRoomFor(types, true);
    // Room without a matching label is a fallback, used only when no labelled room exists and the
    // player allows it.
    if (room.empty() && m_IsFillShelfWithoutLabel) room = ShelfRoomFor(types, false);

    ItemTypes needed;
    for (const ShelfCompartment* compartment : room) {
        if (IsColleagueHeadingFor(*compartment)) continue;
        const EItemType label = compartment->GetItemType();
        // One entry for each compartment, so types with more room are likelier: three compartments
        // for one type and one for another give it three entries out of four. A label that no box
        // matches is replaced by a random type; types cannot be empty here, since the room was
        // found through it.
        needed.push_back(Contains(types, label) ? label : Random::Pick(types));
    }
    if (needed.empty()) return false;
    m_TargetBoxItemType = Random::Pick(needed);
    m_TargetBoxSize = BoxSize::Any;
    AttemptFindBoxForRestock();
    return true;
}

// Only loose boxes count. The order is small then big boxes with labelled room, then small and big
// again without the label rule, if the player allows that.
bool Worker::PlanStoring(const std::vector<Box*>& boxes) {
    const ItemTypes small = TypesIn(boxes, [](const Box& box) { return !box.m_IsStored && !box.m_IsBigBox; });
    const ItemTypes big = TypesIn(boxes, [](const Box& box) { return !box.m_IsStored && box.m_IsBigBox; });
    if (PlanStoring(small, false, true) || PlanStoring(big, true, true)) return true;
    return m_IsFillShelfWithoutLabel && (PlanStoring(small, false, false) || PlanStoring(big, true, false));
}

bool Worker::PlanStoring(const ItemTypes& types, bool isBigBox, bool onlyLabelled) {
    const ShelfCompartment* room = FirstRackRoomFor(types, isBigBox, onlyLabelled);
    if (!room) return false;
    m_TargetBoxItemType = Contains(types, room->GetItemType()) ? room->GetItemType() : Random::Pick(types);
    // Room was found for this size only, so IsWanted() must turn down boxes of the other size.
    m_TargetBoxSize = isBigBox ? BoxSize::Big : BoxSize::Small;
    AttemptFindBoxToStore();
    return true;
}

void Worker::AttemptFindBoxForRestock() {
    const bool includeStored =
        std::exchange(m_CanFindStoredItem, false) || RestockManager::GetItemPackagingBoxListWithItem(false).empty();
    if (HeadForWantedBox(includeStored, EWorkerState::SearchingForBox)) return;
    GoRestPoint();
    m_CanFindStoredItem = true;
}

void Worker::AttemptFindBoxToStore() {
    if (HeadForWantedBox(false, EWorkerState::SearchingForBoxToStore)) return;
    if (std::exchange(m_HaveValidItemToRestock, false)) m_CanFindStoredItem = false;
    GoRestPoint();
}

bool Worker::HeadForWantedBox(bool includeStored, EWorkerState state) {
    std::vector<Box*> boxes = BoxesToTake(includeStored);
    std::erase_if(boxes, [this](const Box* box) { return !IsWanted(*box); });
    // Set to null when nothing fits, so no earlier choice lingers. Colleagues read this pointer to
    // see which box is taken.
    m_CurrentItemBox = boxes.empty() ? nullptr : Random::Pick(boxes);
    if (!m_CurrentItemBox) return false;
    SetOff(state, &m_CurrentItemBox->GetNode());
    return true;
}

bool Worker::IsWanted(const Box& box) const {
    const EItemType contents = box.m_ItemCompartment->GetItemType();
    if (m_TargetBoxItemType != EItemType::None && m_TargetBoxItemType != contents) return false;
    // A big box is compared with Small and a small one with Big, so a match means the wrong size.
    // Any equals neither and lets both through.
    if (m_TargetBoxSize == (box.m_IsBigBox ? BoxSize::Small : BoxSize::Big)) return false;
    return std::ranges::none_of(Colleagues(), [&](const Worker* other) { return other->GetCurrentItemBox() == &box; });
}

// Compares places, not nodes, so two targets within 0.1 of each other count as the same. Without a
// target on either side the answer is false.
bool Worker::CheckWorkerSameTarget(const Node* targetTransform) const {
    return m_TargetTransform && targetTransform &&
           Distance(m_TargetTransform->Position(), targetTransform->Position()) <= kSameSpot;
}

bool Worker::IsColleagueHeadingFor(const ShelfCompartment& compartment) const {
    return std::ranges::any_of(Colleagues(), [&](const Worker* other) {
        return other->CheckWorkerSameTarget(compartment.m_CustomerStandLoc);
    });
}

std::vector<const Worker*> Worker::Colleagues() const {
    std::vector<const Worker*> colleagues;
    for (const Worker* worker : WorkerManager::GetWorkerList()) {
        // Inactive workers in the pool are skipped, so whatever target they still hold blocks no
        // one.
        if (worker != this && worker->IsActive()) colleagues.push_back(worker);
    }
    return colleagues;
}
