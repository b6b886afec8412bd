#pragma once

#include "engine/render/RenderFwd.h"
#include "engine/scene/Node.h"
#include "game/persistence/ContentEnums.h"

class BoxCollider;
class InteractableScanItem;
class RigidBody;

/// One unit of stock. Its origin is the middle of its base and its printed front faces -z. It comes from
/// `ItemSpawnManager` and goes back with `DisableItem`.
///
/// A shop holds thousands, so the component is switched on only while the item moves.
class Item : public Component {
public:
    Ref<MeshRenderer> m_Mesh;
    Ref<BoxCollider> m_Collider;
    Ref<RigidBody> m_Rigidbody;
    Ref<InteractableScanItem> m_InteractableScanItem;

    EItemType m_ItemType = EItemType::None;
    float m_ItemVolume = 0;
    /// What a customer took it for; 0 when not set.
    float m_CurrentPrice = 0;
    float m_ItemContentFill = 1;
    bool m_IsLerpingToPos = false;
    bool m_IsSmoothLerpingToPos = false;
    Ref<Node> m_TargetTransform;

    void SetMesh(MeshPtr mesh, MaterialPtr material, EItemType itemType, MeshPtr meshSecondary = nullptr,
                 MaterialPtr materialSecondary = nullptr);
    /// `SetMesh` with the type's own model.
    void Dress(EItemType itemType);
    void SetMeshVisible(bool isVisible);
    /// On only while the item lies loose on a counter.
    void SetPhysicsEnabled(bool isEnabled);

    /// Flies to the target in an arc, and stays there.
    void LerpToTransform(Node* targetTransform, Node* targetParent, bool ignoreUpForce = false);
    /// Follows the target until it is sent elsewhere.
    void SmoothLerpToTransform(Node* targetTransform, Node* targetParent, bool ignoreUpForce = false);
    void SetHideItemAfterFinishLerp() { m_IsHideAfterFinishLerp = true; }
    void StopMoving();
    void DisableItem();

    void DepleteContent(float amount);
    float GetContentFill() const { return m_ItemContentFill; }
    void SetContentFill(float fill) { m_ItemContentFill = fill; }
    void SetCurrentPrice(float price) { m_CurrentPrice = price; }
    float GetCurrentPrice() const { return m_CurrentPrice; }
    float GetItemVolume() const { return m_ItemVolume; }
    EItemType GetItemType() const { return m_ItemType; }

protected:
    void Update() override;

private:
    void StartMove(Node* target, Node* parent, bool ignoreUpForce);
    void Fly(float seconds);
    void Follow(float seconds);
    Vec3 ArcOffset() const;

    Ref<MeshRenderer> m_MeshSecondary;
    bool m_IsHideAfterFinishLerp = false;
    bool m_IsIgnoreUpForce = false;
    float m_Timer = 0;
    float m_UpTimer = 0;
    float m_Accelration = 0;
    Vec3 m_StartPos{0};
    Quat m_StartRot{1, 0, 0, 0};
    Vec3 m_StartScale{1};
};
