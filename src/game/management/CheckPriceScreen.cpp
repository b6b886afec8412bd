/*
 * Fills one fixed set of rows with either the items of a tab or a page of cards. Choosing a tab
 * leads to one of the two Evaluate methods, which set up the rows, hide the surplus and scroll to
 * the top. Card pages depend on the current expansion, which the picker changes by an event.
 * Pressing a row comes back here to open the price graph as a child screen.
 */
#include "game/management/CheckPriceScreen.h"

#include "engine/core/Lists.h"
#include "engine/ui/Label.h"
#include "game/cards/CardExpansionSelectScreen.h"
#include "game/frame/Events.h"
#include "game/frame/SoundManager.h"
#include "game/management/CheckPricePanelUI.h"
#include "game/management/ItemPriceGraphScreen.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"

namespace {

// The tab after the three groups joins them.
std::vector<EItemType> ItemsOnTab(int tab) {
    const StockItemDataAsset& stock = InventoryBase::Stock();
    const std::array groups{&stock.m_ShownItemType, &stock.m_ShownAccessoryItemType, &stock.m_ShownFigurineItemType};
    // Tabs 0 to 2 each have a list of their own; tab 3 falls through and gets the three joined in
    // the same order.
    if (IsIndexOf(groups, tab)) return *groups[tab];
    std::vector<EItemType> all;
    for (const auto* group : groups) all.insert(all.end(), group->begin(), group->end());
    return all;
}

}  // namespace

void CheckPriceScreen::Init() {
    // No tab has this index, so the call below is not taken for a press on the current tab and the
    // rows are filled afresh.
    m_PageIndex = -1;
    OnPressChangePageButton(0);
    GenericSliderScreen::Init();
}

void CheckPriceScreen::OnOpenScreen() {
    // Run at each opening, so the rows take up the current prices and the first tab is chosen
    // before the group is shown.
    Init();
    GenericSliderScreen::OnOpenScreen();
}

// The picker is no child screen, so stepping back would leave it standing over the shop.
void CheckPriceScreen::OnCloseScreen() {
    CardExpansionSelectScreen* picker = CardExpansionSelectScreen::Find();
    if (picker && picker->m_ScreenGrp->IsActive()) picker->OnPressBackButton();
    GenericSliderScreen::OnCloseScreen();
}

void CheckPriceScreen::OnPressChangePageButton(int index) {
    // Stores the new tab and compares the old one in a single step; pressing the current tab
    // changes nothing and keeps the scroll position.
    if (std::exchange(m_PageIndex, index) == index) return;
    for (int i = 0; i < Count(m_PageButtonHighlightList); ++i) m_PageButtonHighlightList[i]->SetActive(i == index);
    // The card tab returns to the page last shown.
    index < kCardTab ? EvaluateItemPanelUI(index) : EvaluateCardPanelUI(m_CardPageIndex);
}

void CheckPriceScreen::EvaluateItemPanelUI(int pageIndex) {
    const std::vector<EItemType> items = ItemsOnTab(pageIndex);
    for (int row = 0; row < Count(m_CheckPricePanelUIList); ++row) {
        if (row < Count(items)) m_CheckPricePanelUIList[row]->InitItem(this, items[row]);
        m_CheckPricePanelUIList[row]->SetActive(row < Count(items));
    }
    m_CardPageOptionGrp->SetActive(false);
    ScrollToTop();
}

// Ghost lists its variants twice: the white half, then the black.
void CheckPriceScreen::EvaluateCardPanelUI(int cardPageIndex) {
    const ECardExpansionType expansion = m_CurrentExpansionType;
    const int variants =
        Count(InventoryBase::GetShownMonsterList(expansion)) * CPlayerData::GetCardAmountPerMonsterType(expansion);
    const int total = expansion == ECardExpansionType::Ghost ? 2 * variants : variants;
    m_CardPageIndex = cardPageIndex;
    // The index of the last page: 200 entries give 199 / 12 = 16, so seventeen pages. An empty
    // expansion still has page 0, with its rows hidden.
    m_CardPageMaxIndex = std::max(total - 1, 0) / kCardsPerPage;

    for (int row = 0; row < Count(m_CheckPricePanelUIList); ++row) {
        const int entry = cardPageIndex * kCardsPerPage + row;
        const bool isUsed = row < kCardsPerPage && entry < total;
        m_CheckPricePanelUIList[row]->SetActive(isUsed);
        // With 100 variants, Ghost entry 130 is card 30 of the black half, and the last argument
        // is true. When there are no variants, isUsed is false and the remainder is never taken.
        if (isUsed) m_CheckPricePanelUIList[row]->InitCard(this, entry % variants, expansion, entry >= variants);
    }
    m_CardExpansionText->SetText(InventoryBase::GetCardExpansionName(expansion));
    m_PageText->SetText(fmt::format("{} / {}", m_CardPageIndex + 1, m_CardPageMaxIndex + 1));
    m_CardPageOptionGrp->SetActive(true);
    ScrollToTop();
}

void CheckPriceScreen::TurnCardPages(int pages) {
    // A jump of ten from page 12 with a last page of 16 stops at 16. At either end the page stays
    // the same and is not rebuilt.
    const int page = ClampInt(m_CardPageIndex + pages, 0, m_CardPageMaxIndex);
    if (page != m_CardPageIndex) EvaluateCardPanelUI(page);
}

void CheckPriceScreen::OnPressChangeCardExpansion() {
    SoundManager::GenericMenuOpen();
    CardExpansionSelectScreen::OpenScreen(m_CurrentExpansionType);
    CEventManager::AddListener(this, &CheckPriceScreen::OnCardExpansionUpdated);
}

void CheckPriceScreen::OnCardExpansionUpdated(const CEventPlayer_OnCardExpansionSelectScreenUpdated& evt) {
    // The picker's event is heard for one choice; the next press on the button listens again.
    CEventManager::RemoveListener(this, &CheckPriceScreen::OnCardExpansionUpdated);
    m_CurrentExpansionType = ECardExpansionType(evt.m_CardExpansionTypeIndex);
    // Back to the first page, since the old index may lie beyond the new expansion's last page.
    EvaluateCardPanelUI(0);
}

void CheckPriceScreen::OnPressOpenItemPriceGraph(EItemType itemType) {
    // The chart is filled before its screen opens. As a child, the graph is what a step back
    // closes first, and this screen's RunUpdate rests meanwhile.
    m_ItemPriceGraphScreen->ShowItemPriceChart(itemType);
    OpenChildScreen(m_ItemPriceGraphScreen);
}

void CheckPriceScreen::OnPressOpenCardPriceGraph(int cardIndex, ECardExpansionType expansionType, bool isDestiny) {
    m_ItemPriceGraphScreen->ShowCardPriceChart(cardIndex, expansionType, isDestiny);
    OpenChildScreen(m_ItemPriceGraphScreen);
}
