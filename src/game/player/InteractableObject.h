#pragma once

#include "engine/scene/Node.h"
#include "game/persistence/ContentEnums.h"
#include "game/player/EGameAction.h"

#include <optional>
#include <vector>

class BoxCollider;
class InteractablePackagingBox_Shelf;
class MeshRenderer;
class ShelfCompartment;
class ShelfMoveStateValidArea;

/// Base of everything that the player can aim at and act on. It gives the hover outline and hints, a flight to a
/// target, and carrying, snapping, placing and boxing up of furniture. It sits on its collider's own node.
class InteractableObject : public Component {
public:
    virtual void Init();
    /// False while it is carried, boxed up or held: customers and workers then leave it alone.
    virtual bool IsValidObject() const;
    /// Unregisters the object and destroys its node.
    virtual void OnDestroyed();

    // Being aimed at and acted on.
    virtual void OnRaycasted();
    virtual void OnRaycastEnded();
    virtual void ShowToolTip();
    virtual void DeHighlightObjects() {}
    virtual void OnMouseButtonUp() {}
    virtual void OnRightMouseButtonUp() {}
    virtual void OnPressEsc() {}
    virtual void OnPressSpaceBar() {}

    // The flight to a target.
    void LerpToTransform(Node* targetTransform, Node* targetParent);
    /// Call it after `LerpToTransform`.
    void SetHideItemAfterFinishLerp() { m_IsHideAfterFinishLerp = true; }
    void StopLerpToTransform();
    bool CanPickup() const { return !m_IsLerpingToPos; }
    virtual void OnFinishLerp() {}

    // Being carried to a new place.
    virtual void StartMoveObject();
    virtual void OnStartMoveObject();
    void SetTargetMovePosition(Vec3 pos);
    void SetMovePositionToCamera(float distance);
    void AddObjectRotation(float rotY, float snapAmount);
    /// Does nothing on a spot that is not valid.
    void PlaceMovedObject();
    virtual void OnPlacedMovedObject();
    virtual void PlayPlaceMoveObjectSFX();
    virtual void BoxUpObject(bool holdBox);

    bool CanBePlaced() const { return m_IsMovingObjectValidState; }
    bool IsSnapped() const { return m_IsSnappingPos; }
    bool GetIsBoxedUp() const { return m_IsBoxedUp; }
    bool GetIsMovingObject() const { return m_IsMovingObject; }
    InteractablePackagingBox_Shelf* GetPackagingBoxShelf() const { return m_InteractablePackagingBox_Shelf; }

    // Set by the scene or template.
    EObjectType m_ObjectType = EObjectType::None;
    Ref<Node> m_HighlightGameObj;
    Ref<Node> m_NavMeshCut;
    /// Outlined while aimed at.
    Ref<MeshRenderer> m_Mesh;
    float m_HighlightOutlineWidth = 5;
    bool m_IsGenericObject = false;
    bool m_CanPickupMoveObject = false;
    bool m_CanBoxUpObject = false;
    bool m_CanScanByCounter = false;
    bool m_PlaceObjectInShopOnly = true;
    bool m_PlaceObjectInWarehouseOnly = false;
    /// Its node is hidden while the preview stands in for it.
    Ref<MeshRenderer> m_PickupObjectMesh;
    /// The footprint: a unit box under this node's pose and scale.
    Ref<Node> m_MoveStateValidArea;
    Ref<ShelfMoveStateValidArea> m_ShelfMoveStateValidArea;
    Ref<BoxCollider> m_BoxCollider;
    std::vector<Ref<BoxCollider>> m_BoxColliderList;
    std::vector<EGameAction> m_GameActionInputDisplayList;
    std::vector<Ref<ShelfCompartment>> m_ItemCompartmentList;
    /// Flights a second.
    float m_LerpPosSpeed = 3;

    /// The price labels, which are not children and are made to follow.
    Ref<Node> m_Shelf_WorldUIGrp;
    /// The furniture box that holds it, or held it last.
    Ref<InteractablePackagingBox_Shelf> m_InteractablePackagingBox_Shelf;
    bool m_IsRaycasted = false;
    bool m_IsLerpingToPos = false;
    bool m_IsHideAfterFinishLerp = false;
    bool m_IsMovingObject = false;
    bool m_IsBeingHold = false;
    bool m_IsBoxedUp = false;

protected:
    void WhenCreated() override {}
    void WhenStarted() override { Init(); }
    void Update() override;
    /// One frame's step towards `m_TargetMoveObjectPosition`.
    void EaseTowardsMoveTarget();
    /// Takes the object out of aim and off its layer, to follow the view from where it stands.
    void LiftForMoving();

    bool m_HasInit = false;
    bool m_IsMovingObjectValidState = false;
    int m_OriginalLayer = 0;
    Vec3 m_OriginalScale{1};
    Ref<Node> m_OriginalParent;
    Vec3 m_TargetMoveObjectPosition{0};

private:
    void SetOutline(float width);
    void HideHighlight();
    void UpdateLerp();

    void UpdateCarrying();
    bool IsOnValidSpot() const;
    void EvaluateSnapping();
    const ShelfMoveStateValidArea* FindSnapNeighbour() const;
    std::optional<Vec3> FindSnapPosition(const ShelfMoveStateValidArea& neighbour) const;
    void SetCollidersEnabled(bool isEnabled);
    void BlockCustomersFromSpot() const;
    void DiscardFurnitureBox();

    bool m_IsSnappingPos = false;
    Vec3 m_TargetSnapPos{0};
    float m_LerpPosTimer = 0;
    Vec3 m_StartLerpPos{0};
    Vec3 m_StartLerpScale{1};
    Quat m_StartLerpRot{1, 0, 0, 0};
    Ref<Node> m_TargetLerpTransform;
};
