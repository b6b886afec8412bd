// Carrying furniture to a new place: following the aim, snapping, the placement check, putting down and boxing up.

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "game/frame/SoundManager.h"
#include "game/management/RestockManager.h"
#include "game/player/InteractableObject.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/InteractablePackagingBox_Shelf.h"
#include "game/shop/ShelfManager.h"
#include "game/shop/ShelfMoveStateValidArea.h"

namespace {

// Share of the remaining way covered per second: at 60 frames a second each frame closes 7.5 / 60,
// an eighth of the gap.
constexpr float kFollowRate = 7.5f;
constexpr float kHighestPlacement = 0.1f;
constexpr float kBelowLineOfSight = 0.1f;
constexpr float kBlockerMargin = 0.1f;
// Where the price labels wait while their furniture is boxed up. Placing it unboxed brings them
// back.
constexpr Vec3 kParkedLabels{-10, -10, -10};

constexpr float kSnapReach = 0.3f;
// Larger than kSnapReach, so that small movements of the aim do not make the object flicker in and
// out of a snap. It is measured from the aim to the snapped position, not between snap points.
constexpr float kSnapBreakDistance = 0.5f;
// Keeps a snapped footprint just clear of its neighbour, which would otherwise lie flush with it
// and could count as blocking the spot.
constexpr float kSnapGap = 0.005f;
// A footprint 2 wide is searched 0.01 beyond each side, which still bridges kSnapGap.
constexpr float kSnapSearchGrowth = 1.01f;
constexpr float kFarthestNeighbour = 5;

Vec3 AboveFloor(Vec3 point) { return {point.x, std::max(point.y, 0.0f), point.z}; }

// The physics call takes half extents, hence the 0.5: a footprint scaled to 2 by 1 is tested as 1
// by 0.5 around its centre.
bool Touches(const Node& footprint, LayerMask layers) {
    return Physics::CheckBox(footprint.Position(), footprint.WorldScale() * 0.5f, footprint.Rotation(), layers);
}

/// Keeps the candidate offered with the smallest distance within snapping reach; the later one wins a tie.
struct NearestPoint {
    std::optional<Vec3> point;
    // Starts at the reach, so a first candidate farther than 0.3 is refused like any later one
    // that is worse than the best.
    float distance = kSnapReach;

    void Offer(Vec3 candidate, float candidateDistance) {
        if (candidateDistance > distance) return;
        point = candidate;
        distance = candidateDistance;
    }
};

}  // namespace

// Begins carrying; from then on UpdateCarrying moves the object each frame until
// OnPlacedMovedObject undoes what is switched here.
void InteractableObject::StartMoveObject() {
    if (!m_CanPickupMoveObject) return;
    InteractionPlayerController::Instance()->OnEnterMoveObjectMode();
    LiftForMoving();
    SetCollidersEnabled(false);
    // Only switched off: its pose and scale are still read as the footprint throughout the
    // carrying.
    m_MoveStateValidArea->SetActive(false);

    ShelfManager::UpdateMaterials(int(m_PickupObjectMesh->materials.size()));
    ShelfManager::ActivateMoveObjectPreviewMode(&GetNode(), m_PickupObjectMesh, m_MoveStateValidArea);
    // Matches the false that LiftForMoving has stored. UpdateCarrying reports changes only, so the
    // preview and the flag have to start out equal.
    ShelfManager::SetMoveObjectPreviewModelValidState(false);
    if (m_BoxCollider) BlockCustomersFromSpot();

    OnStartMoveObject();
    SoundManager::PlayAudio("SFX_WhipSoft", 0.6f);
}

// Must not run twice without a placement in between, or the second call would save Ignore Raycast
// as the layer to return to.
void InteractableObject::LiftForMoving() {
    OnRaycastEnded();
    m_IsMovingObject = true;
    m_IsMovingObjectValidState = false;
    // The target starts at the object's own position, so it does not drift off before the first
    // aim arrives.
    m_TargetMoveObjectPosition = GetNode().Position();
    m_OriginalLayer = GetNode().Layer();
    GetNode().SetLayer("Ignore Raycast");
}

void InteractableObject::OnStartMoveObject() {
    if (m_PickupObjectMesh) m_PickupObjectMesh->GetNode().SetActive(false);
}

void InteractableObject::SetCollidersEnabled(bool isEnabled) {
    if (m_BoxCollider) m_BoxCollider->SetEnabled(isEnabled);
    for (BoxCollider* collider : m_BoxColliderList) collider->SetEnabled(isEnabled);
}

// Placed once, when carrying starts, so it holds the spot that the furniture came from and does
// not follow it. The margin adds 0.1 to each axis, or 0.05 on either side.
void InteractableObject::BlockCustomersFromSpot() const {
    Node& blocker = ShelfManager::Instance()->m_MoveObjectCustomerBlocker->GetNode();
    blocker.MatchPose(GetNode());
    blocker.SetLocalScale(m_MoveStateValidArea->WorldScale() + kBlockerMargin);
    blocker.SetActive(true);
}

void InteractableObject::SetTargetMovePosition(Vec3 pos) { m_TargetMoveObjectPosition = AboveFloor(pos); }

// With the eye at height 1.6, a level view and a distance of 2, the target hangs 2 ahead at height
// 1.5, too high to place. Looking down lowers it, and the floor stops it at 0.
void InteractableObject::SetMovePositionToCamera(float distance) {
    const Node& eye = InteractionPlayerController::Instance()->m_Cam->GetNode();
    SetTargetMovePosition(eye.Position() + eye.Forward() * distance - eye.Up() * kBelowLineOfSight);
}

void InteractableObject::AddObjectRotation(float rotY, float snapAmount) {
    Quat rotation = GetNode().Rotation() * Yaw(rotY);
    // A snap amount of 0 or less turns freely. With 15, a yaw of 50 is 3.33 steps, rounds to 3 and
    // becomes 45.
    if (snapAmount > 0) {
        Vec3 angles = EulerAngles(rotation);
        // Hundredths of a degree first, so that a yaw halfway between two steps is a tie despite float noise.
        angles.y = Round(Round(angles.y * 100) / 100 / snapAmount) * snapAmount;
        rotation = Euler(angles);
    }
    GetNode().SetRotation(rotation);
}

void InteractableObject::EaseTowardsMoveTarget() {
    GetNode().SetPosition(Lerp(GetNode().Position(), m_TargetMoveObjectPosition, Time::Delta() * kFollowRate));
}

// Position first, then snapping, then the check, so that validity is judged for the place where
// the object ends up this frame.
void InteractableObject::UpdateCarrying() {
    if (!m_IsSnappingPos) EaseTowardsMoveTarget();
    EvaluateSnapping();

    const bool isValid = IsOnValidSpot();
    if (isValid == m_IsMovingObjectValidState) return;
    m_IsMovingObjectValidState = isValid;
    ShelfManager::SetMoveObjectPreviewModelValidState(isValid);
}

bool InteractableObject::IsOnValidSpot() const {
    // Easing only approaches its target, so anything up to 0.1 above the floor is accepted instead
    // of exactly 0.
    if (!m_MoveStateValidArea || GetNode().Position().y > kHighestPlacement) return false;
    const Node& footprint = *m_MoveStateValidArea;
    if (Touches(footprint, Layers::Mask({"MoveStateBlockedArea", "Customer"}))) return false;
    // Shop-only is asked first and wins if both flags are set. With neither, any spot that is not
    // blocked will do.
    if (m_PlaceObjectInShopOnly) return Touches(footprint, Layers::Mask({"MoveStateValidArea"}));
    if (m_PlaceObjectInWarehouseOnly) return Touches(footprint, Layers::Mask({"MoveStateValidWarehouseArea"}));
    return true;
}

void InteractableObject::EvaluateSnapping() {
    if (m_IsSnappingPos) {
        // The snap holds while the aim stays near it: 0.4 away keeps it, 0.6 breaks it. On
        // breaking, the object jumps straight to the aim, and the search below may snap it again
        // in the same frame.
        m_IsSnappingPos = Distance(m_TargetMoveObjectPosition, m_TargetSnapPos) <= kSnapBreakDistance;
        GetNode().SetPosition(m_IsSnappingPos ? m_TargetSnapPos : AboveFloor(m_TargetMoveObjectPosition));
        if (m_IsSnappingPos) return;
    }
    if (!m_MoveStateValidArea || !m_ShelfMoveStateValidArea || !m_ShelfMoveStateValidArea->m_CanSnap) return;

    const ShelfMoveStateValidArea* neighbour = FindSnapNeighbour();
    const std::optional<Vec3> position = neighbour ? FindSnapPosition(*neighbour) : std::nullopt;
    if (!position) return;
    m_TargetSnapPos = *position;
    m_IsSnappingPos = true;
    GetNode().SetPosition(*position);
}

// Returns the first usable neighbour in the order that the physics query gives, which need not be
// the nearest.
const ShelfMoveStateValidArea* InteractableObject::FindSnapNeighbour() const {
    const Node& footprint = *m_MoveStateValidArea;
    for (const Collider* collider :
         Physics::OverlapBox(footprint.Position(), footprint.WorldScale() * 0.5f * kSnapSearchGrowth,
                             footprint.Rotation(), Layers::Mask({"MoveStateBlockedArea"}))) {
        const Node& area = collider->GetNode();
        const Node* owner = area.Parent();
        // The snap points belong to the parent of the area's node, so an area without a parent
        // cannot be used, and one under this object's own footprint is passed over.
        if (area.Name() != "MoveStateValidArea" || !owner || owner == &footprint) continue;
        if (Distance(area.Position(), m_TargetMoveObjectPosition) > kFarthestNeighbour) continue;
        const auto* snapping = owner->Get<ShelfMoveStateValidArea>();
        if (snapping && snapping->m_CanSnap) return snapping;
    }
    return nullptr;
}

std::optional<Vec3> InteractableObject::FindSnapPosition(const ShelfMoveStateValidArea& neighbour) const {
    const auto& ownPoints = m_ShelfMoveStateValidArea->m_SnapLocList;
    // First pass: the neighbour's point that lies nearest to any point of this object. None within
    // reach means no snap.
    NearestPoint theirs;
    for (const Node* own : ownPoints) {
        for (const Node* other : neighbour.m_SnapLocList) {
            theirs.Offer(other->Position(), Distance(own->Position(), other->Position()));
        }
    }
    if (!theirs.point) return std::nullopt;

    // Second pass: this object's point nearest to the one just found. It cannot come up empty,
    // since the first pass has measured such a pair within reach.
    NearestPoint ours;
    for (const Node* own : ownPoints) ours.Offer(own->Position(), Distance(own->Position(), *theirs.point));

    const Vec3 inwards = Normalized(Flat(m_MoveStateValidArea->Position()) - *ours.point);
    // Puts the two points together and backs off by the gap. With the neighbour's point at x = 2,
    // this object's point 0.5 from its centre and inwards along +x, the centre goes to 2.505.
    const float offset = Distance(m_ShelfMoveStateValidArea->GetNode().Position(), *ours.point);
    return Flat(*theirs.point + inwards * (offset + kSnapGap));
}

void InteractableObject::PlaceMovedObject() {
    if (!m_IsMovingObjectValidState) return;
    // Cleared before the shared routine, which reads it to decide whether the furniture box is
    // thrown away. BoxUpObject sets it to true first for the same reason.
    m_IsBoxedUp = false;
    OnPlacedMovedObject();
    PlayPlaceMoveObjectSFX();
}

void InteractableObject::PlayPlaceMoveObjectSFX() { SoundManager::PlayAudio("SFX_PlaceShelf", 0.5f); }

// The common end of carrying, for placing and for boxing up alike. It also runs for furniture that
// was never lifted, so each step has to hold for that case too.
void InteractableObject::OnPlacedMovedObject() {
    Node& node = GetNode();
    m_IsSnappingPos = false;
    InteractionPlayerController::Instance()->OnExitMoveObjectMode();
    // Furniture that is delivered or loaded in its box was never lifted, and keeps the layer that it has.
    if (std::exchange(m_IsMovingObject, false)) node.SetLayer(m_OriginalLayer);

    SetCollidersEnabled(true);
    node.SetPosition(Flat(node.Position()));
    m_MoveStateValidArea->SetActive(true);
    ShelfManager::DisableMoveObjectPreviewMode();
    if (m_BoxCollider) ShelfManager::Instance()->m_MoveObjectCustomerBlocker->GetNode().SetActive(false);

    // When boxing up, the box is kept, because BoxUpObject uses it again right after this.
    if (!m_IsBoxedUp) {
        DiscardFurnitureBox();
        if (m_Shelf_WorldUIGrp) m_Shelf_WorldUIGrp->MatchPose(node);
    }
    if (m_NavMeshCut) {
        // Cutting anew makes those who walk plan round the new spot.
        m_NavMeshCut->SetActive(false);
        m_NavMeshCut->SetActive(true);
    }
    m_PickupObjectMesh->GetNode().SetActive(true);
}

void InteractableObject::DiscardFurnitureBox() {
    // The member is emptied before the box is touched, so code reached from the two calls below no
    // longer finds it through this object.
    InteractablePackagingBox_Shelf* box = std::exchange(m_InteractablePackagingBox_Shelf, nullptr);
    if (!box) return;
    box->EmptyBoxShelf();
    box->OnDestroyed();
}

// Unlike PlaceMovedObject, this asks for no valid spot, so furniture can be boxed up wherever it
// is being held.
void InteractableObject::BoxUpObject(bool holdBox) {
    m_IsBoxedUp = true;
    OnPlacedMovedObject();
    if (m_InteractablePackagingBox_Shelf) {
        m_InteractablePackagingBox_Shelf->ExecuteBoxUpObject(this, holdBox);
    } else {
        m_InteractablePackagingBox_Shelf = RestockManager::SpawnPackageBoxShelf(this, holdBox);
    }
    if (m_Shelf_WorldUIGrp) m_Shelf_WorldUIGrp->SetPosition(kParkedLabels);
    if (holdBox) SoundManager::PlayAudio("SFX_BoxClose", 0.5f);
}
