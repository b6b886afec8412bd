// A worker with a box: picking it up, unpacking it, and putting it on a rack or in a bin.

#include "engine/core/Random.h"
#include "game/management/LightManager.h"
#include "game/npc/Worker.h"
#include "game/npc/WorkerManager.h"
#include "game/shop/InteractablePackagingBox_Item.h"
#include "game/shop/InteractableTrashBin.h"
#include "game/shop/Shelf.h"
#include "game/shop/ShelfCompartment.h"
#include "game/shop/ShelfManager.h"
#include "game/shop/WarehouseShelf.h"

using enum EWorkerState;

namespace {

// A path may end short of its target; from further away than this the worker thinks again.
constexpr float kBoxReach = 3.5f;
constexpr float kShelfReach = 1.25f;
constexpr float kRackReach = 3;
// Together these bound m_RestockTime at the bin, so a very quick worker still pauses there and a
// very slow one does not linger.
constexpr float kShortestAtBin = 0.5f;
constexpr float kLongestAtBin = 2;

bool IsUsable(const InteractableObject* object) { return object && object->IsValidObject(); }
bool IsFreeToTake(const InteractablePackagingBox_Item* box) { return IsUsable(box) && box->CanWorkerTakeBox(); }

// The type is compared again after each dispense because the compartment's content may have
// changed since it was chosen; a free slot alone is not enough.
bool HasRoomForMore(const ShelfCompartment& compartment, const InteractablePackagingBox_Item& box) {
    return compartment.HasEnoughSlot() && compartment.GetItemType() == box.m_ItemCompartment->GetItemType();
}

}  // namespace

// Fetching.

void Worker::StepWalkingToBox() {
    if (HasWaited(m_RestockTime) && !IsFreeToTake(m_CurrentItemBox)) DetermineShopAction();
}

void Worker::ArriveAtBox() {
    Box* box = m_CurrentItemBox;
    if (!IsNearTarget(kBoxReach) || !IsFreeToTake(box) || !box->HasItems()) return DetermineShopAction();

    // A stored box is not taken itself: the worker takes the last box of its compartment, which
    // may be a different one and so has to pass the checks again.
    ShelfCompartment* rack = box->m_IsStored ? box->GetBoxStoredCompartment() : nullptr;
    if (rack) box = rack->GetLastInteractablePackagingBox();
    if (rack && !(IsFreeToTake(box) && box->CanPickup())) return DetermineShopAction();

    box->StartHoldBox(false, m_HoldBoxLoc);
    if (rack) rack->RemoveBox(box);
    m_CurrentItemBox = nullptr;
    SetCarriedBox(box);
    // A box from a rack goes to the shelves, as does a loose one when the state is
    // SearchingForBox; other loose boxes go straight to a rack. The state is read here, before
    // either call replaces it.
    rack || m_CurrentState == SearchingForBox ? AttemptFindShelf() : AttemptFindWarehouseShelf();
}

void Worker::SetCarriedBox(Box* box) {
    m_CurrentHoldItemBox = box;
    SetAnimBool("IsHoldingBox", box);
}

// The box keeps its own height but takes the worker's place on the floor: a worker at (2, 0, 5)
// with a box at (2.4, 1.1, 5.6) lets go of it at (2, 1.1, 5). Without a box only the carrying
// state is cleared.
void Worker::DropCarriedBox() {
    if (Box* box = m_CurrentHoldItemBox) {
        // The arms may reach into a shelf or a wall, but the feet are always on free floor.
        box->GetNode().SetPosition(GetNode().Position() + kUp * box->GetNode().Position().y);
        box->DropBox(false);
    }
    SetCarriedBox(nullptr);
}

void Worker::FinishWithBox() {
    SetCarriedBox(nullptr);
    // The task is changed first, so that the choice of the next action is already made for a
    // worker going home.
    if (LightManager::GetHasDayEnded()) SetTask(EWorkerTask::GoBackHome);
    DetermineShopAction();
}

/// Someone who works alone keeps to the order of the furniture; a team spreads out.
bool Worker::HeadForOneOf(const std::vector<ShelfCompartment*>& compartments, EWorkerState state) {
    if (compartments.empty()) return false;
    m_CurrentItemCompartment = Colleagues().empty() ? compartments.front() : Random::Pick(compartments);
    m_CurrentShelf = m_CurrentItemCompartment->GetShelf();
    m_CurrentWarehouseShelf = m_CurrentItemCompartment->GetWarehouseShelf();
    SetOff(state, m_CurrentItemCompartment->m_CustomerStandLoc);
    return true;
}

// Shelves.

void Worker::AttemptFindShelf() {
    // Needs a box in hand, as it is read without a check. StepRestockingShelf comes back here when
    // the compartment takes no more and the box is not yet empty.
    SetState(FindingShelfToRestock);
    const EItemType type = m_CurrentHoldItemBox->m_ItemCompartment->GetItemType();
    const bool onlyLabelled = !m_IsFillShelfWithoutLabel;
    std::vector<ShelfCompartment*> room;
    for (const Shelf* shelf : ShelfManager::GetShelfListToRestockItem(type, onlyLabelled)) {
        for (ShelfCompartment* compartment : shelf->GetNonFullItemCompartmentList(type, onlyLabelled)) {
            if (!IsColleagueHeadingFor(*compartment)) room.push_back(compartment);
        }
    }
    // Shelves are tried first, then racks. AttemptFindWarehouseShelf ends the chain by dropping
    // the box, so the search cannot go round in circles.
    if (!HeadForOneOf(room, WalkToShelf)) AttemptFindWarehouseShelf();
}

void Worker::ArriveAtShelf() {
    IsNearTarget(kShelfReach) && IsUsable(m_CurrentShelf) ? SetState(RestockingShelf) : DetermineShopAction();
}

void Worker::StepRestockingShelf() {
    if (!HasWaited(m_RestockTime)) return;
    Box* box = m_CurrentHoldItemBox;
    if (!box || !m_CurrentItemCompartment || !IsUsable(m_CurrentShelf)) return DetermineShopAction();
    if (!box->IsBoxOpened()) return box->SetOpenCloseBox(true, false);

    box->DispenseItem(false, m_CurrentItemCompartment);
    // An empty box goes to the bin even if it has also filled the compartment, so this test comes
    // before the one for room.
    if (!box->HasItems()) return AttemptFindTrashBin();
    if (!HasRoomForMore(*m_CurrentItemCompartment, *box)) AttemptFindShelf();
}

// Racks.

void Worker::AttemptFindWarehouseShelf() {
    SetState(FindingWarehouseShelf);
    const EItemType type = m_CurrentHoldItemBox->m_ItemCompartment->GetItemType();
    const bool isBig = m_CurrentHoldItemBox->m_IsBigBox;
    const bool onlyLabelled = !m_IsFillShelfWithoutLabel;
    std::vector<ShelfCompartment*> room;
    for (WarehouseShelf* rack : ShelfManager::GetWarehouseShelfListToStoreItem(type, isBig, onlyLabelled)) {
        std::ranges::copy(rack->GetNonFullItemCompartmentList(type, isBig, onlyLabelled), std::back_inserter(room));
    }
    if (HeadForOneOf(room, WalkToWarehouseShelf)) return;
    DropCarriedBox();
    GoRestPoint();
    m_CanFindStoredItem = false;
}

void Worker::ArriveAtRack() {
    const bool canStore = IsNearTarget(kRackReach) && IsUsable(m_CurrentWarehouseShelf);
    canStore ? SetState(StoreBoxOnWarehouseShelf) : DetermineShopAction();
}

void Worker::StepStoringBox() {
    if (!HasWaited(m_RestockTime)) return;
    Box* box = m_CurrentHoldItemBox;
    if (!box || !m_CurrentItemCompartment || !IsUsable(m_CurrentWarehouseShelf)) return DetermineShopAction();

    box->DispenseItem(false, m_CurrentItemCompartment);
    // One call can end in three ways: the box itself now stands on the rack, its items are gone
    // and the empty box is left over, or it is still in hand with items. In the last case the
    // worker tries again after another wait, as long as size, type and space still fit.
    if (box->m_IsStored) return FinishWithBox();
    if (!box->HasItems()) return AttemptFindTrashBin();
    // Someone may have put a box of the other size there meanwhile, and no amount of trying would get this one in.
    const bool isSameSize = m_CurrentItemCompartment->m_IsBigBox == box->m_IsBigBox;
    if (!isSameSize || !HasRoomForMore(*m_CurrentItemCompartment, *box)) AttemptFindWarehouseShelf();
}

// Bins.

void Worker::AttemptFindTrashBin() {
    m_CurrentTrashBin = ShelfManager::GetClosestTrashBin(GetNode().Position());
    // The manager's own bin stands in when no other is found. It has to exist, since the next line
    // uses it unchecked.
    if (!m_CurrentTrashBin) m_CurrentTrashBin = WorkerManager::Instance()->m_TrashBin;
    SetOff(TrashingBox, &m_CurrentTrashBin->GetNode());
}

void Worker::ArriveAtBin() {
    // If the chosen bin is no longer usable, the worker only turns to the manager's one;
    // StepTrashingBox then looks for a bin again.
    const auto& bin = IsUsable(m_CurrentTrashBin) ? m_CurrentTrashBin : WorkerManager::Instance()->m_TrashBin;
    Face(bin->GetNode().Position());
    SetState(ReadyToTrashBox);
}

void Worker::StepTrashingBox() {
    // Restock times of 0.1, 1.2 and 5 give waits of 0.5, 1.2 and 2.
    if (!HasWaited(std::clamp(m_RestockTime, kShortestAtBin, kLongestAtBin))) return;
    if (!IsUsable(m_CurrentTrashBin)) return AttemptFindTrashBin();
    if (m_CurrentHoldItemBox) m_CurrentTrashBin->DiscardBox(m_CurrentHoldItemBox, false);
    FinishWithBox();
}
