#pragma once

#include "engine/ui/UiFwd.h"
#include "game/frame/UIElementBase.h"

class ExpansionShopUIScreen;

/// The offer of one section: bought, next, or locked. Sections are bought in order.
class ExpansionShopPanelUI : public UIElementBase {
public:
    void Init(ExpansionShopUIScreen* screen, int index, bool isShopB);
    void OnPressButton() override;

    Ref<Label> m_NameText;
    std::vector<Ref<Label>> m_PriceText;
    Ref<Label> m_LevelRequirementText;
    Ref<Node> PricePanel;
    Ref<Node> m_LockPurchaseBtn;
    Ref<Node> m_PurchaseBtn;
    Ref<Node> m_PurchasedBtn;
    /// Shown for the warehouse's sections only.
    std::vector<Ref<Node>> m_ShopB_EnableList;

private:
    int SectionsBought() const;

    Ref<ExpansionShopUIScreen> m_ExpansionShopUIScreen;
    int m_Index = 0;
    bool m_IsShopB = false;
    bool m_UnlockPreviousFirst = false;
    int m_LevelRequired = 0;
    float m_UpgradeCost = 0;
};
