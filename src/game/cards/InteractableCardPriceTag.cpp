/*
 * Passes what a slot says about its card on to a separate label widget, and opens the price screen
 * for the card that widget holds. SetPriceTagUI must come first, as the other methods use the
 * widget unchecked.
 */
#include "game/cards/InteractableCardPriceTag.h"

#include "game/management/SetItemPriceScreen.h"
#include "game/shop/UI_PriceTag.h"

void InteractableCardPriceTag::SetPriceTagUI(UI_PriceTag* label) { m_PriceTagUI = label; }
UI_PriceTag* InteractableCardPriceTag::GetPriceTagUI() const { return m_PriceTagUI; }

void InteractableCardPriceTag::SetVisibility(bool isVisible) {
    // Both nodes are switched, because the widget sits in another group and would not follow this
    // one.
    GetNode().SetActive(isVisible);
    m_PriceTagUI->GetNode().SetActive(isVisible);
}

void InteractableCardPriceTag::SetCardData(const std::optional<CardData>& cardData) {
    m_PriceTagUI->SetCardData(cardData);
}

void InteractableCardPriceTag::SetPriceText(float price) { m_PriceTagUI->SetPriceText(price); }
void InteractableCardPriceTag::RefreshPriceText() { m_PriceTagUI->RefreshPriceText(); }
void InteractableCardPriceTag::SetPriceTagScale(float scale) { m_PriceTagUI->GetNode().SetLocalScale(scale); }

void InteractableCardPriceTag::OnMouseButtonUp() {
    SetItemPriceScreen::Instance()->OpenSetCardPriceScreen(m_PriceTagUI->GetCardData());
}
