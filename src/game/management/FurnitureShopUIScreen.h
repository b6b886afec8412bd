#pragma once

#include "game/frame/UIElementBase.h"
#include "game/management/GenericSliderScreen.h"
#include "game/persistence/ContentEnums.h"

class ArtImage;
class FurnitureShopUIScreen;

// An `index` is a place in the list of furniture for sale.

/// The offer of one piece of furniture.
class FurnitureShopPanelUI : public UIElementBase {
public:
    void Init(FurnitureShopUIScreen* screen, int index);
    void OnPressButton() override;

    Ref<ArtImage> m_Image;
    Ref<Label> m_NameText;
    std::vector<Ref<Label>> m_PriceText;
    Ref<Label> m_LevelRequirementText;
    Ref<Node> m_LockPurchaseBtn;
    // Shown once the shop has the level.
    Ref<Node> m_ItemPrice;
    Ref<Node> m_CompanyTitle;
    Ref<Node> m_PurchaseBtn;

private:
    Ref<FurnitureShopUIScreen> m_FurnitureShopUIScreen;
    int m_Index = 0;
    int m_LevelRequired = 0;
};

/// Describes a piece, and asks before it is bought.
class FurnitureShopConfirmPurchaseScreen : public UIScreenBase {
public:
    void UpdateData(FurnitureShopUIScreen* screen, int index);
    void OnPressConfirmCheckout();
    /// Whether it is open, and asks about that piece.
    bool IsOffering(EObjectType type) const;

    Ref<ArtImage> m_Image;
    Ref<Label> m_NameText;
    Ref<Label> m_DescriptionText;
    Ref<Label> m_PriceText;

private:
    Ref<FurnitureShopUIScreen> m_FurnitureShopUIScreen;
    int m_Index = 0;
    float m_TotalCost = 0;
};

/// The furniture app. What is bought arrives in a box on the pavement.
class FurnitureShopUIScreen : public GenericSliderScreen {
public:
    void OnPressPanelUIButton(int index);
    void EvaluateCartCheckout(float totalCost, int index);
    static void SpawnPackageItemBox(EObjectType objectType);

    std::vector<Ref<FurnitureShopPanelUI>> m_FurnitureShopPanelUIList;
    Ref<FurnitureShopConfirmPurchaseScreen> m_ConfirmPurchaseScreen;

protected:
    void Init() override;
    void OnOpenScreen() override;
};
