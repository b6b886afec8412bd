/*
 * Keeps one article's unit price and derives its total from the latest unit count; naming the
 * article restarts the row at one unit, and a later count replaces the earlier one.
 */
#include "game/shop/UI_CheckoutItemBar.h"

#include "engine/ui/Label.h"
#include "game/frame/GameInstance.h"

void UI_CheckoutItemBar::SetItemName(std::string name, float value) {
    m_NameText->SetText(std::move(name));
    m_UnitPrice = value;
    AddScannedItem(1);
}

void UI_CheckoutItemBar::AddScannedItem(int itemCount) {
    m_UnitText->SetText(std::to_string(itemCount));
    m_TotalPrice = m_UnitPrice * float(itemCount);
    WritePrices();
}

void UI_CheckoutItemBar::WritePrices() {
    m_PriceText->SetText(GameInstance::GetPriceString(m_UnitPrice));
    m_TotalText->SetText(GameInstance::GetPriceString(m_TotalPrice));
}
