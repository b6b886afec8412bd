#pragma once

#include "game/player/InteractableObject.h"

class Card3dUIGroup;
class Customer;
class RigidBody;

/// A physical card.
// PENDING(InteractableCard3d): only what the player's hand uses.
class InteractableCard3d : public InteractableObject {
public:
    void SetCardUIFollow(Ref<Card3dUIGroup> card3dUI) { m_Card3dUI = card3dUI; }
    void SetEnableCollision(bool /*isEnable*/) {}
    void RegisterScanCard(Customer* /*customer*/, Node* /*scannedItemLerpPos*/) {}
    bool IsNotScanned() const { return false; }
    bool IsDisplayedOnShelf() const { return false; }

    Ref<BoxCollider> m_Collider;
    Ref<RigidBody> m_Rigidbody;
    float m_CurrentPrice = 0;
    Ref<Card3dUIGroup> m_Card3dUI;
};
