#pragma once

#include "game/persistence/CardData.h"
#include "game/player/InteractableObject.h"

#include <optional>

class UI_PriceTag;

/// The clickable part of a card's price ticket; what is read is its widget, in the shelf's label group.
class InteractableCardPriceTag : public InteractableObject {
public:
    void SetPriceTagUI(UI_PriceTag* label);
    UI_PriceTag* GetPriceTagUI() const;

    void SetVisibility(bool isVisible);
    void SetCardData(const std::optional<CardData>& cardData);
    void SetPriceText(float price);
    void RefreshPriceText();
    void SetPriceTagScale(float scale);

    void OnMouseButtonUp() override;

private:
    Ref<UI_PriceTag> m_PriceTagUI;
};
