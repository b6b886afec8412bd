/*
 * Takes a box through two separate paths, carrying and placing. StartHoldBox switches physics off
 * and sends the box to a hold node; ThrowBox and DropBox both end the carry through LetGo, which
 * chooses a free position, undoes the parenting and scaling and switches physics on again. Placing
 * begins in StartMoveObject and ends in OnPlacedMovedObject, with Update easing the box in
 * between. m_IsBeingHold belongs to the first path and m_IsMovingObject to the second.
 */
#include "game/shop/InteractablePackagingBox.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/frame/SoundManager.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/InteractablePriceTag.h"
#include "game/shop/PriceTagUISpawner.h"
#include "game/shop/ShelfCompartment.h"

namespace {

constexpr float kThrowForce = 450;

InteractionPlayerController& Player() { return *InteractionPlayerController::Instance(); }

}  // namespace

// LetGo restores these two values, so they have to be recorded before a first hold can change
// them.
void InteractablePackagingBox::WhenCreated() {
    m_OriginalParent = GetNode().Parent();
    m_OriginalScale = GetNode().LocalScale();
}

void InteractablePackagingBox::Update() {
    InteractableObject::Update();
    if (!m_IsMovingObject) return;
    EaseTowardsMoveTarget();
    // Unlike furniture, a box may be put down anywhere.
    if (m_MoveStateValidArea) m_IsMovingObjectValidState = true;
}

void InteractablePackagingBox::OnMouseButtonUp() { StartHoldBox(true, Player().m_HoldItemPos); }

void InteractablePackagingBox::StartHoldBox(bool isPlayer, Node* holdItemPos) {
    if (m_IsBeingHold) return;
    if (isPlayer) {
        Player().OnEnterHoldBoxMode(this);
        SoundManager::PlayAudio("SFX_WhipSoft", 0.6f);
    }
    OnRaycastEnded();
    SetPhysicsEnabled(false);
    LerpToTransform(holdItemPos, holdItemPos);
    m_MoveStateValidArea->SetActive(true);
    m_IsBeingHold = true;
}

void InteractablePackagingBox::SetPhysicsEnabled(bool isEnable) {
    m_Collider->SetEnabled(isEnable);
    m_Rigidbody->SetKinematic(!isEnable);
}

Vec3 InteractablePackagingBox::ReleasePosition() const {
    const Node& node = GetNode();
    const InteractionPlayerController* player = InteractionPlayerController::Find();
    if (!player || player->m_CurrentHoldingBox != this) return node.Position();

    // The origin lies at the base, so the tests below work on the collider's middle, and the
    // return takes the same offset off again.
    const Vec3 toMiddle = node.Rotation() * m_BoxCollider->Center();
    // Half the diagonal reaches every corner however the box is turned: a size of (0.4, 0.4, 0.2)
    // has a diagonal of 0.6 and a radius of 0.3.
    const float radius = Length(m_BoxCollider->Size()) / 2;
    const Vec3 eye = player->m_Cam->GetNode().Position();
    Vec3 middle = node.Position() + toMiddle;
    middle.y = std::max(middle.y, radius);
    const Vec3 direction = Normalized(middle - eye);
    const LayerMask solids = Layers::Mask({"Obstacles", "Glass", "ShopModel"});
    // The ray runs one radius past the middle to find walls the box would only partly enter. With
    // the middle 2.0 away and a radius of 0.3 it is 2.3 long; a hit at 1.8 brings the middle back
    // to 1.5.
    if (const auto hit = Physics::Raycast(eye, direction, Distance(eye, middle) + radius, solids)) {
        middle = eye + direction * (hit->distance - radius);
    }
    return middle - toMiddle;
}

void InteractablePackagingBox::ThrowBox(bool isPlayer) {
    LetGo(isPlayer);
    if (isPlayer) SoundManager::PlayAudio("SFX_Throw", 0.6f);
    // LetGo has to come first, because a kinematic body does not respond to forces.
    m_Rigidbody->AddForce(GetNode().Forward() * kThrowForce);
}

void InteractablePackagingBox::DropBox(bool isPlayer) { LetGo(isPlayer); }

void InteractablePackagingBox::LetGo(bool isPlayer) {
    // ReleasePosition corrects the position only for the player's current box, so it is asked
    // before the player leaves hold mode.
    GetNode().SetPosition(ReleasePosition());
    if (isPlayer) Player().OnExitHoldBoxMode();
    // It may still be on its way into the hands.
    StopLerpToTransform();
    GetNode().SetParent(m_OriginalParent);
    GetNode().SetLocalScale(m_OriginalScale);
    SetPhysicsEnabled(true);
    m_IsBeingHold = false;
}

void InteractablePackagingBox::SpawnPriceTag() {
    m_Shelf_WorldUIGrp = PriceTagUISpawner::SpawnShelfWorldUIGrp(&GetNode());
    // As a child it follows the box's pose and scale, and is drawn with it in the player's hands.
    m_Shelf_WorldUIGrp->SetParent(&GetNode());
}

// The base SpawnPriceTag must have made the label group already. Each tag gets its widget before
// SetVisibility, which dereferences it.
void InteractablePackagingBox::SpawnLabels(const ShelfCompartment& compartment,
                                           UI_PriceTag* (*spawnWidget)(Node*, Node*)) {
    for (InteractablePriceTag* tag : compartment.m_InteractablePriceTagList) {
        tag->SetPriceTagUI(spawnWidget(m_Shelf_WorldUIGrp, &tag->GetNode()));
        tag->SetVisibility(true);
    }
}

Routine InteractablePackagingBox::DelaySetPriceTagVisibility(float delayTime, bool isVisible) {
    co_await Seconds(delayTime);
    // This call is virtual, so the box's state after the wait decides: a stock box stored in the
    // meantime keeps its labels hidden.
    SetPriceTagVisibility(isVisible);
}

void InteractablePackagingBox::StartMoveObject() {
    Player().OnEnterMoveBoxMode(m_BoxPhysicsDimension);
    LiftForMoving();
    SetPhysicsEnabled(false);
    OnStartMoveObject();
    SoundManager::PlayAudio("SFX_WhipSoft", 0.6f);
    // The pitch is dropped so that looking down does not tilt the box; a view of (40, 90, 0) gives
    // (0, 90, 0).
    const Vec3 view = EulerAngles(Player().m_Cam->GetNode().Rotation());
    GetNode().SetRotation(Euler(0, view.y, view.z));
}

void InteractablePackagingBox::OnPlacedMovedObject() {
    Player().OnExitMoveObjectMode();
    m_IsMovingObject = false;
    GetNode().SetLayer(m_OriginalLayer);
    SetPhysicsEnabled(true);
}

void InteractablePackagingBox::PlayPlaceMoveObjectSFX() { SoundManager::PlayAudio("SFX_Throw", 0.3f); }
