#pragma once

#include "engine/scene/Component.h"
#include "game/persistence/CardData.h"

#include <optional>
#include <vector>

class InteractableCard3d;

/// One display slot of a card shelf.
// PENDING(InteractableCardCompartment): putting and taking cards, and the price labels.
class InteractableCardCompartment : public Component {
public:
    std::vector<Ref<InteractableCard3d>> m_StoredCardList;
    Ref<Node> m_CustomerStandLoc;

    /// The first stored card, which is the one that a save remembers.
    std::optional<CardData> GetShownCard() const { return std::nullopt; }
    void RemoveCardFromShelf(Node* /*targetPos*/, Node* /*targetParent*/) {}
    void OnMouseButtonUp() {}
    void OnRightMouseButtonUp() {}
    void RefreshPriceTagItemPriceText() {}
};
