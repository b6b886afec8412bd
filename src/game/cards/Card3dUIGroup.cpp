/*
 * Moves a card after a target node with a small hop, and looks after its count label and its
 * listing with the spawner. `SmoothLerpToTransform` sets the target and restarts the hop, and
 * `Update` then covers a share of the remaining way each frame. `DisableCard` ends the chase and
 * frees the card for the pool.
 */
#include "game/cards/Card3dUIGroup.h"

#include <fmt/format.h>

#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "game/cards/Card3dUISpawner.h"
#include "game/cards/CardUI.h"

namespace {

// The hop's timer runs from 0 over its top at 1 to its end. The card lifts off before it sets out.
constexpr float kHopRate = 3.75f;
constexpr float kHopHeight = 0.1f;
constexpr float kLiftOffEnd = 0.2f;
constexpr float kHopEnd = 2;

}  // namespace

void Card3dUIGroup::WhenCreated() {
    if (m_NewCardIndicator) m_NewCardIndicator->SetActive(false);
}

void Card3dUIGroup::WhenStarted() { Card3dUISpawner::AddCardToManager(this); }

void Card3dUIGroup::WhenDestroyed() { Card3dUISpawner::RemoveCardFromManager(this); }

void Card3dUIGroup::SetCardCountText(int count, bool showDuplicate) {
    if (!m_CardCountText) return;
    m_CardCountText->SetText(showDuplicate ? fmt::format("X {}({})", count, count + 1L) : fmt::format("X {}", count));
}

void Card3dUIGroup::SetCardCountTextVisibility(bool isVisible) {
    // The label's parent is the plate, so text and plate go together.
    if (m_CardCountText) m_CardCountText->GetNode().Parent()->SetActive(isVisible);
}

void Card3dUIGroup::ShowInFull() {
    m_IgnoreCulling = true;
    m_CardUIAnimGrp->SetActive(true);
    m_CardUI->SetFoilCullListVisibility(true);
    m_CardUI->ResetFarDistanceCull();
}

void Card3dUIGroup::DisableCard() {
    m_IsActive = false;
    // Otherwise the card would set off for its old target when it is lent again.
    m_TargetTransform = nullptr;
    Card3dUISpawner::DisableCard(this);
}

void Card3dUIGroup::SmoothLerpToTransform(Node* targetTransform, Node* targetParent, bool ignoreUpForce) {
    GetNode().SetParent(targetParent);
    m_TargetTransform = targetTransform;
    m_IsIgnoreUpForce = ignoreUpForce;
    m_UpTimer = 0;
}

void Card3dUIGroup::Update() {
    const Node* target = m_TargetTransform;
    if (!target) return;

    m_UpTimer = std::min(m_UpTimer + Time::Delta() * kHopRate, kHopEnd);
    // Rises evenly from 0 to 0.1 at timer 1 and falls back to 0 at 2, in about 0.53 seconds
    // altogether.
    const Vec3 hop = kUp * kHopHeight * (1 - std::abs(m_UpTimer - 1));
    // At 60 frames a second the share is about 0.03 during lift-off and 0.17 after it.
    const float share = Time::Delta() * (m_UpTimer <= kLiftOffEnd ? 2.f : 10.f);
    Node& node = GetNode();
    node.SetPose(Lerp(node.Position(), target->Position() + hop, share),
                 Lerp(node.Rotation(), target->Rotation(), share));
    node.SetLocalScale(Lerp(node.LocalScale(), target->LocalScale(), share));
    if (m_UpTimer <= kLiftOffEnd) node.SetPosition(node.Position() + hop);
    // From the next frame on the hop is 0 and the faster share applies.
    if (m_IsIgnoreUpForce) m_UpTimer = kHopEnd;
}
