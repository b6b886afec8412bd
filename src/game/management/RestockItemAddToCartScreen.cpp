/*
 * Lets the player choose a number of boxes for one catalogue line and hands the choice to the
 * restock screen. `UpdateData` must come first, as it sets the line and the screen that the
 * buttons use.
 */
#include "game/management/RestockItemAddToCartScreen.h"

#include "engine/ui/Label.h"
#include "game/frame/GameInstance.h"
#include "game/management/NotEnoughResourceTextPopup.h"
#include "game/management/RestockItemScreen.h"

void RestockItemAddToCartScreen::UpdateData(RestockItemScreen* screen, int index) {
    m_RestockItemScreen = screen;
    m_Index = index;
    Show(RestockLine(index));
    // Each opening starts again at one box, and setting the count also refreshes both texts.
    SetBoxCount(1);
}

void RestockItemAddToCartScreen::SetBoxCount(int count) {
    m_PurchaseBoxCount = count;
    EvaluateTotalCheckoutPrice();
}

void RestockItemAddToCartScreen::EvaluateTotalCheckoutPrice() {
    const float total = RestockLine(m_Index).PriceOf(m_PurchaseBoxCount);
    m_PurchaseBoxCountText->SetText(std::to_string(m_PurchaseBoxCount));
    m_TotalCheckoutPriceText->SetText(GameInstance::GetPriceString(total));
}

void RestockItemAddToCartScreen::OnPressAddToCartForCheckout() {
    if (m_PurchaseBoxCount <= 0) return;
    // With no free slot, the screen stays open and the chosen count is kept.
    if (!m_RestockItemScreen->HasEnoughCartSlot()) {
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::CartTooManyItem);
    }
    m_RestockItemScreen->AddToCartForCheckout(m_Index, m_PurchaseBoxCount);
    CloseScreen();
}
