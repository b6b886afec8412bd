/*
 * Declares a screen whose item tabs and card pages share the same rows. The tab, the card page and
 * the expansion are kept apart, so leaving the card tab does not lose the place in it.
 */
#pragma once

#include "game/management/GenericSliderScreen.h"
#include "game/management/MarketListing.h"

class CheckPricePanelUI;
class ItemPriceGraphScreen;
struct CEventPlayer_OnCardExpansionSelectScreenUpdated;

/// The market app: four tabs of goods, and one of cards, page by page for each expansion.
class CheckPriceScreen : public GenericSliderScreen {
public:
    // Lower indices are item tabs; this one and above show cards.
    static constexpr int kCardTab = 4;
    // Item tabs may use more rows than this; on a card page the rows past it are hidden.
    static constexpr int kCardsPerPage = 12;

    void OnPressChangePageButton(int index);
    void EvaluateItemPanelUI(int pageIndex);
    void EvaluateCardPanelUI(int cardPageIndex);
    void OnPressNextCardPage() { TurnCardPages(1); }
    void OnPressPreviousCardPage() { TurnCardPages(-1); }
    void OnPressNext10CardPage() { TurnCardPages(10); }
    void OnPressPrevious10CardPage() { TurnCardPages(-10); }
    void OnPressChangeCardExpansion();
    void OnPressOpenItemPriceGraph(EItemType itemType);
    void OnPressOpenCardPriceGraph(int cardIndex, ECardExpansionType expansionType, bool isDestiny);

    // Its length limits how many items a tab can show. The first kCardsPerPage rows also show
    // cards.
    std::vector<Ref<CheckPricePanelUI>> m_CheckPricePanelUIList;
    // In tab order, as the position is compared with the tab index.
    std::vector<Ref<Node>> m_PageButtonHighlightList;
    Ref<ItemPriceGraphScreen> m_ItemPriceGraphScreen;
    Ref<Node> m_CardPageOptionGrp;
    Ref<Label> m_PageText;
    Ref<Label> m_CardExpansionText;
    // The rows read their price colours from here.
    TrendColors m_Colors;

protected:
    void Init() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;

private:
    void TurnCardPages(int pages);
    void OnCardExpansionUpdated(const CEventPlayer_OnCardExpansionSelectScreenUpdated& evt);

    int m_PageIndex = -1;
    // Counts from zero and is shown plus one.
    int m_CardPageIndex = 0;
    // The last valid page index, not the number of pages; EvaluateCardPanelUI sets it and
    // TurnCardPages clamps to it.
    int m_CardPageMaxIndex = 0;
    ECardExpansionType m_CurrentExpansionType = ECardExpansionType::Dedazive;
};
