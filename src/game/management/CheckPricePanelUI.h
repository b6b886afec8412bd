#pragma once

#include "engine/ui/UiFwd.h"
#include "game/frame/UIElementBase.h"
#include "game/persistence/CardEnums.h"
#include "game/persistence/ContentEnums.h"

class ArtImage;
class CardUI;
class CheckPriceScreen;
struct MarketListing;

/// A row of the price list: today's price and the change since yesterday. Pressing it opens the graph.
class CheckPricePanelUI : public UIElementBase {
public:
    void InitItem(CheckPriceScreen* checkPriceScreen, EItemType itemType);
    void InitCard(CheckPriceScreen* checkPriceScreen, int cardIndex, ECardExpansionType expansionType, bool isDestiny);
    void OnPressButton() override;

    Ref<ArtImage> m_ItemImage;
    /// Only the rows that fill a page of cards need one.
    Ref<CardUI> m_CardUI;
    Ref<Label> m_NameText;
    Ref<Label> m_TotalPriceText;
    Ref<Label> m_PriceChangeText;
    Ref<Node> m_UpArrow;
    Ref<Node> m_DownArrow;
    Ref<Node> m_NoChangeArrow;

private:
    void Show(const MarketListing& listing);

    Ref<CheckPriceScreen> m_CheckPriceScreen;
    bool m_IsCard = false;
    EItemType m_ItemType = EItemType::None;
    int m_CardIndex = 0;
    ECardExpansionType m_CardExpansionType = ECardExpansionType::Dedazive;
    bool m_IsDestiny = false;
};
