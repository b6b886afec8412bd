#pragma once

#include "engine/ui/UiFwd.h"
#include "game/frame/UIScreenBase.h"
#include "game/management/MarketListing.h"

class ArtImage;
class CardUI;

/// The range of the graph's value axis.
struct PriceAxis {
    static PriceAxis For(const std::vector<float>& prices);
    /// 0 at the foot of the plot and 1 at its top; not clamped.
    float ShareOf(float price) const { return (price - lowest) / (highest - lowest); }

    float lowest;
    float highest;
    float step;
};

/// One stretch of the line, from a day to the next. Its node lies at the start, with x towards the end.
class ItemPriceLineGrp : public Component {
public:
    void SetActive(bool isActive);
    void SetColor(Color color);
    /// How much of it is drawn, 0..1.
    void SetScaleLerp(float lerp);
    void AddScaleLerp(float lerp) { SetScaleLerp(std::min(m_Lerp + lerp, 1.0f)); }
    void Span(Vec2 from, Vec2 to);

    Ref<Image> m_Line;
    bool m_IsActive = false;
    float m_Lerp = 0;
};

/// The market price over the recorded days. The line draws itself from left to right.
class ItemPriceGraphScreen : public UIScreenBase {
public:
    void ShowItemPriceChart(EItemType itemType);
    void ShowCardPriceChart(int cardIndex, ECardExpansionType expansionType, bool isDestiny);
    void EvaluatePriceChart(const std::vector<float>& data);

    Ref<Node> m_ItemGrp;
    Ref<ArtImage> m_ItemImage;
    Ref<Label> m_ItemName;
    Ref<Node> m_CardGrp;
    Ref<CardUI> m_CardUI;
    Ref<Label> m_CardName;
    Ref<Label> m_PriceText;

    /// The lines, dots and labels are children of one node at the plot's lower left corner.
    Vec2 m_GraphDimension{0};
    std::vector<Ref<ItemPriceLineGrp>> m_ItemPriceLineGrpList;
    std::vector<Ref<Node>> m_DotSpriteList;
    /// Highest first.
    std::vector<Ref<Label>> m_PriceTextList;
    std::vector<Ref<Label>> m_DayTextList;
    TrendColors m_Colors;
    float m_LineGraphLerpSpeed = 60;

protected:
    void RunUpdate() override;

private:
    void ShowListing(const MarketListing& listing);
    void PlaceValueLabels(const PriceAxis& axis);
    void PlaceDayLabels(int days);
    float DayX(int day) const;

    int m_CurrentScaleLineIndex = 0;
};
