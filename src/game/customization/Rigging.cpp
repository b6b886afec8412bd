/*
 * Applies body shape and pose to a model's nodes, mostly in LateUpdate so that it acts on top of
 * the frame's animation. CopyPose mirrors one skeleton onto another, ScaleCharacter and
 * TransformBone adjust single nodes, and BlendshapeManager and MipBiasAdjust set values on meshes
 * and textures.
 */
#include "game/customization/Rigging.h"

#include "engine/core/Lists.h"
#include "engine/render/JointedRenderer.h"

namespace Customizer {
namespace {

constexpr float kFullWeight = 100;
constexpr float kCentimetresPerMetre = 100;

Node* RootBoneUnder(const Node* node) {
    const JointedRenderer* mesh = node ? node->GetInChildren<JointedRenderer>() : nullptr;
    return mesh && !mesh->joints.empty() ? mesh->joints.front().Get() : nullptr;
}

}  // namespace

void CopyPose::WhenStarted() {
    Node* sourceRoot = RootBoneUnder(GetNode().Parent());
    Node* targetRoot = RootBoneUnder(&GetNode());
    // Without both skeletons the bone lists stay empty and LateUpdate does nothing.
    if (!sourceRoot || !targetRoot) return;
    while (targetRoot->Parent() && targetRoot->Parent() != &GetNode()) targetRoot = targetRoot->Parent();
    // By now targetRoot has climbed from the first joint to the top of the garment's skeleton, so
    // names are looked up from there.
    PairBones(*sourceRoot, *targetRoot);
}

void CopyPose::PairBones(Node& source, Node& targetRoot) {
    if (Node* partner = targetRoot.Name() == source.Name() ? &targetRoot : targetRoot.Find(source.Name())) {
        sourceBones.push_back(source);
        targetBones.push_back(partner);
    }
    // Children are visited even when this bone has no partner, as theirs may still exist.
    for (Node* child : source.Children()) PairBones(*child, targetRoot);
}

void CopyPose::LateUpdate() {
    for (int i = 0; i < Count(sourceBones); ++i) {
        targetBones[i]->SetLocalPose(sourceBones[i]->LocalPosition(), sourceBones[i]->LocalRotation());
        targetBones[i]->SetLocalScale(sourceBones[i]->LocalScale());
    }
}

void BlendshapeManager::parseBlendshapes() {
    mesh = GetNode().Get<JointedRenderer>();
    if (!mesh) return;
    // Kept in the mesh's order, because setBlendshape uses a name's position here as the mesh's
    // index. Until this has run, the list is empty and setBlendshape does nothing.
    for (const auto& shape : mesh->Blendshapes()) blendshapeNames.push_back(shape.name);
}

void BlendshapeManager::setBlendshape(const std::string& name, float value) {
    const int index = IndexOf(blendshapeNames, name);
    if (index >= 0) mesh->SetBlendshapeWeight(index, value * kFullWeight);
}

void ScaleCharacter::SetHeight(float x) {
    Height = x;
    // Width is relative to height, so growing keeps the proportions: Height 1.1 and Width 0.9 give
    // 0.99, 0.99, 1.1.
    TargetScale = {Width * Height, Width * Height, Height};
}

void ScaleCharacter::SetWidth(float x) {
    Width = x;
    SetHeight(Height);
}

void ScaleCharacter::LateUpdate() {
    if (Mode == mode::Scale) return GetNode().SetLocalScale(TargetScale);
    // Guards the division below.
    if (TargetScale.x == 0 || TargetScale.y == 0 || TargetScale.z == 0) return;
    // Undoes the scale, with x and z swapped for the different axes. A TargetScale of 0.99, 0.99,
    // 1.1 at a lerp of 0.5 gives 1.05 divided by 1.1, 0.99, 0.99, so the two scales together come
    // to an even 1.05. A lerp of 0 keeps the full height, and 1 cancels it.
    GetNode().SetLocalScale(Lerp(TargetScale.z, 1, CounterScaleLerp) /
                            Vec3(TargetScale.z, TargetScale.y, TargetScale.x));
}

void TransformBone::SetOffset(const FootOffset& footOffset) {
    // Clears the other axes, so changing Axis leaves no old offset behind.
    offset = Vec3(0);
    offset[int(Axis)] = Mode == mode::Height         ? footOffset.HeightOffset
                        : Mode == mode::FootRotation ? footOffset.FootRotation
                                                     : footOffset.BallRotation;
}

void TransformBone::WhenStarted() {
    m_RestPosition = GetNode().LocalPosition();
    m_RestRotation = GetNode().LocalRotation();
}

// Ahead of the animation, so that the offset cannot pile up on a bone that no clip moves.
void TransformBone::Update() {
    if (Mode == mode::Height) return GetNode().SetLocalPosition(m_RestPosition);
    GetNode().SetLocalRotation(m_RestRotation);
}

void TransformBone::LateUpdate() {
    Node& bone = GetNode();
    // The lift is along a world axis, 5 centimetres being 0.05; the turn below is in the bone's
    // local angles.
    if (Mode == mode::Height) return bone.SetPosition(bone.Position() + offset / kCentimetresPerMetre);
    bone.SetLocalRotation(Euler(EulerAngles(bone.LocalRotation()) + offset));
}

void MipBiasAdjust::WhenStarted() {
    // Each texture needs its own entry, as at() throws when MipBias is shorter. The bias is set on
    // the texture itself, so it reaches everything that uses it.
    for (int i = 0; i < Count(Textures); ++i) Textures[i]->mipBias = MipBias.at(i);
}

}  // namespace Customizer
