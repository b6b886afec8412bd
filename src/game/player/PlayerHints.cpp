// The hints that depend on what the crosshair is on.

#include "engine/core/Lists.h"
#include "game/cards/InteractableCardCompartment.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/InteractableAutoCleanser.h"
#include "game/shop/InteractablePackagingBox_Item.h"
#include "game/shop/InteractableStorageCompartment.h"
#include "game/shop/ShelfCompartment.h"

using enum EGameAction;

namespace {

// Chooses which key hints are shown from the game state and from what is aimed at or held.
// UpdateContextHints picks the set for the state, and SetHint adds or removes a single hint. A set
// is stated in full each time, so a hint goes away on the next update after its condition fails.
// The target pointers must be fresh by then, which is why the raycast methods aim before they
// update the hints.
constexpr bool kHold = true;

bool HasGoods(const ShelfCompartment* compartment) {
    // A compartment that doesn't accept goods counts as empty here, even for taking. A box has no
    // such flag, so for it the count alone decides.
    return compartment && compartment->m_CanPutItem && compartment->GetItemCount() > 0;
}

bool HasGoods(const InteractablePackagingBox_Item* box) { return box && box->m_ItemCompartment->GetItemCount() > 0; }

}  // namespace

void InteractionPlayerController::UpdateContextHints() {
    switch (m_CurrentGameState) {
        case EGameState::DefaultState:
            // The hovered object adds its hints first, and the update after it then adds to them
            // or removes some.
            if (m_CurrentRaycastObject) m_CurrentRaycastObject->ShowToolTip();
            return UpdateNormalHints();
        case EGameState::HoldingBoxState:
        case EGameState::HoldingItemState: return UpdateStockingHints();
        case EGameState::HoldingCardState:
            SetHint(PutCard, m_CurrentCardCompartment);
            SetHint(TakeCard, m_CurrentCardCompartment);
            return;
        default: return;
    }
}

void InteractionPlayerController::SetHint(EGameAction action, bool isShown, bool isHold) const {
    if (isShown) return AddToolTip(action, isHold);
    // In the default state a failed condition must not remove a hint that the hovered object lists
    // itself. If it lists TakeItem, that hint stays although no shelf goods are in sight. In other
    // states the hint is removed regardless.
    const bool isObjectsOwn = m_CurrentGameState == EGameState::DefaultState && m_CurrentRaycastObject &&
                              Contains(m_CurrentRaycastObject->m_GameActionInputDisplayList, action);
    if (!isObjectsOwn) RemoveToolTip(action);
}

void InteractionPlayerController::UpdateNormalHints() {
    const bool isBoxOnRack =
        m_CurrentStorageCompartment && m_CurrentStorageCompartment->GetShelfCompartment()->GetItemCount() > 0;
    // Splits the card hints: a filled slot offers TakeCard, an empty one PutCard, and without a
    // slot neither condition holds.
    const bool isSlotFilled = m_CurrentCardCompartment && !m_CurrentCardCompartment->m_StoredCardList.empty();
    const bool isCleanserOn = m_CurrentAutoCleanser && m_CurrentAutoCleanser->m_IsTurnedOn;
    const bool isWorkbench = m_CurrentRaycastObject && m_CurrentRaycastObject->m_ObjectType == EObjectType::Workbench;
    const bool hasShelfGoods = HasGoods(m_CurrentItemCompartment);

    SetHint(InteractLeft, isWorkbench || m_HitWorkerCollider);
    SetHint(TakeBox, isBoxOnRack || m_CurrentRaycastedPackageBoxItem);
    // The hold form is shown for goods on a shelf. If the goods are in a box alone, the last
    // argument is false and the plain form appears.
    SetHint(TakeItem, hasShelfGoods || HasGoods(m_CurrentRaycastedPackageBoxItem), hasShelfGoods);
    SetHint(TakeCard, isSlotFilled);
    SetHint(PutCard, m_CurrentCardCompartment && !isSlotFilled);
    SetHint(ManageEvent, m_CurrentPlayTable);
    SetHint(TurnOff, isCleanserOn);
    SetHint(TurnOn, m_CurrentAutoCleanser && !isCleanserOn);
    // Removed directly and not through SetHint, so it goes even if the hovered object lists it.
    RemoveToolTip(TrashDispose);
}

void InteractionPlayerController::UpdateStockingHints() {
    const bool isHoldingBox = m_CurrentGameState == EGameState::HoldingBoxState;
    // With boxed-up furniture in the hands the shelf is treated as absent, which drops StoreBox
    // and the shelf's share of PutItem and TakeItem in one place.
    const ShelfCompartment* compartment = m_CurrentHoldingBoxShelf ? nullptr : m_CurrentItemCompartment.Get();
    const InteractablePackagingBox_Item* box = isHoldingBox ? nullptr : m_CurrentRaycastedPackageBoxItem.Get();
    // A held box trades goods with a shelf only once it is open; until then its hint offers to open it.
    const bool isBoxShut = isHoldingBox && m_CurrentHoldingItemBox && !m_CurrentHoldingItemBox->m_IsBoxOpened;
    const bool canPutOnShelf = compartment && compartment->m_CanPutItem && !isBoxShut;

    SetHint(StoreBox, isHoldingBox && compartment && compartment->m_CanPutBox);
    SetHint(PutItem, box || canPutOnShelf, kHold);
    // With loose goods in the hand and an empty shelf ahead, PutItem shows and TakeItem doesn't.
    // With a shut box in the hands, neither shows for the shelf.
    SetHint(TakeItem, (HasGoods(compartment) && !isBoxShut) || HasGoods(box), kHold);
    SetHint(Refill, m_CurrentAutoCleanser);
    SetHint(TrashDispose, m_CurrentTrashBin);
    // The shop keeps its last counter, so that one is not offered.
    SetHint(SellBoxedUpShelf, CanSellHeldBox() && !IsHoldingLastCounter());
    // What is hovered offers these too, but they need empty hands.
    for (const EGameAction action : {StartMoveObject, TakeBox, TurnOn, TurnOff}) RemoveToolTip(action);
}
