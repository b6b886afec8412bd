#pragma once

#include "engine/scene/Node.h"

class CardUI;
class Label;

/// A card as it is seen in the world. Those that come and go are lent by `Card3dUISpawner`.
class Card3dUIGroup : public Component {
public:
    void SetVisibility(bool isVisible) { GetNode().SetActive(isVisible); }
    void SetLocalScale(Vec3 scale) { m_ScaleGrp->SetLocalScale(scale); }
    /// With `showDuplicate`, `count` is the spare copies and the owned count follows in brackets.
    void SetCardCountText(int count, bool showDuplicate);
    void SetCardCountTextVisibility(bool isVisible);
    /// Undoes the culling and keeps it away, for a card that is right before the eye.
    void ShowInFull();

    void ActivateCard() { m_IsActive = true; }
    bool IsActive() const { return m_IsActive; }
    /// Gives it back to the pool.
    void DisableCard();

    /// Follows the target until it is sent elsewhere.
    void SmoothLerpToTransform(Node* targetTransform, Node* targetParent, bool ignoreUpForce = false);

    Ref<CardUI> m_CardUI;
    Ref<Node> m_CardFrontMeshPos;
    Ref<Node> m_CardBackMesh;
    Ref<Node> m_ScaleGrp;
    /// What the culling shows and hides.
    Ref<Node> m_CardUIAnimGrp;
    /// Only on the cards of the pack opening.
    Ref<Node> m_NewCardIndicator;
    /// Only on the cards of the album, on a plate of its own.
    Ref<Label> m_CardCountText;
    bool m_IgnoreCulling = false;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void Update() override;

    bool m_IsActive = false;
    Ref<Node> m_TargetTransform;
    bool m_IsIgnoreUpForce = false;
    float m_UpTimer = 0;
};
