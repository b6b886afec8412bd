// Pointing and acting with empty hands.

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/cards/InteractableCard3d.h"
#include "game/cards/InteractableCardCompartment.h"
#include "game/cards/InteractablePlayTable.h"
#include "game/management/NotEnoughResourceTextPopup.h"
#include "game/management/PhoneManager.h"
#include "game/npc/WorkerCollider.h"
#include "game/player/AimTargets.h"
#include "game/player/InputManager.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/InteractableAutoCleanser.h"
#include "game/shop/InteractablePackagingBox_Item.h"
#include "game/shop/InteractableStorageCompartment.h"
#include "game/shop/InteractableTrashBin.h"
#include "game/shop/ShelfCompartment.h"

namespace {

// Finds what the player points at with empty hands and turns clicks and keys into calls on it.
// RaycastNormalState sets the order for a frame: aim, update the hints, then the primary click,
// the secondary click and the remaining keys, where an action that uses up the frame stops the
// rest. The targets found while aiming are stored in members, which the hints, the click handlers
// and GetAimedNode read. CheckMouseInputs works from the pointer's place on the screen instead,
// and tells a click from a drag.
LayerMask ObjectLayers() { return Layers::Mask({"ShopModel", "Physics", "UI", "Obstacles"}); }

}  // namespace

Node* InteractionPlayerController::Aim(LayerMask layers) const {
    const Node& eye = m_Cam->GetNode();
    // Finds nothing beyond m_RayDistance or outside the given layers. A layer left out of the mask
    // doesn't block the ray, so things behind it can still be found.
    const auto hit = Physics::Raycast(eye.Position(), eye.Forward(), m_RayDistance, layers);
    return hit ? hit->node : nullptr;
}

Node* InteractionPlayerController::AimThrough(Vec2 screenPoint, LayerMask layers) const {
    const auto ray = Camera::Main()->ScreenPointToRay(screenPoint);
    const auto hit = Physics::Raycast(ray.origin, ray.direction, m_RayDistance, layers);
    return hit ? hit->node : nullptr;
}

void InteractionPlayerController::HoverObject(InteractableObject* obj) { MoveHover(m_CurrentRaycastObject, obj); }

void InteractionPlayerController::RaycastNormalState() {
    // Comes first, so that the hints and the clicks below judge the same targets and a key does
    // what its hint says.
    AimWithEmptyHands();
    UpdateNormalHints();
    if (HandlePrimaryClick() || HandleSecondaryClick()) return;

    // The take key is asked through StepTakeKey and not as a plain release, so it can fire
    // repeatedly while held. One branch of this chain runs at most, and taking goods comes first.
    if (StepTakeKey() != HoldRepeat::Fired::No) {
        EvaluateTakeItemFromShelf();
    } else if (InputManager::GetKeyUpInWorld(EGameAction::OpenCardAlbum)) {
        EnterViewCardAlbumMode();
    } else if (InputManager::GetKeyUpInWorld(EGameAction::PutItem) && m_CurrentRaycastedPackageBoxItem) {
        // With empty hands there is nothing to put into the box, so the key is answered with a
        // message.
        NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::NoItemOnHand);
    } else if (InputManager::GetKeyUpInWorld(EGameAction::StartMoveObject) && m_CurrentRaycastObject) {
        m_CurrentRaycastObject->StartMoveObject();
    }
}

// The first ray stops at compartments; the second passes them and finds the furniture or its labels.
void InteractionPlayerController::AimWithEmptyHands() {
    Node* hit = Aim(Layers::Mask({"ShopModel", "Physics", "ItemCompartment", "Obstacles"}));
    MoveHover(m_HitWorkerCollider, TargetOn<WorkerCollider>(hit));
    m_CurrentStorageCompartment = TargetOn<InteractableStorageCompartment>(hit);
    m_CurrentItemCompartment = TargetOn<ShelfCompartment>(hit);
    AimAtCardSlot(TargetOn<InteractableCardCompartment>(hit));
    m_CurrentPlayTable = TargetOn<InteractablePlayTable>(hit);
    Retarget(m_CurrentRaycastedPackageBoxItem, TargetOn<InteractablePackagingBox_Item>(hit));
    Retarget(m_CurrentAutoCleanser, TargetOn<InteractableAutoCleanser>(hit));
    // A bin is no target for empty hands. One left over from an earlier state would otherwise
    // still be returned by GetAimedNode.
    Retarget<InteractableTrashBin>(m_CurrentTrashBin, nullptr);

    HoverObject(TargetOn<InteractableObject>(Aim(ObjectLayers())));
}

/// True when the click has used up the frame.
bool InteractionPlayerController::HandlePrimaryClick() {
    if (!IsClicked(EGameAction::InteractLeft)) return false;
    // The order is the priority among the targets. A card slot takes the click only when it is
    // empty; with a card in it, the click passes on to the tests below and may reach the hovered
    // object.
    if (m_CurrentStorageCompartment) {
        m_CurrentStorageCompartment->OnMouseButtonUp();
    } else if (m_CurrentCardCompartment && m_CurrentCardCompartment->m_StoredCardList.empty()) {
        ChooseCardForDisplay();
    } else if (m_CurrentPlayTable) {
        // Without a phone nothing opens, but the click still counts as used, so no other key acts
        // in this frame.
        if (PhoneManager* phone = PhoneManager::Find()) StartRoutine(phone->DelayOpenManageEventScreen());
    } else if (m_HitWorkerCollider) {
        m_HitWorkerCollider->OnMousePress();
    } else {
        Interact();
        // With a box picked up or the counter manned, the other keys of this frame no longer apply.
        return m_CurrentGameState != EGameState::DefaultState;
    }
    return true;
}

bool InteractionPlayerController::HandleSecondaryClick() {
    // Returning false while the press is being reset leaves the remaining keys of the frame in
    // force.
    if (m_IsResetRightMousePress || !InputManager::GetKeyUpInWorld(EGameAction::TakeCard)) return false;
    // The slot comes before the hovered object, which may well be the furniture that holds it. One
    // release thus never acts on both.
    if (m_CurrentCardCompartment) {
        m_CurrentCardCompartment->OnRightMouseButtonUp();
        return true;
    }
    if (!m_CurrentRaycastObject) return false;
    m_CurrentRaycastObject->OnRightMouseButtonUp();
    return true;
}

void InteractionPlayerController::ChooseCardForDisplay() {
    // EnterViewCardAlbumMode makes the same check but returns silently. Without this one, the slot
    // and the flag would stay set with no album open, and the next EnterHoldCardMode would click
    // that slot.
    if (!CanOpenAlbum()) return;
    m_CurrentPutOnDisplayCardCompartment = m_CurrentCardCompartment;
    m_IsPuttingCardOnDisplay = true;
    EnterViewCardAlbumMode();
}

void InteractionPlayerController::SetCurrentInteractableObject(InteractableObject* obj) {
    // Sets the target directly and bypasses MoveHover, unlike HoverObject.
    Instance()->m_CurrentRaycastObject = obj;
}

ShelfCompartment* InteractionPlayerController::GetCurrentItemCompartment() {
    return Instance()->m_CurrentItemCompartment;
}

Node* InteractionPlayerController::GetAimedNode() const {
    // The modes are tested first because the other targets may still hold what was aimed at before
    // the mode began. In these modes just the album card or the current object counts.
    if (m_IsViewCardAlbumMode) return m_CurrentRaycastedCard3d ? &m_CurrentRaycastedCard3d->GetNode() : nullptr;
    if (m_IsMovingObjectMode || m_IsMovingBoxMode || m_IsCashCounterMode) {
        return m_CurrentRaycastObject ? &m_CurrentRaycastObject->GetNode() : nullptr;
    }
    // The first target that isn't null wins, so the order is a ranking: a compartment comes before
    // the hovered object, which may be the shelf around it.
    const Component* const targets[] = {
        m_CurrentItemCompartment,        m_CurrentCardCompartment, m_HitWorkerCollider,
        m_CurrentRaycastObject,          m_CurrentTrashBin,        m_CurrentAutoCleanser,
        m_CurrentRaycastedPackageBoxItem};
    for (const Component* target : targets) {
        if (target) return &target->GetNode();
    }
    return nullptr;
}

void InteractionPlayerController::Interact() {
    if (m_CurrentRaycastObject) m_CurrentRaycastObject->OnMouseButtonUp();
}

void InteractionPlayerController::CheckMouseInputs() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::KeyDown(KeyCode::MouseLeft)) lastMousePosition = pointer;
    if (Input::KeyHeld(KeyCode::MouseLeft)) {
        // The distance covers the move since the last frame, as the stored position follows the
        // pointer. One move beyond Threshold makes the press a drag, and it stays one until the
        // button is released.
        if (glm::distance(pointer, lastMousePosition) > Threshold) isRotating = true;
        lastMousePosition = pointer;
    }
    if (!Input::KeyUp(KeyCode::MouseLeft)) return;
    // A release counts as a click if the pointer is on the hovered object, the press was no drag
    // and no control lies under the pointer. The drag flag is cleared only afterwards, since this
    // test needs it.
    if (IsClickedCorrectObject() && !isRotating && !Ui::IsPointerOverControl()) Interact();
    isRotating = false;
}

bool InteractionPlayerController::IsClickedCorrectObject() const {
    // The hit must be the object's own node. The ray goes through the pointer, which need not be
    // where the crosshair found the object.
    return m_CurrentRaycastObject &&
           AimThrough(Input::PointerPosition(), ObjectLayers()) == &m_CurrentRaycastObject->GetNode();
}
