#pragma once

#include "engine/scene/Node.h"

class CardUI;

/// A card face in the world.
// PENDING(Card3dUIGroup): only what the player's hand uses.
class Card3dUIGroup : public Component {
public:
    void SetVisibility(bool isVisible) { GetNode().SetActive(isVisible); }

    Ref<CardUI> m_CardUI;
    Ref<Node> m_CardUIAnimGrp;
    bool m_IgnoreCulling = false;
};
