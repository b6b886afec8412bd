#pragma once

#include "engine/scene/Component.h"
#include "game/persistence/CardData.h"

/// The drawn face of one card.
// PENDING(CardUI): it only remembers its card.
class CardUI : public Component {
public:
    void SetCardUI(const CardData& cardData) { m_CardData = cardData; }
    const CardData& GetCardData() const { return m_CardData; }
    void ResetFarDistanceCull() {}

    CardData m_CardData;
};
