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

    /// The first stored card, which is the one that a save remembers.
    std::optional<CardData> GetShownCard() const { return std::nullopt; }
    void OnMouseButtonUp() {}
    void OnRightMouseButtonUp() {}
    void RefreshPriceTagItemPriceText() {}
};
