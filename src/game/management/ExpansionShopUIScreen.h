#pragma once

#include "game/management/GenericSliderScreen.h"

#include <vector>

class ExpansionShopPanelUI;

/// The expansion app. Tab A sells the shop's sections; tab B sells the warehouse, and then its sections.
class ExpansionShopUIScreen : public GenericSliderScreen {
public:
    static constexpr int kShopExpansionCount = 20;
    static constexpr int kWarehouseExpansionCount = 8;

    void OnPressShopSubButton(bool isShopB);
    void OnPressUnlockShopB();
    void OnPressPanelUIButton(int /*index*/) {}
    void EvaluateShopPanelUI();
    /// Pays for the next section of the tab that is shown.
    void EvaluateCartCheckout(float totalCost, int index, bool isShopB);

    std::vector<Ref<ExpansionShopPanelUI>> m_ExpansionShopPanelUIList;
    int m_ShopB_UnlockLevelRequired = 15;
    float m_ShopB_UnlockPrice = 5000;
    Ref<Node> m_ShopB_UnlockGrp;
    Ref<Label> m_ShopB_PriceText;
    Ref<Label> m_ShopB_LevelRequirementText;
    Ref<Node> m_ShopB_PurchaseBtn;
    Ref<Node> m_ShopB_LockPurchaseBtn;
    Ref<Node> m_ShopA_HighlightBtn;
    Ref<Node> m_ShopB_HighlightBtn;

protected:
    void Init() override;
    void OnOpenScreen() override;

private:
    void ShowWarehouseOffer();

    bool m_IsShopB = false;
};
