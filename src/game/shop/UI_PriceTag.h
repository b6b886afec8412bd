#pragma once

#include "engine/scene/Node.h"
#include "game/persistence/CardData.h"
#include "game/persistence/ContentEnums.h"

#include <optional>

class Image;
class Label;
struct CEventPlayer_CardPriceChanged;
struct CEventPlayer_ItemPriceChanged;

/// The face of a label in the world. Each kind has only the parts that it shows; the other references are empty.
class UI_PriceTag : public Component {
public:
    /// What the culling switches.
    Ref<Node> m_UIGrp;
    Ref<Label> m_PriceText;
    Ref<Label> m_AmountText;
    Ref<Image> m_Icon;
    Ref<Image> m_BrightnessImage;
    Ref<Node> m_PriceZeroWarningIndicator;

    EItemType m_ItemType = EItemType::None;
    EObjectType m_ObjectType = EObjectType::None;
    bool m_IsPriceZero = false;
    bool m_IgnoreCull = false;

    void SetItemImage(EItemType itemType);
    void SetObjectImage(EObjectType objectType);
    void SetAmountText(int amount);
    void SetPriceText(float price);
    /// After a change of currency.
    void RefreshPriceText() { SetPriceText(m_CurrentPrice); }
    void SetBrightness(float brightness);

    EItemType GetItemType() const { return m_ItemType; }
    void SetCardData(const std::optional<CardData>& cardData) { m_CardData = cardData; }
    const std::optional<CardData>& GetCardData() const { return m_CardData; }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void OnItemPriceChanged(const CEventPlayer_ItemPriceChanged& evt);
    void OnCardPriceChanged(const CEventPlayer_CardPriceChanged& evt);

    std::optional<CardData> m_CardData;
    float m_CurrentPrice = 0;
};
