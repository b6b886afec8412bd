/*
 * Runs a stock box from filling to destruction. While it is carried, left presses reach
 * DispenseItem, which stores the whole box on a rack or moves one item to a shelf, and right
 * presses take one item back. m_IsBoxOpened changes as soon as the flaps start to move, while
 * m_IsTogglingOpenClose stays set until FinishToggle. Throwing, dropping, storing and destroying
 * all go through LeavePlayersHands, which ends the hints that Update keeps going for a box in the
 * player's hands.
 */
#include "game/shop/InteractablePackagingBox_Item.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "game/frame/SoundManager.h"
#include "game/management/NotEnoughResourceTextPopup.h"
#include "game/management/RestockManager.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/Item.h"
#include "game/shop/PriceTagUISpawner.h"
#include "game/shop/Shelf.h"
#include "game/shop/ShelfCompartment.h"
#include "game/shop/ShelfManager.h"
#include "game/shop/WarehouseShelf.h"
#include "game/tutorial/ControllsHandler.h"
#include "game/tutorial/HudsManager.h"
#include "game/tutorial/TutorialManager.h"

namespace {

using Refusal = ENotEnoughResourceText;

void Refuse(Refusal reason, bool isPlayer = true) {
    if (isPlayer) NotEnoughResourceTextPopup::ShowText(reason);
}

Image* TutorialImage() {
    const ControllsHandler* controls = ControllsHandler::Find();
    return controls ? controls->tutorialImage.Get() : nullptr;
}

// Only the first shelf in the list has its marker switched. Without a manager, a shelf or a Hud
// node the call does nothing.
void ShowShelfMarker(bool isShown) {
    const ShelfManager* registry = ShelfManager::Find();
    if (!registry || registry->m_ShelfList.empty()) return;
    if (Node* marker = registry->m_ShelfList.front()->Hud) marker->SetActive(isShown);
}

void HideTutorial() {
    ShowShelfMarker(false);
    if (Image* image = TutorialImage()) image->SetActive(false);
}

}  // namespace

void InteractablePackagingBox_Item::WhenCreated() {
    InteractablePackagingBox::WhenCreated();
    RestockManager::InitItemPackageBox(this);
    ShowStillModel();
}

void InteractablePackagingBox_Item::Update() {
    InteractablePackagingBox::Update();
    if (!m_IsHeldByPlayer) return;
    ActivateTrashBinHud();
    ShowTutorial();
}

// The box leaves the hands, its rack and the RestockManager before the base class takes it down,
// so none of them is left with a destroyed box.
void InteractablePackagingBox_Item::OnDestroyed() {
    LeavePlayersHands();
    if (m_BoxStoredCompartment) m_BoxStoredCompartment->RemoveBox(this);
    m_ItemCompartment->DisableAllItem();
    RestockManager::RemoveItemPackageBox(this);
    InteractablePackagingBox::OnDestroyed();
}

// The labels come first, because the tags pass image, amount and price on to widgets they only get
// in SpawnPriceTag.
void InteractablePackagingBox_Item::FillBoxWithItem(EItemType itemType, int amount) {
    SpawnPriceTag();
    m_ItemCompartment->GetNode().SetActive(false);
    m_ItemCompartment->SetCompartmentItemType(itemType);
    m_ItemCompartment->CalculatePositionList();
    m_ItemCompartment->SpawnItem(amount, false);
    // Read back from the compartment instead of copied from the argument, so box and contents
    // agree on the type.
    m_ItemType = m_ItemCompartment->GetItemType();
    if (!HasItems()) SetPriceTagVisibility(false);
}

bool InteractablePackagingBox_Item::HasItems() const { return m_ItemCompartment->GetItemCount() > 0; }

// A stored box is valid only while its rack is; a box that is not stored answers for itself.
bool InteractablePackagingBox_Item::IsValidObject() const {
    const WarehouseShelf* rack =
        m_IsStored && m_BoxStoredCompartment ? m_BoxStoredCompartment->GetWarehouseShelf() : nullptr;
    return InteractableObject::IsValidObject() && (!rack || rack->IsValidObject());
}

void InteractablePackagingBox_Item::SpawnPriceTag() {
    InteractablePackagingBox::SpawnPriceTag();
    SpawnLabels(*m_ItemCompartment, PriceTagUISpawner::SpawnPriceTagItemBoxWorldUIGrp);
}

void InteractablePackagingBox_Item::SetPriceTagVisibility(bool isVisible) {
    // Hiding always goes through. Showing is refused on a rack, because a box stored with open
    // flaps still gets a FinishToggle 0.85 seconds later that asks for the labels.
    if (isVisible && m_IsStored) return;
    m_ItemCompartment->SetPriceTagVisibility(isVisible);
}

// Carrying.

void InteractablePackagingBox_Item::StartHoldBox(bool isPlayer, Node* holdItemPos) {
    // The base class has the same guard, but its return would not stop the lines below, and a
    // second call would count the PickupBox task again.
    if (m_IsBeingHold) return;
    InteractablePackagingBox::StartHoldBox(isPlayer, holdItemPos);
    // Cleared before the labels are shown, since SetPriceTagVisibility refuses a stored box. The
    // compartment pointer may stay until OnFinishLerp, which sees this flag and drops it.
    m_IsStored = false;
    if (!m_IsBoxOpened && HasItems()) SetPriceTagVisibility(true);
    if (!isPlayer) return;
    m_IsHeldByPlayer = true;
    UpdateToolTip();
    TutorialManager::AddTaskValue(ETutorialTaskCondition::PickupBox, 1);
    m_ItemCompartment->SetIgnoreCull(true);
}

void InteractablePackagingBox_Item::ThrowBox(bool isPlayer) {
    InteractablePackagingBox::ThrowBox(isPlayer);
    LeavePlayersHands();
}

void InteractablePackagingBox_Item::DropBox(bool isPlayer) {
    InteractablePackagingBox::DropBox(isPlayer);
    LeavePlayersHands();
}

void InteractablePackagingBox_Item::LeavePlayersHands() {
    m_ItemCompartment->SetIgnoreCull(false);
    // The exchange hides the hints once, and only for a box the player held; a box let go by
    // anyone else leaves them alone.
    if (std::exchange(m_IsHeldByPlayer, false)) HideTutorial();
}

void InteractablePackagingBox_Item::UpdateToolTip() {
    // Both hints are removed first, so that after a toggle the old one does not stay beside the
    // new one.
    InteractionPlayerController::RemoveToolTip(EGameAction::OpenBox);
    InteractionPlayerController::RemoveToolTip(EGameAction::CloseBox);
    InteractionPlayerController::AddToolTip(m_IsBoxOpened ? EGameAction::CloseBox : EGameAction::OpenBox);
}

// The flaps.

void InteractablePackagingBox_Item::OnPressOpenBox() { SetOpenCloseBox(!m_IsBoxOpened, true); }

void InteractablePackagingBox_Item::SetOpenCloseBox(bool isOpen, bool isPlayer) {
    // Requests are ignored while the flaps move. StoreOnRack, which must be able to close the box
    // at any time, clears the flag beforehand.
    if (m_IsTogglingOpenClose) return;
    m_IsTogglingOpenClose = true;
    m_IsBoxOpened = isOpen;
    m_StaticMeshGrp->SetActive(false);
    m_RigMeshGrp->SetActive(true);
    m_BoxAnim->Play(isOpen ? "Open" : "Close");
    // A delayed call, since the box may be packed away with its rack before the flaps are shut.
    m_Toggle.Stop();
    m_Toggle = CallLater(kFlapSeconds, [this] { FinishToggle(); });

    if (isOpen) {
        SetPriceTagVisibility(false);
        // The exchange returns the old flag, so the item positions are worked out again on the
        // first opening and left alone on later ones.
        if (!std::exchange(m_IsFirstOpenDone, true)) {
            m_ItemCompartment->CalculatePositionList();
            m_ItemCompartment->RefreshItemPosition(false);
        }
        m_ItemCompartment->GetNode().SetActive(true);
        // Only an opening by the player keeps workers from taking the box; any closing, whoever
        // does it, lifts that again.
        if (isPlayer) m_PreventWorkerTakeBox = true;
    } else {
        m_PreventWorkerTakeBox = false;
    }
    if (!isPlayer) return;
    SoundManager::PlayAudio(isOpen ? "SFX_BoxOpen" : "SFX_BoxClose", 0.5f);
    UpdateToolTip();
}

void InteractablePackagingBox_Item::FinishToggle() {
    m_IsTogglingOpenClose = false;
    ShowStillModel();
    if (m_IsBoxOpened) return;
    // The items stay visible until the flaps are shut, whereas SetOpenCloseBox shows them right at
    // the start of an opening.
    m_ItemCompartment->GetNode().SetActive(false);
    if (HasItems()) SetPriceTagVisibility(true);
}

void InteractablePackagingBox_Item::ShowStillModel() {
    m_StaticMeshGrp->SetActive(true);
    m_RigMeshGrp->SetActive(false);
    m_ClosedBox->SetActive(!m_IsBoxOpened);
    m_OpenBox->SetActive(m_IsBoxOpened);
}

// Unloading and refilling.

void InteractablePackagingBox_Item::OnHoldStateLeftMousePress(bool isPlayer, ShelfCompartment* targetItemCompartment) {
    DispenseItem(isPlayer, targetItemCompartment);
}

void InteractablePackagingBox_Item::OnHoldStateRightMousePress(bool isPlayer, ShelfCompartment* targetItemCompartment) {
    RemoveItemFromShelf(isPlayer, targetItemCompartment);
}

void InteractablePackagingBox_Item::DispenseItem(bool isPlayer, ShelfCompartment* targetItemCompartment) {
    if (m_IsLerpingToPos) return;
    // Racks are tried before the open check, because they take a box in either state and
    // StoreOnRack shuts an open one itself.
    if (targetItemCompartment && targetItemCompartment->m_CanPutBox)
        return StoreOnRack(isPlayer, *targetItemCompartment);
    m_BoxStoredCompartment = nullptr;
    if (!targetItemCompartment) return;
    if (!m_IsBoxOpened) return RefuseClosed(isPlayer, *targetItemCompartment);
    PutItemOnShelf(isPlayer, *targetItemCompartment);
}

// Every refusal comes before the first change to the box, so a refused box stays in the hands as
// it was.
void InteractablePackagingBox_Item::StoreOnRack(bool isPlayer, ShelfCompartment& target) {
    if (!HasItems()) return Refuse(Refusal::CannotStoreEmptyBox, isPlayer);
    // The answer is fetched here but judged after the slot check, so a full compartment of the
    // other size reports ShelfNoSlot and not the size.
    const bool takesBigBoxes = target.CheckBoxType(m_IsBigBox);
    if (!target.HasEnoughSlot()) return Refuse(Refusal::ShelfNoSlot, isPlayer);
    if (takesBigBoxes != m_IsBigBox) return Refuse(Refusal::CannotMixDifferentBoxSizes, isPlayer);
    if (!target.CheckBoxItemType(m_ItemType)) return Refuse(Refusal::ShelfWrongItemType, isPlayer);

    if (m_IsBoxOpened) {
        m_IsTogglingOpenClose = false;
        SetOpenCloseBox(false, isPlayer);
    }
    // The free slot is looked up before AddBox, which fills it.
    LerpToTransform(target.GetEmptySlotTransform(), target.GetEmptySlotParent());
    target.AddBox(this);
    SetPriceTagVisibility(false);
    m_MoveStateValidArea->SetActive(false);
    // OnFinishLerp uses m_BoxStoredCompartment without a check when this flag is set, so the two
    // must be set together, before the lerp ends.
    m_IsStored = true;
    m_IsBeingHold = false;
    m_BoxStoredCompartment = target;
    // Reads the compartment assigned just above, so it cannot move up.
    UpdateStoredWarehouseShelfIndex();
    LeavePlayersHands();
    if (!isPlayer) return;
    InteractionPlayerController::Instance()->OnExitHoldBoxMode();
    SoundManager::GenericPop();
}

// A shelf takes goods from an open box only.
void InteractablePackagingBox_Item::RefuseClosed(bool isPlayer, const ShelfCompartment& target) {
    if (target.m_CanPutItem) Refuse(Refusal::OpenBoxFirst, isPlayer);
}

// Moves one item per press. The checks run from the most general reason to the most specific, and
// nothing leaves the box until all have passed.
void InteractablePackagingBox_Item::PutItemOnShelf(bool isPlayer, ShelfCompartment& target) {
    if (!target.m_CanPutItem) return Refuse(Refusal::CanOnlyStoreBoxOnThisShelf, isPlayer);
    if (!HasItems()) return Refuse(Refusal::BoxNoItem, isPlayer);
    const EItemType shelfType = target.CheckItemType(m_ItemType);
    if (!target.HasEnoughSlot()) return Refuse(Refusal::ShelfNoSlot, isPlayer);
    if (shelfType != m_ItemType) return Refuse(Refusal::ShelfWrongItemType, isPlayer);

    Item* item = m_ItemCompartment->TakeItemToHand(false);
    item->LerpToTransform(target.GetEmptySlotTransform(), target.GetEmptySlotParent());
    target.AddItem(item, false);
    if (!isPlayer) return;
    TutorialManager::AddTaskValue(ETutorialTaskCondition::PutItemOnShelf, 1);
    SoundManager::GenericPop();
}

void InteractablePackagingBox_Item::RemoveItemFromShelf(bool isPlayer, ShelfCompartment* targetItemCompartment) {
    if (!targetItemCompartment || !targetItemCompartment->m_CanPutItem) return;
    if (!m_IsBoxOpened) return RefuseClosed(isPlayer, *targetItemCompartment);
    ShelfCompartment& shelf = *targetItemCompartment;
    // An empty shelf is turned away before the type check, so it cannot change the type of the
    // box.
    if (shelf.GetItemCount() <= 0) return Refuse(Refusal::ShelfNoItem);
    // The box may take on the shelf's type here. If it answers with another type, the press is
    // refused below, before an item leaves the shelf.
    m_ItemType = m_ItemCompartment->CheckItemType(shelf.GetItemType());
    // Adopting a type has shown the labels, and the box is open.
    SetPriceTagVisibility(false);
    if (m_ItemType != shelf.GetItemType()) return Refuse(Refusal::BoxWrongItemType);
    if (!m_ItemCompartment->HasEnoughSlot()) return Refuse(Refusal::BoxNoSlot);

    Item* item = shelf.TakeItemToHand(true);
    item->LerpToTransform(m_ItemCompartment->GetLastEmptySlotTransform(), m_ItemCompartment->GetEmptySlotParent());
    m_ItemCompartment->AddItem(item, true);
    if (isPlayer) SoundManager::GenericPop(1, 0.9f);
}

void InteractablePackagingBox_Item::OnFinishLerp() {
    // Reaching a rack slot and reaching the hands both end here; m_IsStored tells them apart.
    if (m_IsStored) return m_BoxStoredCompartment->ArrangeBoxItemBasedOnItemCount();
    m_BoxStoredCompartment = nullptr;
}

void InteractablePackagingBox_Item::UpdateStoredWarehouseShelfIndex() {
    // Without a compartment the indices keep their last values.
    if (!m_BoxStoredCompartment) return;
    m_StoredWarehouseShelfIndex = m_BoxStoredCompartment->GetWarehouseIndex();
    m_StorageCompartmentIndex = m_BoxStoredCompartment->GetIndex();
}

// Hints.

void InteractablePackagingBox_Item::ActivateTrashBinHud() {
    // Asked again each frame, so the hint follows as soon as the last item leaves the box or the
    // first comes back.
    if (HudsManager* hints = HudsManager::Find()) hints->TrashBinHudStatus(!HasItems());
}

void InteractablePackagingBox_Item::ShowTutorial() {
    // IsBoxOpened is false while the flaps move, so the tutorial stays until they are fully open.
    if (IsBoxOpened()) return HideTutorial();
    AnimateImage();
    const auto& shelves = ShelfManager::GetShelfList();
    ShowShelfMarker(!shelves.empty() && !shelves.front()->HasItemOnShelf());
}

void InteractablePackagingBox_Item::AnimateImage() {
    Image* image = TutorialImage();
    // Update comes here every frame, but the flag lets each box start the pulse once. Without an
    // image the flag stays false, and a later frame tries again.
    if (image && !std::exchange(isAnimating, true)) HudsManager::Pulse(*image);
}
