#pragma once

#include "game/shop/ConfirmScreen.h"

#include <string>

class Label;
struct FurniturePurchaseData;

/// Asks before the furniture in the held box is sold for half its price.
class ConfirmSellShelfScreen : public ConfirmScreen {
public:
    Ref<Label> m_DisplayText;
    std::string m_Text = "Are you sure about selling XXX for YYY?";

    void SetFurnitureData(const FurniturePurchaseData& data);
    void OnPressConfirmBtn() override;
};
