/*
 * Lets a card move, be aimed at and be scanned, while the picture on it is a separate face object
 * parented to it. The face holds the card's data and is turned independently of the card's own
 * node. At the counter, registering a customer arms a single click, which tells that customer and
 * sends the card flying. The end of that flight hides the face.
 */
#include "game/cards/InteractableCard3d.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "game/cards/Card3dUIGroup.h"
#include "game/cards/Card3dUISpawner.h"
#include "game/cards/CardUI.h"
#include "game/cards/CollectionBinderFlipAnimCtrl.h"
#include "game/npc/Customer.h"
#include "game/shop/ShelfManager.h"

namespace {

constexpr float kTurnRate = 5;

}  // namespace

// The face is attached before the data is set, because SetCardUI is reached through m_Card3dUI.
InteractableCard3d& InteractableCard3d::Create(const CardData& cardData, const Node& pose) {
    auto& card = *ShelfManager::SpawnInteractableObject(EObjectType::Card3d)->GetNode().Get<InteractableCard3d>();
    card.GetNode().MatchPose(pose);
    card.SetEnableCollision(false);
    card.SetCardUIFollow(Card3dUISpawner::Instance()->GetCardUI());
    card.m_Card3dUI->m_CardUI->SetCardUI(cardData);
    return card;
}

// Must not be called after SetCardUIFollow(nullptr), which leaves no face to read from.
const CardData& InteractableCard3d::GetCardData() const { return m_Card3dUI->m_CardUI->GetCardData(); }

void InteractableCard3d::SetCardUIFollow(Card3dUIGroup* card3dUI) {
    // The old face is only detached here, not disabled, so whoever takes it over can go on using
    // it.
    if (m_IsCard3dUIFollow && m_Card3dUI) m_Card3dUI->GetNode().SetParent(nullptr);
    m_Card3dUI = card3dUI;
    m_IsCard3dUIFollow = card3dUI != nullptr;
    if (!card3dUI) return;
    card3dUI->GetNode().SetParent(&GetNode(), Node::Keep::LocalPose);
    card3dUI->GetNode().SetLocalPose({}, Quat());
}

void InteractableCard3d::SetTargetRotation(Quat rotation) {
    m_CardTargetLerpRot = rotation;
    m_IsLerpingCardRot = true;
}

void InteractableCard3d::LateUpdate() {
    if (!m_IsLerpingCardRot || !m_Card3dUI) return;
    Node& body = *m_Card3dUI->m_ScaleGrp;
    // Each frame covers a share of the turn that is left: a frame of 0.02 s gives 0.02 * 5 = 0.1,
    // so nine tenths remain. The flag stays set, which keeps the body at its target afterwards.
    body.SetLocalRotation(Lerp(body.LocalRotation(), m_CardTargetLerpRot, Time::Delta() * kTurnRate));
}

void InteractableCard3d::SetEnableCollision(bool isEnable) { m_BoxCollider->SetEnabled(isEnable); }

void InteractableCard3d::SetIsDisplayedOnShelf(bool isDisplayedOnShelf) {
    m_IsDisplayedOnShelf = isDisplayedOnShelf;
    // Putting a card on a shelf and taking it off both end its tie to the album, so aiming at it
    // no longer reaches the album's controller.
    m_CollectionBinderFlipAnimCtrl = nullptr;
}

void InteractableCard3d::RegisterScanCard(Customer* customer, Node* scannedItemLerpPos) {
    m_CurrentCustomer = customer;
    m_ScannedItemLerpPos = scannedItemLerpPos;
}

void InteractableCard3d::OnMouseButtonUp() {
    if (IsNotScanned()) OnCardScanned();
}

void InteractableCard3d::OnCardScanned() {
    m_Collider->SetEnabled(false);
    m_Rigidbody->SetKinematic(true);
    // The customer is cleared before it is told, so IsNotScanned is already false and a further
    // click does nothing.
    std::exchange(m_CurrentCustomer, nullptr)->OnCardScanned(this);
    LerpToTransform(m_ScannedItemLerpPos, m_ScannedItemLerpPos);
    SetHideItemAfterFinishLerp();
}

void InteractableCard3d::OnRaycasted() {
    if (m_IsLerpingToPos) return;
    InteractableObject::OnRaycasted();
    if (m_CollectionBinderFlipAnimCtrl) m_CollectionBinderFlipAnimCtrl->OnCardRaycasted(this);
}

// Also in flight: a scanned card has set off before the aim leaves it, and must not keep its outline.
void InteractableCard3d::OnRaycastEnded() {
    InteractableObject::OnRaycastEnded();
    if (m_CollectionBinderFlipAnimCtrl && !m_IsLerpingToPos) m_CollectionBinderFlipAnimCtrl->OnCardRaycastEnded();
}

void InteractableCard3d::OnFinishLerp() {
    if (!m_IsHideAfterFinishLerp) return;
    if (m_Card3dUI) m_Card3dUI->SetVisibility(false);
    if (m_CollectionBinderFlipAnimCtrl) m_CollectionBinderFlipAnimCtrl->OnCardFinishLerpHide();
}

void InteractableCard3d::OnDestroyed() {
    if (std::exchange(m_IsCard3dUIFollow, false) && m_Card3dUI) m_Card3dUI->DisableCard();
    // The face may be another card's before this one is gone.
    m_IsLerpingCardRot = false;
    // A flight left running could still end in OnFinishLerp and hide a face that shows another
    // card by then.
    StopLerpToTransform();
    m_CurrentCustomer = nullptr;
    InteractableObject::OnDestroyed();
}
