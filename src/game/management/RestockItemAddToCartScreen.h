/*
 * Holds the chosen line and box count, and routes both count buttons through `SetBoxCount` so that
 * the displayed total follows each press.
 */
#pragma once

#include "game/frame/UIScreenBase.h"
#include "game/management/RestockItemPanelUI.h"

/// Asks how many boxes of one catalogue line go into the cart.
class RestockItemAddToCartScreen : public UIScreenBase, public RestockLineView {
public:
    void UpdateData(RestockItemScreen* screen, int index);
    void EvaluateTotalCheckoutPrice();
    void OnPressAddCount() { SetBoxCount(m_PurchaseBoxCount + 1); }
    // The count can go down to 0, which the add button then ignores; it has no upper limit here.
    void OnPressMinusCount() { SetBoxCount(std::max(m_PurchaseBoxCount - 1, 0)); }
    void OnPressAddToCartForCheckout();

    Ref<Label> m_PurchaseBoxCountText;
    Ref<Label> m_TotalCheckoutPriceText;

private:
    void SetBoxCount(int count);

    Ref<RestockItemScreen> m_RestockItemScreen;
    int m_Index = 0;
    int m_PurchaseBoxCount = 1;
};
