#pragma once

#include "game/frame/UIElementBase.h"
#include "game/management/GenericSliderScreen.h"
#include "game/management/RestockLine.h"

class ArtImage;
class RestockItemScreen;

/// One line of the cart.
class RestockCheckoutItemBar : public UIElementBase {
public:
    void Init(RestockItemScreen* screen);
    void UpdateData(int index, int boxCount);
    float GetUnitPrice() const { return m_UnitPrice; }
    float GetTotalPrice() const { return m_TotalPrice; }
    int GetTotalUnit() const { return m_TotalItemUnitCount; }
    EItemType GetItemType() const { return m_ItemType; }

    void OnPressAddItem();
    void OnPressRemoveItem();
    void OnPressClearItem();

    Ref<ArtImage> m_ItemImage;
    Ref<Label> m_ItemNameText;
    Ref<Label> m_AmountText;
    Ref<Label> m_UnitPriceText;
    Ref<Label> m_TotalPriceText;

private:
    Ref<RestockItemScreen> m_RestockItemScreen;
    EItemType m_ItemType = EItemType::None;
    int m_Index = 0;
    int m_BoxCount = 0;
    int m_TotalItemUnitCount = 0;
    float m_UnitPrice = 0;
    float m_TotalPrice = 0;
};

/// The cart, its delivery fee, and the button that pays for it.
class RestockItemCheckoutScreen : public GenericSliderScreen {
public:
    static float DeliveryFee(int boxes);

    void UpdateData(RestockItemScreen* screen, const Cart& cart, bool hasItemRemoved);
    void OnPressConfirmCheckout();
    /// With the delivery fee; 0 for an empty cart.
    float TotalCost() const { return m_TotalCost; }

    /// The cart holds as many lines as there are rows.
    std::vector<Ref<RestockCheckoutItemBar>> m_RestockCheckoutItemBarUIList;
    Ref<Node> m_EmptyCartGrp;
    Ref<Label> m_SubtotalText;
    Ref<Label> m_DeliveryFeeText;
    Ref<Label> m_TotalPriceText;

private:
    Ref<RestockItemScreen> m_RestockItemScreen;
    float m_TotalCost = 0;
};
