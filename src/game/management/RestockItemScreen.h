#pragma once

#include "game/management/GenericSliderScreen.h"
#include "game/management/RestockLine.h"

class RestockItemAddToCartScreen;
class RestockItemCheckoutScreen;
class RestockItemPanelUI;

/// The stock app: the catalogue's pages, and the cart, which lasts for as long as the scene. An `index` is a line of
/// the catalogue.
class RestockItemScreen : public GenericSliderScreen {
public:
    void OnPressChangePageButton(int page);
    void EvaluateRestockItemPanelUI(int page);
    /// The first row when the line is not on this page.
    RestockItemPanelUI* GetRestockItemPanelUI(int index) const;
    void OnPressAddToCartButton(int index);
    void OnPressCheckoutButton();

    void AddToCartForCheckout(int index, int boxCount);
    void RemoveFromCartForCheckout(int index, int boxCount);
    bool HasEnoughCartSlot() const;
    int GetBoxCountInCart(int index) const;
    void UpdateCartTotalCost(float cost, int count);
    /// Pays, orders the boxes and empties the cart.
    void EvaluateCartCheckout(float totalCost);
    /// At once and for nothing, past the delivery queue.
    static void SpawnPackageItemBox(EItemType itemType, bool isBigBox, int boxCount);

    std::vector<Ref<RestockItemPanelUI>> m_RestockItemPanelUIList;
    std::vector<Ref<Node>> m_PageButtonHighlightList;
    Ref<RestockItemAddToCartScreen> m_RestockItemAddToCartScreen;
    Ref<RestockItemCheckoutScreen> m_RestockItemCheckoutScreen;
    Ref<Label> m_TotalCostText;
    Ref<Label> m_TotalCartItemCountText;
    Ref<Node> m_CartNotification;

protected:
    void OnScreenCreated() override;
    void Init() override;
    void OnOpenScreen() override;

private:
    void RefreshCheckout(bool hasItemRemoved = false);

    int m_PageIndex = -1;
    Cart m_CartItemList;
    std::vector<int> m_CurrentRestockDataIndexList;
};
