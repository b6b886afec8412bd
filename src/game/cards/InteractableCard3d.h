#pragma once

#include "game/player/InteractableObject.h"

class Card3dUIGroup;

/// A physical card.
// PENDING(InteractableCard3d): only what the player's hand uses.
class InteractableCard3d : public InteractableObject {
public:
    void SetCardUIFollow(Ref<Card3dUIGroup> card3dUI) { m_Card3dUI = card3dUI; }
    void SetEnableCollision(bool /*isEnable*/) {}

    Ref<Card3dUIGroup> m_Card3dUI;
};
