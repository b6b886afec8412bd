/*
 * Fills the parts that a label has and keeps its price current while it is enabled. Price events
 * are matched against the label's item type or card, and a match ends in SetPriceText. That method
 * remembers the price, so the text can be formatted again without a new event.
 */
#include "game/shop/UI_PriceTag.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/frame/CEventManager.h"
#include "game/frame/Events.h"
#include "game/frame/GameInstance.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"

namespace {

constexpr float kDarkestOverlay = 0.975f;

/// Save indices repeat in every expansion, and in both halves of the Ghost set.
bool SharePrice(const CardData& a, const CardData& b) {
    if (a.expansionType != b.expansionType) return false;
    // Outside Ghost the isDestiny flag is ignored, so two cards that differ only in it share a
    // price.
    if (a.expansionType == ECardExpansionType::Ghost && a.isDestiny != b.isDestiny) return false;
    return CPlayerData::GetCardSaveIndex(a) == CPlayerData::GetCardSaveIndex(b);
}

}  // namespace

void UI_PriceTag::SetItemImage(EItemType itemType) {
    m_ItemType = itemType;
    if (m_Icon) m_Icon->SetSprite(InventoryBase::GetItemData(itemType).icon);
}

void UI_PriceTag::SetObjectImage(EObjectType objectType) {
    m_ObjectType = objectType;
    const FurniturePurchaseData* furniture = InventoryBase::GetFurniturePurchaseData(objectType);
    // An object type without purchase data clears the icon instead of keeping the previous one.
    if (m_Icon) m_Icon->SetSprite(furniture ? furniture->icon.Get() : Sprite());
}

void UI_PriceTag::SetAmountText(int amount) {
    if (m_AmountText) m_AmountText->SetText(std::to_string(amount));
}

void UI_PriceTag::SetPriceText(float price) {
    // The price is stored as given, while the text never goes below zero: -1 is shown as 0 with
    // the warning on.
    m_CurrentPrice = price;
    m_IsPriceZero = price <= 0;
    if (m_PriceText) m_PriceText->SetText(GameInstance::GetPriceString(std::max(price, 0.f), true, true, false, "F2"));
    if (m_PriceZeroWarningIndicator) m_PriceZeroWarningIndicator->SetActive(m_IsPriceZero);
}

void UI_PriceTag::SetBrightness(float brightness) {
    // Brightness 1 makes the overlay clear, 0.5 gives an alpha of 0.4875 and 0 gives 0.975.
    if (m_BrightnessImage) m_BrightnessImage->SetAlpha((1 - brightness) * kDarkestOverlay);
}

void UI_PriceTag::WhenEnabled() {
    CEventManager::AddListener(this, &UI_PriceTag::OnItemPriceChanged);
    CEventManager::AddListener(this, &UI_PriceTag::OnCardPriceChanged);
}

void UI_PriceTag::WhenDisabled() {
    CEventManager::RemoveListener(this, &UI_PriceTag::OnItemPriceChanged);
    CEventManager::RemoveListener(this, &UI_PriceTag::OnCardPriceChanged);
}

void UI_PriceTag::OnItemPriceChanged(const CEventPlayer_ItemPriceChanged& evt) {
    if (evt.m_ItemType == m_ItemType) SetPriceText(evt.m_Price);
}

void UI_PriceTag::OnCardPriceChanged(const CEventPlayer_CardPriceChanged& evt) {
    // Labels without a real card must stop here, before the optional is read for the comparison.
    if (!m_CardData || m_CardData->monsterType == EMonsterType::None) return;
    if (SharePrice(*m_CardData, evt.m_CardData)) SetPriceText(evt.m_Price);
}
