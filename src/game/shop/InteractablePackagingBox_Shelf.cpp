/*
 * Packs a piece of furniture into a box and hands it back for placing. ExecuteBoxUpObject hides
 * the piece and puts the box in its place; OnPressOpenBox shows the piece again, starts its move
 * mode and lets the box sink until DelayResetOpenBox switches it off. m_BoxedObject links the two
 * throughout, so the box still knows its piece after it has vanished. The two routine handles are
 * kept because a box can be packed again or opened before its delayed step is due.
 */
#include "game/shop/InteractablePackagingBox_Shelf.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Time.h"
#include "game/frame/SoundManager.h"
#include "game/management/RestockManager.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/InteractablePriceTag.h"
#include "game/shop/PriceTagUISpawner.h"
#include "game/shop/ShelfCompartment.h"
#include "game/shop/UI_PriceTag.h"

namespace {

constexpr float kSinkSpeed = 1.2f;

}  // namespace

void InteractablePackagingBox_Shelf::WhenCreated() {
    InteractablePackagingBox::WhenCreated();
    RestockManager::InitShelfPackageBox(this);
}

void InteractablePackagingBox_Shelf::Update() {
    InteractablePackagingBox::Update();
    // At 1.2 units per second for the 0.85 seconds of the opening, the box sinks about 1.02 units
    // before it is switched off.
    if (m_IsOpeningBox) GetNode().SetPosition(GetNode().Position() - kUp * kSinkSpeed * Time::Delta());
}

void InteractablePackagingBox_Shelf::OnDestroyed() {
    // The link is cut before the piece is destroyed, so a call that leads back here cannot destroy
    // it twice.
    if (InteractableObject* packed = std::exchange(m_BoxedObject, nullptr)) {
        packed->GetNode().SetActive(false);
        packed->OnDestroyed();
    }
    RestockManager::RemoveShelfPackageBox(this);
    InteractablePackagingBox::OnDestroyed();
}

void InteractablePackagingBox_Shelf::ExecuteBoxUpObject(InteractableObject* obj, bool holdBox) {
    // The box may be packed again while it is still sinking. The pending routine would otherwise
    // switch it off in its new place.
    m_DelayResetOpenBox.Stop();
    m_IsOpeningBox = false;
    GetNode().MatchPose(obj->GetNode());
    GetNode().SetActive(true);
    m_BoxAnim->Play("Close");
    m_BoxedObject = obj;
    obj->GetNode().SetActive(false);
    // Needs m_BoxedObject, since the label images are chosen by its type.
    SpawnPriceTag();
    if (!holdBox) return m_BoxAnim->Scrub("Close", 1);

    // OnPressOpenBox takes the box from the hands without LetGo, so this flag may still be set,
    // and StartHoldBox would then return at once.
    m_IsBeingHold = false;
    StartHoldBox(true, nullptr);
    SetPriceTagVisibility(false);
    // The labels wait until the flaps are shut, as they sit on the closed box.
    m_DelayShowLabels = StartRoutine(DelaySetPriceTagVisibility(kFlapSeconds, true));
}

EObjectType InteractablePackagingBox_Shelf::GetBoxedObjectType() const {
    return m_BoxedObject ? m_BoxedObject->m_ObjectType : EObjectType::None;
}

void InteractablePackagingBox_Shelf::SpawnPriceTag() {
    // A box can be packed many times, but its labels are spawned only on the first call.
    if (std::exchange(m_IsPriceTagSpawned, true)) return;
    InteractablePackagingBox::SpawnPriceTag();
    SpawnLabels(*m_ItemCompartment, PriceTagUISpawner::SpawnPriceTagPackageBoxWorldUIGrp);
    for (InteractablePriceTag* tag : m_ItemCompartment->m_InteractablePriceTagList)
        tag->GetPriceTagUI()->SetObjectImage(GetBoxedObjectType());
}

void InteractablePackagingBox_Shelf::SetPriceTagVisibility(bool isVisible) {
    m_ItemCompartment->SetPriceTagVisibility(isVisible);
}

void InteractablePackagingBox_Shelf::StartHoldBox(bool isPlayer, Node*) {
    if (m_IsBeingHold) return;
    // The node passed in is not used, which is why ExecuteBoxUpObject can hand over null.
    InteractablePackagingBox::StartHoldBox(isPlayer, InteractionPlayerController::Instance()->m_HoldBigItemPos);
    if (!isPlayer) return;
    InteractionPlayerController::AddToolTip(EGameAction::OpenBox);
    m_ItemCompartment->SetIgnoreCull(true);
}

void InteractablePackagingBox_Shelf::ThrowBox(bool isPlayer) {
    InteractablePackagingBox::ThrowBox(isPlayer);
    m_ItemCompartment->SetIgnoreCull(false);
}

void InteractablePackagingBox_Shelf::DropBox(bool isPlayer) {
    InteractablePackagingBox::DropBox(isPlayer);
    m_ItemCompartment->SetIgnoreCull(false);
}

void InteractablePackagingBox_Shelf::OnPressOpenBox() {
    if (m_IsOpeningBox) return;
    m_IsOpeningBox = true;
    m_DelayResetOpenBox = StartRoutine(DelayResetOpenBox());
    if (!m_BoxedObject) return;

    m_BoxAnim->Play("Open");
    // Hold mode ends before the piece's StartMoveObject begins the next mode. The piece was hidden
    // where it was packed, so it is moved to the box before it is shown.
    InteractionPlayerController::Instance()->OnExitHoldBoxMode();
    InteractionPlayerController::SetCurrentInteractableObject(m_BoxedObject);
    m_BoxedObject->GetNode().SetPosition(GetNode().Position());
    m_BoxedObject->GetNode().SetActive(true);
    m_BoxedObject->StartMoveObject();
    // When the box is opened within 0.85 seconds of being packed, the delayed call is still due
    // and would bring the labels back.
    m_DelayShowLabels.Stop();
    SetPriceTagVisibility(false);
    SoundManager::PlayAudio("SFX_BoxOpen", 0.5f);
}

Routine InteractablePackagingBox_Shelf::DelayResetOpenBox() {
    co_await Seconds(kFlapSeconds);
    m_IsOpeningBox = false;
    GetNode().SetActive(false);
}

void InteractablePackagingBox_Shelf::SetOpenCloseBox(bool isOpen) {
    m_OpenBox->SetActive(isOpen);
    m_ClosedBox->SetActive(!isOpen);
    SetPriceTagVisibility(!isOpen);
}
