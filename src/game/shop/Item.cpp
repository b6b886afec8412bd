/*
 * Dresses a pooled item as a given type and moves it towards a target node. Both kinds of move
 * begin in StartMove, which switches the component on; Update then runs Fly or Follow each frame,
 * according to the flag set after StartMove. Fly ends by itself, while Follow goes on until the
 * item is stopped, sent elsewhere or loses its target.
 */
#include "game/shop/Item.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "game/persistence/InventoryBase.h"
#include "game/shop/InteractableScanItem.h"
#include "game/shop/ItemSpawnManager.h"

namespace {

constexpr float kLerpSpeed = 3;
constexpr float kUpLerpSpeed = 5;
constexpr float kUpLerpHeight = 0.125f;
// The arc's timer runs from 0 over its top at 1 to its end. The item lifts off before it sets out.
constexpr float kLiftOffEnd = 0.2f;
constexpr float kArcEnd = 2;

}  // namespace

void Item::SetMesh(MeshPtr mesh, MaterialPtr material, EItemType itemType, MeshPtr meshSecondary,
                   MaterialPtr materialSecondary) {
    m_ItemType = itemType;
    m_Mesh->mesh = std::move(mesh);
    // Dress fills this in after SetMesh; cleared here so that a reused item cannot keep the
    // distant model of its former type.
    m_Mesh->farMesh = nullptr;
    m_Mesh->materials = {std::move(material)};
    if (meshSecondary) {
        if (!m_MeshSecondary) m_MeshSecondary = GetNode().AddChild("SecondaryMesh").Add<MeshRenderer>();
        // Copied rather than moved, since the test further down still reads meshSecondary.
        m_MeshSecondary->mesh = meshSecondary;
        m_MeshSecondary->materials = {std::move(materialSecondary)};
        m_MeshSecondary->castShadow = m_Mesh->castShadow;
    } else if (materialSecondary) {
        m_Mesh->materials.push_back(std::move(materialSecondary));
    }
    // The child is kept for reuse, and hidden while the current type has no second mesh.
    if (m_MeshSecondary) m_MeshSecondary->GetNode().SetActive(meshSecondary != nullptr);
    SetMeshVisible(true);

    const ItemData& data = InventoryBase::GetItemData(itemType);
    m_Collider->SetSize(data.colliderScale).SetCenter(data.colliderPosOffset);
    m_ItemVolume = data.GetItemVolume();
    m_InteractableScanItem->SetEnabled(false);
    m_ItemContentFill = 1;
}

void Item::Dress(EItemType itemType) {
    const ItemMeshData& model = InventoryBase::GetItemMeshData(itemType);
    SetMesh(model.mesh, model.material, itemType, model.meshSecondary, model.materialSecondary);
    m_Mesh->farMesh = model.meshDistant;
}

void Item::SetMeshVisible(bool isVisible) {
    m_Mesh->SetEnabled(isVisible);
    if (m_MeshSecondary) m_MeshSecondary->SetEnabled(isVisible);
}

void Item::SetPhysicsEnabled(bool isEnabled) {
    m_Collider->SetEnabled(isEnabled);
    m_Rigidbody->SetKinematic(!isEnabled);
    m_Rigidbody->SetEnabled(isEnabled);
}

void Item::LerpToTransform(Node* targetTransform, Node* targetParent, bool ignoreUpForce) {
    StartMove(targetTransform, targetParent, ignoreUpForce);
    m_IsLerpingToPos = true;
    Log::Info("targetParent = {}", targetParent ? targetParent->Name() : "");
    Log::Info("targetTransform = {}", targetTransform->Name());
}

void Item::SmoothLerpToTransform(Node* targetTransform, Node* targetParent, bool ignoreUpForce) {
    StartMove(targetTransform, targetParent, ignoreUpForce);
    m_IsSmoothLerpingToPos = true;
}

void Item::StartMove(Node* target, Node* parent, bool ignoreUpForce) {
    Node& node = GetNode();
    node.SetParent(parent);
    // Read after the change of parent, so that the local scale is relative to the new one.
    m_StartPos = node.Position();
    m_StartRot = node.Rotation();
    m_StartScale = node.LocalScale();
    m_TargetTransform = target;
    m_Timer = m_UpTimer = m_Accelration = 0;
    m_IsLerpingToPos = m_IsSmoothLerpingToPos = false;
    m_IsIgnoreUpForce = ignoreUpForce;
    SetMeshVisible(true);
    SetEnabled(true);
}

void Item::StopMoving() {
    m_TargetTransform = nullptr;
    m_IsLerpingToPos = m_IsSmoothLerpingToPos = false;
    SetEnabled(false);
}

void Item::DisableItem() {
    StopMoving();
    m_IsHideAfterFinishLerp = false;
    ItemSpawnManager::DisableItem(this);
}

void Item::DepleteContent(float amount) { m_ItemContentFill = std::max(m_ItemContentFill - amount, 0.f); }

void Item::Update() {
    if (m_TargetTransform && m_IsLerpingToPos) return Fly(Time::Delta());
    if (m_TargetTransform && m_IsSmoothLerpingToPos) return Follow(Time::Delta());
    StopMoving();
}

// Rises and falls in straight lines: the height is 0 at timer 0, 0.0625 at 0.5, 0.125 at 1 and 0
// again from 2 on.
Vec3 Item::ArcOffset() const { return kUp * kUpLerpHeight * (1 - std::abs(Clamp(m_UpTimer, 0, kArcEnd) - 1)); }

void Item::Fly(float seconds) {
    // At 5 units a second the lift-off takes 0.04 s and the whole arc 0.4 s. m_Timer crawls at a
    // tenth of its speed during lift-off, then accelerates and passes 1 after about 0.33 s; the
    // flight ends once both are through.
    m_UpTimer += seconds * kUpLerpSpeed;
    if (m_UpTimer > kLiftOffEnd) {
        m_Timer += seconds * kLerpSpeed * (m_Accelration + 1);
        m_Accelration += seconds;
    } else {
        m_Timer += seconds * kLerpSpeed * 0.1f;
    }
    // Flattens the arc from the first frame, so that m_Timer alone decides the end.
    if (m_IsIgnoreUpForce) m_UpTimer = kArcEnd;

    Node& node = GetNode();
    const Node& target = *m_TargetTransform;
    const Vec3 arc = ArcOffset();
    // The arc counts twice, in the target and on top: at its peak, with m_Timer at 0.5, the item
    // is 0.0625 + 0.125 = 0.1875 above the straight line.
    node.SetPose(Lerp(m_StartPos, target.Position() + arc, m_Timer) + arc,
                 Lerp(m_StartRot, target.Rotation(), m_Timer));
    node.SetLocalScale(Lerp(m_StartScale, target.LocalScale(), m_Timer));
    if (m_Timer < 1 || m_UpTimer < kArcEnd) return;

    StopMoving();
    // The request holds for one flight. The node is only hidden; going back to the pool takes
    // DisableItem.
    if (std::exchange(m_IsHideAfterFinishLerp, false)) node.SetActive(false);
}

void Item::Follow(float seconds) {
    m_UpTimer += seconds * kUpLerpSpeed * 0.75f;
    const bool isLiftingOff = m_UpTimer <= kLiftOffEnd;
    // The share of the remaining way covered this frame: at 60 frames a second about 0.033 during
    // lift-off and 0.167 afterwards, so the item slows as it gets near.
    const float step = seconds * (isLiftingOff ? 2.f : 10.f);

    Node& node = GetNode();
    const Node& target = *m_TargetTransform;
    const Vec3 arc = ArcOffset();
    node.SetPose(Lerp(node.Position(), target.Position() + arc, step) + (isLiftingOff ? arc : Vec3(0)),
                 Lerp(node.Rotation(), target.Rotation(), step));
    node.SetLocalScale(Lerp(node.LocalScale(), target.LocalScale(), step));
    if (m_IsIgnoreUpForce) m_UpTimer = kArcEnd;
}
