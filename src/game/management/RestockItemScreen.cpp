/*
 * Runs the stock app's catalogue pages and its cart. A page number is turned into a list of
 * catalogue indices, which are dealt out to a fixed set of row panels. A row sends its index back
 * here to open the add-to-cart screen, and the cart keeps one line for each index. Each change to
 * the cart is followed by RefreshCheckout, which hands the whole cart to the checkout screen.
 * Checking out pays, queues the boxes with RestockManager and leaves the cart empty.
 */
#include "game/management/RestockItemScreen.h"

#include "engine/ui/Label.h"
#include "game/frame/Events.h"
#include "game/frame/GameInstance.h"
#include "game/management/Purchase.h"
#include "game/management/RestockItemAddToCartScreen.h"
#include "game/management/RestockItemCheckoutScreen.h"
#include "game/management/RestockItemPanelUI.h"
#include "game/management/RestockManager.h"
#include "game/persistence/InventoryBase.h"
#include "game/persistence/ListLookup.h"
#include "game/persistence/StateRecords.h"
#include "game/tutorial/TutorialManager.h"

namespace {

constexpr int kExpPerBox = 5;

// Follows the order of the page's type list, and within a type the order of the catalogue. A type
// sold in both a small and a big box therefore gives two neighbouring rows. A page outside 0 to 3
// makes at() throw.
std::vector<int> LinesOnPage(int page) {
    const StockItemDataAsset& stock = InventoryBase::Stock();
    const std::array pages{&stock.m_ShownItemType, &stock.m_ShownAccessoryItemType, &stock.m_ShownFigurineItemType,
                           &stock.m_ShownAllItemType};
    std::vector<int> lines;
    for (const EItemType itemType : *pages.at(page)) {
        for (int index = 0; index < Count(stock.m_RestockDataList); ++index) {
            if (stock.m_RestockDataList[index].itemType == itemType) lines.push_back(index);
        }
    }
    return lines;
}

}  // namespace

void RestockItemScreen::OnScreenCreated() {
    GenericSliderScreen::OnScreenCreated();
    m_CartNotification->SetActive(false);
}

void RestockItemScreen::Init() {
    RefreshCheckout();  // costs may have moved since the cart was filled
    // No page has this number, so the next call cannot return early. Page 0 is filled again even
    // if it was the one last shown, which brings its prices and licences up to date.
    m_PageIndex = -1;
    EvaluateRestockItemPanelUI(0);
    GenericSliderScreen::Init();
}

void RestockItemScreen::OnOpenScreen() {
    Init();
    GenericSliderScreen::OnOpenScreen();
}

void RestockItemScreen::OnPressChangePageButton(int page) {
    EvaluateRestockItemPanelUI(page);
    ScrollToTop();
}

void RestockItemScreen::EvaluateRestockItemPanelUI(int page) {
    // Stores the new page and compares the old one in a single step, so pressing the button of the
    // open page does no work.
    if (std::exchange(m_PageIndex, page) == page) return;
    for (int i = 0; i < Count(m_PageButtonHighlightList); ++i) m_PageButtonHighlightList[i]->SetActive(i == page);

    m_CurrentRestockDataIndexList = LinesOnPage(page);
    for (int i = 0; i < Count(m_RestockItemPanelUIList); ++i) {
        // Rows past the end of the list get null and are hidden. Lines beyond the last row panel
        // are not shown, so the panel list has to be as long as the longest page.
        const int* line = EntryAt(m_CurrentRestockDataIndexList, i);
        if (line) m_RestockItemPanelUIList[i]->Init(this, *line);
        m_RestockItemPanelUIList[i]->SetActive(line != nullptr);
    }
}

RestockItemPanelUI* RestockItemScreen::GetRestockItemPanelUI(int index) const {
    const int row = IndexOf(m_CurrentRestockDataIndexList, index);
    // Falls back to row 0 for a line that is not on the page, so the panel list must not be empty.
    return m_RestockItemPanelUIList[IsIndexOf(m_RestockItemPanelUIList, row) ? row : 0];
}

void RestockItemScreen::OnPressAddToCartButton(int index) {
    m_RestockItemAddToCartScreen->UpdateData(this, index);
    OpenChildScreen(m_RestockItemAddToCartScreen);
}

void RestockItemScreen::OnPressCheckoutButton() {
    RefreshCheckout();
    OpenChildScreen(m_RestockItemCheckoutScreen);
}

void RestockItemScreen::AddToCartForCheckout(int index, int boxCount) {
    CartLine* line = FirstWith(m_CartItemList, &CartLine::index, index);
    // The pointer comes from emplace_back itself, after any reallocation, so it is valid for the
    // addition below.
    if (!line) line = &m_CartItemList.emplace_back(CartLine{index, 0});
    line->boxCount += boxCount;
    RefreshCheckout();
}

void RestockItemScreen::RemoveFromCartForCheckout(int index, int boxCount) {
    // Taking out more than is there is allowed: 3 boxes less 5 gives -2, and the line is then
    // erased with the others at or below zero. The flag tells the checkout screen whether a line
    // has gone or has just shrunk.
    if (CartLine* line = FirstWith(m_CartItemList, &CartLine::index, index)) line->boxCount -= boxCount;
    RefreshCheckout(std::erase_if(m_CartItemList, [](const CartLine& line) { return line.boxCount <= 0; }) > 0);
}

bool RestockItemScreen::HasEnoughCartSlot() const {
    // Counts lines, not boxes: each line needs a bar on the checkout screen, so the number of bars
    // is the limit.
    return m_CartItemList.size() < m_RestockItemCheckoutScreen->m_RestockCheckoutItemBarUIList.size();
}

int RestockItemScreen::GetBoxCountInCart(int index) const {
    const CartLine* line = FirstWith(m_CartItemList, &CartLine::index, index);
    return line ? line->boxCount : 0;
}

void RestockItemScreen::RefreshCheckout(bool hasItemRemoved) {
    m_RestockItemCheckoutScreen->UpdateData(this, m_CartItemList, hasItemRemoved);
}

void RestockItemScreen::UpdateCartTotalCost(float cost, int count) {
    m_TotalCostText->SetText(GameInstance::GetPriceString(cost));
    m_TotalCartItemCountText->SetText(std::to_string(count));
    m_CartNotification->SetActive(count > 0);
}

void RestockItemScreen::EvaluateCartCheckout(float totalCost) {
    // The total is taken as given and not worked out again from the cart, so the caller must pass
    // the cost of the cart as it stands.
    Purchase::Pay(totalCost, &GameReportDataCollect::supplyCost);
    int boxes = 0;
    // The cart is emptied before the loop, which walks over the old lines. The refresh after it
    // then shows an empty cart.
    for (const CartLine& line : std::exchange(m_CartItemList, {})) {
        RestockManager::SpawnPackageBoxItemMultipleFrame(InventoryBase::GetRestockData(line.index), line.boxCount);
        boxes += line.boxCount;
    }
    RefreshCheckout();
    StartRoutine(Purchase::DelaySaveShelfData());
    // Experience goes by boxes and not by lines or units: 2 boxes of one line and 1 of another
    // give 15.
    CEventManager::QueueEvent(CEventPlayer_AddShopExp(kExpPerBox * boxes));
    TutorialManager::AddTaskValue(ETutorialTaskCondition::RestockItem, float(boxes));
}

void RestockItemScreen::SpawnPackageItemBox(EItemType itemType, bool isBigBox, int boxCount) {
    for (int i = 0; i < boxCount; ++i) RestockManager::SpawnPackageBoxItem(itemType, BoxCapacity(isBigBox), isBigBox);
}
