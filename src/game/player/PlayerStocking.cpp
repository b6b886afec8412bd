// Carrying boxes, and moving goods between the hand, boxes and shelves.

#include "game/frame/SoundManager.h"
#include "game/management/NotEnoughResourceTextPopup.h"
#include "game/player/AimTargets.h"
#include "game/player/InputManager.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/ConfirmTrashScreen.h"
#include "game/shop/InteractableAutoCleanser.h"
#include "game/shop/InteractablePackagingBox_Item.h"
#include "game/shop/InteractablePackagingBox_Shelf.h"
#include "game/shop/InteractableTrashBin.h"
#include "game/shop/Item.h"
#include "game/shop/ShelfCompartment.h"
#include "game/tutorial/TutorialManager.h"

using Fired = HoldRepeat::Fired;
using Refusal = ENotEnoughResourceText;

namespace {

void Refuse(Refusal reason) { NotEnoughResourceTextPopup::ShowText(reason); }

}  // namespace

// The two typed pointers say which kind of box is held. m_CurrentHoldingItemBox can be null, as
// with boxed furniture, so code that wants the goods tests it first.
void InteractionPlayerController::OnEnterHoldBoxMode(InteractablePackagingBox* packageBox) {
    HoverObject(nullptr);
    m_IsHoldBoxMode = true;
    m_CurrentHoldingBox = packageBox;
    m_CurrentHoldingItemBox = packageBox->GetNode().Get<InteractablePackagingBox_Item>();
    m_CurrentHoldingBoxShelf = packageBox->GetNode().Get<InteractablePackagingBox_Shelf>();
    // RaycastHoldBoxState does not refresh this aim, so a box aimed at earlier must not linger
    // here.
    m_CurrentRaycastedPackageBoxItem = nullptr;
    SetCurrentGameState(EGameState::HoldingBoxState);
}

// The aims are cleared first, while the old pointers are still known, because the highlight can
// only be taken off a compartment that is still remembered. Resetting both repeats keeps a press
// that began with the box from carrying on in the next mode.
void InteractionPlayerController::OnExitHoldBoxMode() {
    AimBoxAtCompartment(nullptr);
    AimAtCleanserAndBin(nullptr);
    m_IsHoldBoxMode = false;
    m_CurrentHoldingBox = nullptr;
    m_CurrentHoldingItemBox = nullptr;
    m_CurrentHoldingBoxShelf = nullptr;
    m_MouseDownTime.Reset();
    m_RightMouseDownTime.Reset();
    SetCurrentGameState(EGameState::DefaultState);
}

// Aims once, lets every target and hint follow from that one hit, and only then reads the keys, so
// that a key acts on what is outlined in this frame. Put goes before take: in a frame where put
// fires, the take key is not even stepped.
void InteractionPlayerController::RaycastHoldBoxState() {
    if (!m_CurrentHoldingBox) return OnExitHoldBoxMode();
    Node* hit = Aim(Layers::Mask({"ShopModel", "ItemCompartment", "Obstacles"}));
    AimBoxAtCompartment(hit);
    AimAtCleanserAndBin(hit);
    UpdateStockingHints();
    // Throwing or placing may have ended the hold, so nothing below may use m_CurrentHoldingBox in
    // the same frame.
    if (HandleBoxKeys()) return;
    if (InputManager::GetKeyUpInWorld(EGameAction::OpenCardAlbum)) return Refuse(Refusal::AlbumNeedsFreeHands);

    if (const Fired put = StepPutKey(); put != Fired::No) {
        UnloadHeldBox();
        // Only a release offers the box to the bin. Repeats from a held key just unload goods, so
        // holding the key while the aim sweeps across a bin does not discard the box.
        if (put == Fired::OnRelease && m_CurrentTrashBin) OfferBoxToBin();
    } else if (StepTakeKey() != Fired::No) {
        m_CurrentHoldingBox->OnHoldStateRightMousePress(true, m_CurrentItemCompartment);
    }
}

// Takes the highlight off the previous compartment only when the aim has moved to another one or
// to nothing. A null hit therefore clears both the highlight and the pointer.
void InteractionPlayerController::AimBoxAtCompartment(Node* hit) {
    ShelfCompartment* aimed = TargetOn<ShelfCompartment>(hit);
    if (m_CurrentItemCompartment && m_CurrentItemCompartment != aimed) m_CurrentItemCompartment->HighlightObject(false);
    m_CurrentItemCompartment = aimed;
    if (aimed) aimed->HighlightObject(true);
}

// Both targets come from the same hit, and a null hit lets go of both. Other modes call it that
// way when they end or take over.
void InteractionPlayerController::AimAtCleanserAndBin(Node* hit) {
    MoveHover(m_CurrentAutoCleanser, TargetOn<InteractableAutoCleanser>(hit));
    MoveHover(m_CurrentTrashBin, TargetOn<InteractableTrashBin>(hit));
}

/// True when a key has used up the frame.
bool InteractionPlayerController::HandleBoxKeys() {
    // Bound to the box itself and not to the field, so that StartMoveObject below still reaches
    // the same box if DropBox has changed what is held. The chain lets one key at most act per
    // frame, in the order written.
    InteractablePackagingBox& box = *m_CurrentHoldingBox;
    if (InputManager::GetKeyUpInWorld(EGameAction::Throw)) {
        box.ThrowBox(true);
    } else if (InputManager::GetKeyUpInWorld(EGameAction::PlaceBox)) {
        m_CurrentRaycastObject = box;
        box.DropBox(true);
        box.StartMoveObject();
    } else if (InputManager::GetKeyUpInWorld(box.IsBoxOpened() ? EGameAction::CloseBox : EGameAction::OpenBox)) {
        box.OnPressOpenBox();
    } else if (CanSellHeldBox() && InputManager::GetKeyUpInWorld(EGameAction::SellBoxedUpShelf)) {
        AskToSellFurniture();
    } else {
        return false;
    }
    return true;
}

// An aimed cleanser takes precedence over a compartment. If the held box is not an item box, a
// press at the cleanser does nothing and does not fall back to the compartment.
void InteractionPlayerController::UnloadHeldBox() {
    if (!m_CurrentAutoCleanser) return m_CurrentHoldingBox->OnHoldStateLeftMousePress(true, m_CurrentItemCompartment);
    if (m_CurrentHoldingItemBox) m_CurrentAutoCleanser->DispenseItemFromBox(m_CurrentHoldingItemBox, true);
}

// A box with goods, say 3 items, opens the confirmation screen and nothing is discarded yet. An
// item box with 0 items, or boxed furniture, is discarded at once, unless it is the last cashier
// counter.
void InteractionPlayerController::OfferBoxToBin() {
    if (m_CurrentHoldingItemBox && m_CurrentHoldingItemBox->m_ItemCompartment->GetItemCount() > 0) {
        return m_ConfirmTrashScreen->OpenScreen();
    }
    if (IsHoldingLastCounter()) return Refuse(Refusal::NeedAtLeastOneCashierCounter);
    ConfirmDiscardBox();
}

// Tests the bin and the box itself, so a call made after either is gone does nothing.
void InteractionPlayerController::ConfirmDiscardBox() {
    if (m_CurrentTrashBin && m_CurrentHoldingBox) m_CurrentTrashBin->DiscardBox(m_CurrentHoldingBox, true);
}

void InteractionPlayerController::RaycastHoldItemState() {
    if (m_IsOpeningCardBox) return;
    Node* hit = Aim(Layers::Mask({"ShopModel", "ItemCompartment", "Physics", "Obstacles"}));
    // If the outlined object is the aimed box, its outline is left to MoveHover below, which gets
    // both the old and the new box. Anything else outlined from before is let go here.
    if (m_CurrentRaycastObject != m_CurrentRaycastedPackageBoxItem.Get()) HoverObject(nullptr);
    m_CurrentRaycastObject = nullptr;
    m_CurrentItemCompartment = TargetOn<ShelfCompartment>(hit);
    MoveHover(m_CurrentRaycastedPackageBoxItem, TargetOn<InteractablePackagingBox_Item>(hit));
    AimAtCleanserAndBin(hit);
    UpdateStockingHints();

    if (InputManager::GetKeyUpInWorld(EGameAction::InitiateOpenPack)) {
        ResetBothPresses();
        // The same key has two meanings: with a can in the hand it starts spraying, otherwise it
        // tries to open a card pack.
        return IsHoldingSpray() ? EnterSprayMode() : EvaluateOpenCardPack();
    }
    if (InputManager::GetKeyUpInWorld(EGameAction::OpenCardAlbum)) return Refuse(Refusal::AlbumNeedsFreeHands);
    if (const Fired put = StepPutKey(); put != Fired::No) {
        EvaluatePutItemOnShelf();
        // A repeat from a held key ends here, so the bin takes one item per separate press and not
        // the whole hand. With 3 items, three presses are needed.
        if (put == Fired::WhileHeld) return;
        // The hand is checked again because the put above may just have emptied it.
        if (m_CurrentTrashBin && !m_HoldItemList.empty()) return ThrowAwayFrontItem();
    }
    if (StepTakeKey() != Fired::No) EvaluateTakeItemFromShelf();
}

// Needs a non-empty hand, which the caller has checked. The item is taken off the list before it
// is disabled, so the list does not keep a disabled item.
void InteractionPlayerController::ThrowAwayFrontItem() {
    Item* item = m_HoldItemList.front();
    RemoveHoldItem(item);
    item->DisableItem();
    SoundManager::PlayAudio("SFX_Dispose", 0.5f);
}

// The order decides when several targets are set: cleanser, then storage compartment, which blocks
// the put, then aimed box, then shelf. With an empty hand the cleanser is passed over, so the
// later branches can still answer.
void InteractionPlayerController::EvaluatePutItemOnShelf() {
    if (m_CurrentAutoCleanser && !m_HoldItemList.empty()) return PutItemInCleanser();
    if (m_CurrentStorageCompartment) return;
    if (m_CurrentRaycastedPackageBoxItem) return PutItemInBox();
    if (m_CurrentItemCompartment) PutItemInCompartment();
}

// Only the front item is looked at, so the hand must not be empty. The pointer is kept because
// both the cleanser and the hand's list need it after each other.
void InteractionPlayerController::PutItemInCleanser() {
    if (!IsHoldingSpray()) return Refuse(Refusal::AutoCleanserOnlyAllowCleanser);
    if (!m_CurrentAutoCleanser->HasEnoughSlot()) return Refuse(Refusal::AutoCleanserNoSlot);
    Item* can = m_HoldItemList.front();
    SoundManager::GenericPop();
    m_CurrentAutoCleanser->AddItem(can, true);
    RemoveHoldItem(can);
}

/// Opens the aimed box if it is closed, and tells whether it was.
bool InteractionPlayerController::OpenAimedBox() {
    // Used without a null check, so callers must have an aimed box. A true result means that the
    // press was spent on opening, and callers stop there.
    if (m_CurrentRaycastedPackageBoxItem->IsBoxOpened()) return false;
    m_CurrentRaycastedPackageBoxItem->OnPressOpenBox();
    RemoveToolTip(EGameAction::CloseBox);
    return true;
}

// The first press on a closed box only opens it, and the next one moves an item. Each refusal
// returns before the item is touched, so a failed put leaves the hand as it was.
void InteractionPlayerController::PutItemInBox() {
    if (OpenAimedBox()) return;
    ShelfCompartment& inside = *m_CurrentRaycastedPackageBoxItem->m_ItemCompartment;
    if (!inside.m_CanPutItem) return Refuse(Refusal::CanOnlyStoreBoxOnThisShelf);
    if (m_HoldItemList.empty()) return Refuse(Refusal::NoItemOnHand);

    Item* item = m_HoldItemList.front();
    // CheckItemType answers with the type that the compartment takes when offered this one. If the
    // answer differs from the item's own type, the item does not belong here and is refused below.
    const EItemType accepted = inside.CheckItemType(item->GetItemType());
    m_CurrentRaycastedPackageBoxItem->SetItemType(accepted);
    // Room is tested before type, so a full box of another type reports the missing slot and not
    // the wrong type.
    if (!inside.HasEnoughSlot()) return Refuse(Refusal::BoxNoSlot);
    if (accepted != item->GetItemType()) return Refuse(Refusal::BoxWrongItemType);

    // The slot is looked up before AddItem, since the added item takes up an empty slot. Here it
    // is the last empty slot and AddItem gets true, whereas a shelf uses the other lookup and
    // false. EvaluateTakeItemFromShelf has a matching difference, first item for a box and last
    // for a shelf, so change these together.
    item->LerpToTransform(inside.GetLastEmptySlotTransform(), inside.GetEmptySlotParent(), false);
    inside.AddItem(item, true);
    inside.SetPriceTagVisibility(false);
    RemoveHoldItem(item);
    SoundManager::GenericPop();
}

void InteractionPlayerController::PutItemInCompartment() {
    ShelfCompartment& compartment = *m_CurrentItemCompartment;
    if (!compartment.m_CanPutItem) return Refuse(Refusal::CanOnlyStoreBoxOnThisShelf);
    if (m_HoldItemList.empty()) return Refuse(Refusal::NoItemOnHand);

    Item* item = m_HoldItemList.front();
    const EItemType accepted = compartment.CheckItemType(item->GetItemType());
    if (!compartment.HasEnoughSlot()) return Refuse(Refusal::ShelfNoSlot);
    if (accepted != item->GetItemType()) return Refuse(Refusal::ShelfWrongItemType);

    item->LerpToTransform(compartment.GetEmptySlotTransform(), compartment.GetEmptySlotParent(), false);
    compartment.AddItem(item, false);
    RemoveHoldItem(item);
    SoundManager::GenericPop();
    // Reached only after a successful put on a shelf. Refused items, and items put into boxes, do
    // not count for the task.
    TutorialManager::AddTaskValue(ETutorialTaskCondition::PutItemOnShelf, 1);
}

// Picks one source, a box before a shelf, and takes one item per call. A storage compartment, or a
// cleanser that has cans in it, ends the call without a message.
void InteractionPlayerController::EvaluateTakeItemFromShelf() {
    if (m_CurrentStorageCompartment) return;
    if (m_CurrentAutoCleanser && m_CurrentAutoCleanser->GetItemCount() > 0) return;

    const InteractablePackagingBox_Item* box = m_CurrentRaycastedPackageBoxItem;
    // An empty box does not count as a source. Aiming at a box with 0 items and a compartment with
    // 4 takes from the compartment, and a closed empty box is not opened.
    const bool isFromBox = box && box->m_ItemCompartment->GetItemCount() > 0;
    if (isFromBox && OpenAimedBox()) return;
    ShelfCompartment* source = isFromBox ? box->m_ItemCompartment : m_CurrentItemCompartment;
    if (!source || !source->m_CanPutItem) return;
    // Must come before the room check, which dereferences the first or last item and so needs at
    // least one.
    if (source->GetItemCount() <= 0) return Refuse(Refusal::ShelfNoItem);
    // The item measured here is meant to be the one TakeItemToHand gives out, which is why both
    // choices hang on isFromBox. If they drifted apart, the check would be made on the wrong item.
    if (!HasRoomInHandFor(*(isFromBox ? source->GetFirstItem() : source->GetLastItem()))) {
        return Refuse(Refusal::HandFull);
    }

    Item* item = source->TakeItemToHand(!isFromBox);
    if (!item) return;
    AppendHoldItem(item, false);
    SoundManager::GenericPop(1, 0.9f);
}

// Eight of the smallest goods, or one of anything else.
bool InteractionPlayerController::HasRoomInHandFor(const Item& item) const {
    // An empty hand takes an item of any volume. Otherwise both sides must have volume 1: with 7
    // small goods an eighth fits and a ninth does not, and an item of volume 2 allows no company.
    // Looking at the front item is enough, since a larger one gets in only when the hand is empty.
    if (m_HoldItemList.empty()) return true;
    return item.GetItemVolume() == 1 && m_HoldItemList.front()->GetItemVolume() == 1 &&
           GetHoldItemCount() < kHandCapacity;
}
