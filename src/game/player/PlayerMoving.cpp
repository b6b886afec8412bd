// Placing, turning and selling furniture, and placing boxes.

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Time.h"
#include "game/frame/CEventManager.h"
#include "game/frame/Events.h"
#include "game/frame/SoundManager.h"
#include "game/management/NotEnoughResourceTextPopup.h"
#include "game/persistence/InventoryBase.h"
#include "game/player/InputManager.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/ConfirmSellShelfScreen.h"
#include "game/shop/InteractablePackagingBox_Shelf.h"
#include "game/shop/ShelfManager.h"

namespace {

// Carries furniture or a box in front of the player until it is placed, turns it on the way, and
// sells furniture that has been boxed up. The carried object is m_CurrentRaycastObject, and both
// raycast methods leave their mode as soon as it is gone. Furniture and boxes share the placing
// key, the turning routine and the exit, but differ in reach, carrying distance and turning
// direction. A sale is first asked for and then confirmed, with the last counter refused at both
// steps.
constexpr float kFurnitureReachFactor = 1.5f;
constexpr float kFurnitureCarryDistance = 3;
constexpr float kBoxCarryDistance = 1;
constexpr float kTurnStep = 15;
constexpr float kTurnInterval = 0.2f;
constexpr float kResaleShare = 0.5f;

// Null means there is nothing to sell: either no boxed-up furniture is held or no purchase record
// was found for it.
const FurniturePurchaseData* PurchaseRecordOf(const InteractablePackagingBox_Shelf* box) {
    return box ? InventoryBase::GetFurniturePurchaseData(box->GetBoxedObjectType()) : nullptr;
}

}  // namespace

void InteractionPlayerController::OnEnterMoveObjectMode() {
    timer = m_Delay;
    m_IsMovingObjectMode = true;
    SetCurrentGameState(EGameState::MovingObjectState);
}

void InteractionPlayerController::OnEnterMoveBoxMode(Vec3 boxPhysicsDimension) {
    m_BoxPhysicsDimension = boxPhysicsDimension;
    m_IsMovingBoxMode = true;
    SetCurrentGameState(EGameState::MovingBoxState);
}

void InteractionPlayerController::OnExitMoveObjectMode() {
    // Without this check a call outside both modes would throw the player back to the default
    // state, whatever the current state is.
    if (!m_IsMovingObjectMode && !m_IsMovingBoxMode) return;
    // The routine turns whatever m_CurrentRaycastObject names. If it kept running after a
    // placement with the key still down, it would turn the next object hovered.
    StartRotation(false, false);
    m_IsMovingObjectMode = false;
    m_IsMovingBoxMode = false;
    // Forgotten, so that it is hovered anew if the crosshair is still on it.
    m_CurrentRaycastObject = nullptr;
    SetCurrentGameState(EGameState::DefaultState);
}

void InteractionPlayerController::RaycastMovingObjectState() {
    InteractableObject* carried = m_CurrentRaycastObject;
    if (!carried) return OnExitMoveObjectMode();

    const Node& eye = m_Cam->GetNode();
    const auto hit = Physics::Raycast(eye.Position(), eye.Forward(), m_RayDistance * kFurnitureReachFactor,
                                      Layers::Mask({"ShopModel", "Ground", "Glass", "Obstacles"}));
    if (!hit) {
        carried->SetMovePositionToCamera(kFurnitureCarryDistance);
        timer -= Time::Delta();
    } else if (timer <= 0) {
        carried->SetTargetMovePosition(hit->point);
    }

    if (IsClicked(EGameAction::PlaceMoveObject)) return carried->PlaceMovedObject();
    // Both flags are required, so an object that can be moved but not boxed up ignores this key.
    if (InputManager::GetKeyUpInWorld(EGameAction::BoxUpShelf) && carried->m_CanBoxUpObject &&
        carried->m_CanPickupMoveObject) {
        return carried->BoxUpObject(true);
    }
    HandleRotationKeys(true);
}

void InteractionPlayerController::RaycastMovingBoxState() {
    InteractableObject* box = m_CurrentRaycastObject;
    if (!box) return OnExitMoveObjectMode();
    if (IsClicked(EGameAction::PlaceMoveObject)) box->PlaceMovedObject();
    // Placing the box may have ended the mode through OnExitMoveObjectMode. A box that has been
    // set down must not be steered or turned any further.
    if (!m_IsMovingBoxMode) return;
    HandleRotationKeys(false);

    const Node& eye = m_Cam->GetNode();
    const auto hit = Physics::Raycast(eye.Position(), eye.Forward(), m_RayDistance,
                                      Layers::Mask({"ShopModel", "Ground", "Glass", "Obstacles", "Physics"}));
    if (!hit) return box->SetMovePositionToCamera(kBoxCarryDistance);
    // Blends the distance from the surface by its slope: a floor, with normal.y 1, gives y, and a
    // wall, with 0, gives x. With x 0.4, y 0.2 and normal.y 0.5 the box stands off by 0.3.
    const float clearance = Lerp(m_BoxPhysicsDimension.x, m_BoxPhysicsDimension.y, hit->normal.y);
    box->SetTargetMovePosition(hit->point + hit->normal * clearance);
}

void InteractionPlayerController::HandleRotationKeys(bool rotateTurnsRight) {
    for (const EGameAction action : {EGameAction::Rotate, EGameAction::RotateB}) {
        // Rotate turns right when the argument is true, as for furniture, and left when it is
        // false, as for boxes. RotateB turns the opposite way in both cases.
        const bool turnsRight = rotateTurnsRight == (action == EGameAction::Rotate);
        if (InputManager::GetKeyDownAction(action)) StartRotation(true, turnsRight);
        if (InputManager::GetKeyUpAction(action)) StartRotation(false, turnsRight);
    }
}

void InteractionPlayerController::StartRotation(bool canStart, bool rotateRight) {
    // Set before the routine starts, since its loop tests the flag and would otherwise end without
    // a single step.
    isObjectRotating = canStart;
    isRotatingRight = rotateRight;
    if (canStart) {
        m_RotationRoutine = StartRoutine(UpdateRotationValues());
    } else {
        m_RotationRoutine.Stop();
    }
}

Routine InteractionPlayerController::UpdateRotationValues() {
    while (isObjectRotating) {
        if (m_CurrentRaycastObject) {
            // Right is the negative direction. The step comes before the wait, and a held key adds
            // 15 every 0.2 seconds, or 75 per second. With no object there is no turn, but the
            // loop goes on.
            m_CurrentRaycastObject->AddObjectRotation(isRotatingRight ? -kTurnStep : kTurnStep, kTurnStep);
        }
        co_await Seconds(kTurnInterval);
    }
}

bool InteractionPlayerController::CanSellHeldBox() const { return PurchaseRecordOf(m_CurrentHoldingBoxShelf); }

bool InteractionPlayerController::IsHoldingLastCounter() const {
    // A count of one refuses the sale of a boxed counter, a count of two allows it. Other
    // furniture isn't affected by the count.
    return m_CurrentHoldingBoxShelf && m_CurrentHoldingBoxShelf->GetBoxedObjectType() == EObjectType::CashCounter &&
           ShelfManager::GetCashierCounterCount() < 2;
}

void InteractionPlayerController::AskToSellFurniture() {
    if (IsHoldingLastCounter()) {
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::CantSellLastCashierCounter);
    }
    // The record is dereferenced, so this may be called only while CanSellHeldBox is true.
    m_ConfirmSellShelfScreen->SetFurnitureData(*PurchaseRecordOf(m_CurrentHoldingBoxShelf));
    m_ConfirmSellShelfScreen->OpenScreen();
}

void InteractionPlayerController::ConfirmSellFurniture() {
    // Tested again because the screen has been open since the first test, and the number of
    // counters or the held box may have changed.
    if (IsHoldingLastCounter()) {
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::CantSellLastCashierCounter);
    }
    const FurniturePurchaseData* record = PurchaseRecordOf(m_CurrentHoldingBoxShelf);
    if (!record) return;

    // Half the purchase price is paid back: 500 gives 250. The record is found through the held
    // box, so the payment is worked out before the box is destroyed.
    CEventManager::QueueEvent(CEventPlayer_AddCoin(record->price * kResaleShare));
    m_CurrentHoldingBoxShelf->OnDestroyed();
    OnExitHoldBoxMode();
    SoundManager::PlayAudio("SFX_CustomerBuy", 0.6f);
    m_SellShelfVFX->Play();
}
