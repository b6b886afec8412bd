#pragma once

#include "game/player/InteractableObject.h"

class Card3dUIGroup;
class CollectionBinderFlipAnimCtrl;
class Customer;
class RigidBody;
struct CardData;

/// A card that can be held, laid out, bought and scanned. What is seen of it is a pooled face.
class InteractableCard3d : public InteractableObject {
public:
    /// A new card with its face, at that node's pose and without collision.
    static InteractableCard3d& Create(const CardData& cardData, const Node& pose);

    const CardData& GetCardData() const;
    /// The face becomes its child, and so follows it. Null lets the face go.
    void SetCardUIFollow(Card3dUIGroup* card3dUI);
    /// The face's body eases towards this local rotation from now on.
    void SetTargetRotation(Quat rotation);
    void SetEnableCollision(bool isEnable);

    /// It lies on the counter until a click sends it to that point.
    void RegisterScanCard(Customer* customer, Node* scannedItemLerpPos);
    bool IsNotScanned() const { return m_CurrentCustomer != nullptr; }
    void OnCardScanned();

    void SetCurrentPrice(float price) { m_CurrentPrice = price; }
    float GetCurrentPrice() const { return m_CurrentPrice; }
    bool IsDisplayedOnShelf() const { return m_IsDisplayedOnShelf; }
    void SetIsDisplayedOnShelf(bool isDisplayedOnShelf);

    void OnRaycasted() override;
    void OnRaycastEnded() override;
    void OnMouseButtonUp() override;
    void OnFinishLerp() override;
    void OnDestroyed() override;

    /// Set while the card belongs to the album.
    Ref<CollectionBinderFlipAnimCtrl> m_CollectionBinderFlipAnimCtrl;
    Ref<Card3dUIGroup> m_Card3dUI;
    Ref<BoxCollider> m_Collider;
    Ref<RigidBody> m_Rigidbody;
    float m_CurrentPrice = 0;

private:
    void LateUpdate() override;

    bool m_IsCard3dUIFollow = false;
    bool m_IsLerpingCardRot = false;
    bool m_IsDisplayedOnShelf = false;
    Quat m_CardTargetLerpRot{1, 0, 0, 0};
    Ref<Customer> m_CurrentCustomer;
    Ref<Node> m_ScannedItemLerpPos;
};
