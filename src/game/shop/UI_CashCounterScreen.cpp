/*
 * Fills a fixed set of lines from the top as goods are scanned, and swaps the list for the sums of
 * a cash payment when change is due. Items of one type share a line whose count grows, while each
 * card opens a line of its own. m_ActiveBarCount is both the number of lines in use and the index
 * of the next free one, and it decides how far the list scrolls. ResetCounter empties all of this
 * together, and without it the next scans would add to the old list.
 */
#include "game/shop/UI_CashCounterScreen.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Lists.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "game/frame/Events.h"
#include "game/frame/GameInstance.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"
#include "game/player/TouchManager.h"
#include "game/shop/InteractableCashierCounter.h"
#include "game/shop/InteractableCounterMoneyChange.h"
#include "game/shop/UI_CheckoutItemBar.h"

namespace {

constexpr float kScrollPerLine = 7.5f;
// At 7.5 for each line this is 32 lines beyond the 8 visible ones, so scrolling ends at 40 lines.
constexpr float kFurthestScroll = 240;

}  // namespace

void UI_CashCounterScreen::Init(InteractableCashierCounter* counter) { m_CashierCounter = counter; }

void UI_CashCounterScreen::WhenEnabled() {
    CEventManager::AddListener(this, &UI_CashCounterScreen::OnMoneyCurrencyUpdated);
    // Currency changes are not heard while the screen is disabled, so the total is written anew.
    ShowTotal(m_TotalItemCost);
}

void UI_CashCounterScreen::WhenDisabled() {
    CEventManager::RemoveListener(this, &UI_CashCounterScreen::OnMoneyCurrencyUpdated);
}

void UI_CashCounterScreen::OnMoneyCurrencyUpdated(const CEventPlayer_OnMoneyCurrencyUpdated&) {
    for (int i = 0; i < m_ActiveBarCount; ++i) m_CheckoutItemBarList[i]->WritePrices();
    ShowTotal(m_TotalItemCost);
    UpdateChangeGuideText();
}

void UI_CashCounterScreen::ResetCounter() {
    ShowChangeView(false);
    ShowTotal(0);
    UpdateMoneyChangeAmount(false, 0, 0, 0);
    // The entries point at lines that are about to be handed out again, so they must go together
    // with the lines.
    m_ItemScannedListDict.clear();
    for (UI_CheckoutItemBar* line : m_CheckoutItemBarList) line->GetNode().SetActive(false);
    m_ActiveBarCount = 0;
    m_PosX = m_LerpPosX = m_MaxPosX = 0;
    m_CheckoutBarSliderGrp->SetAnchoredPosition({});
}

// While all lines fit there is nothing to scroll and the position is left alone, which is why
// ResetCounter moves the list back itself. The shown position eases towards the wanted one, and
// 7.5 scrolled moves the list by one line height.
void UI_CashCounterScreen::Update() {
    if (m_MaxPosX == 0) return;
    m_PosX = Clamp(m_PosX - Input::Wheel() * m_MouseWheelScrollSpeed, 0, m_MaxPosX);
    m_LerpPosX = Lerp(m_LerpPosX, m_PosX, Time::Delta() * TouchManager::m_LerpSpeed);
    m_CheckoutBarSliderGrp->SetAnchoredPosition({0, m_LerpPosX / kScrollPerLine * m_LineHeight});
}

void UI_CashCounterScreen::OnItemScanned(float value, EItemType itemType, float totalItemCost) {
    if (itemType == EItemType::None) return;
    ScannedType& scanned = m_ItemScannedListDict[itemType];
    // Only the first scan of a type opens a line, with that scan's value. If the lines had run
    // out, the type stays without one, but its count and the total still go on.
    if (++scanned.count == 1) scanned.line = OpenLine(InventoryBase::GetItemData(itemType).GetName(), value);
    if (scanned.line) scanned.line->AddScannedItem(scanned.count);
    ShowTotal(totalItemCost);
}

void UI_CashCounterScreen::OnCardScanned(float value, const CardData& cardData, float totalItemCost) {
    const MonsterData* monster = InventoryBase::GetMonsterData(cardData.monsterType);
    if (!monster) return;
    OpenLine(monster->GetName() + " - " + CPlayerData::GetFullCardTypeName(cardData, true), value);
    ShowTotal(totalItemCost);
}

// Returns null when the lines are used up, and callers have to allow for that.
UI_CheckoutItemBar* UI_CashCounterScreen::OpenLine(std::string name, float value) {
    if (m_ActiveBarCount == Count(m_CheckoutItemBarList)) return nullptr;
    UI_CheckoutItemBar* line = m_CheckoutItemBarList[m_ActiveBarCount++];
    line->SetItemName(std::move(name), value);
    line->GetNode().SetActive(true);
    // Ten lines give (10 - 8) * 7.5 = 15. With fewer than eight the product is negative and
    // becomes 0, which switches scrolling off.
    m_MaxPosX = Clamp(float(m_ActiveBarCount - kVisibleLines) * kScrollPerLine, 0, kFurthestScroll);
    return line;
}

void UI_CashCounterScreen::ShowTotal(float totalItemCost) {
    // Kept so that the same sum can be written again after a currency change.
    m_TotalItemCost = totalItemCost;
    m_TotalItemListCostText->SetText(GameInstance::GetPriceString(totalItemCost));
}

void UI_CashCounterScreen::ShowChangeView(bool isShown) {
    m_ItemListGrp->SetActive(!isShown);
    m_GivingChangeGrp->SetActive(isShown);
    m_MoneyGuideFollowDrawerAnim->GetNode().SetActive(isShown);
}

void UI_CashCounterScreen::OnStartGivingChange() {
    ShowChangeView(true);
    m_MoneyGuideFollowDrawerAnim->Play();
    UpdateChangeGuideText();
}

// Labels and drawer slots are paired by index, so the counter needs at least as many slots as
// there are labels, and Init must have set it.
void UI_CashCounterScreen::UpdateChangeGuideText() {
    for (size_t i = 0; i < m_ChangeGuideTextList.size(); ++i) {
        m_ChangeGuideTextList[i]->SetText(m_CashierCounter->m_InteractableCounterMoneyChangeList[i]->GetValueText());
    }
}

// The caller decides whether the change is right; only the change due is worked out here, so 20
// paid for 12.5 shows 7.5.
void UI_CashCounterScreen::UpdateMoneyChangeAmount(bool isChangeReady, float customerPaidAmount,
                                                   float totalScannedItemCost, float currentMoneyChangeValue) {
    m_CustomerGiveAmountText->SetText(GameInstance::GetPriceString(customerPaidAmount));
    m_TotalItemCostText->SetText(GameInstance::GetPriceString(totalScannedItemCost));
    m_ChangeToGiveAmountText->SetText(GameInstance::GetPriceString(customerPaidAmount - totalScannedItemCost));
    m_ChangeGivenAmountText->SetText(GameInstance::GetPriceString(currentMoneyChangeValue));
    m_ChangeGivenAmountText->SetColor(isChangeReady ? m_ChangeReadyColor : m_ChangeNotReadyColor);
    m_ChangeReadyMark->SetActive(isChangeReady);
}
