#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiFwd.h"

#include <string>

/// One line of the counter screen's list. It keeps the price of the first article of its kind.
class UI_CheckoutItemBar : public Component {
public:
    void SetItemName(std::string name, float value);
    /// `itemCount` is the new number of units.
    void AddScannedItem(int itemCount);
    /// In the chosen currency.
    void WritePrices();

    Ref<Label> m_NameText;
    Ref<Label> m_PriceText;
    Ref<Label> m_UnitText;
    Ref<Label> m_TotalText;

private:
    float m_UnitPrice = 0;
    float m_TotalPrice = 0;
};
