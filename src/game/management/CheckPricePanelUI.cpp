/*
 * Fills one row from a market listing, for an item or for a card, and remembers which, so that a
 * press can ask the owning screen for the matching graph. Both Init methods first store the
 * identity and then pass the listing to Show, which sets the parts the two kinds share.
 */
#include "game/management/CheckPricePanelUI.h"

#include "engine/ui/Label.h"
#include "game/cards/CardUI.h"
#include "game/frame/GameInstance.h"
#include "game/frame/SoundManager.h"
#include "game/management/ArtImage.h"
#include "game/management/CheckPriceScreen.h"

void CheckPricePanelUI::InitItem(CheckPriceScreen* checkPriceScreen, EItemType itemType) {
    m_CheckPriceScreen = checkPriceScreen;
    // Rows are reused between tabs, so this is set each time, and before Show, which picks the
    // picture by it. The screen too must be set by then, as Show takes the colours from it.
    m_IsCard = false;
    m_ItemType = itemType;
    const MarketListing listing = MarketListing::OfItem(itemType);
    Show(listing);
    m_ItemImage->Show(*listing.icon);
}

void CheckPricePanelUI::InitCard(CheckPriceScreen* checkPriceScreen, int cardIndex, ECardExpansionType expansionType,
                                 bool isDestiny) {
    m_CheckPriceScreen = checkPriceScreen;
    m_IsCard = true;
    m_CardIndex = cardIndex;
    m_CardExpansionType = expansionType;
    m_IsDestiny = isDestiny;
    const MarketListing listing = MarketListing::OfCard(cardIndex, expansionType, isDestiny);
    Show(listing);
    m_CardUI->SetCardUI(listing.card);
}

void CheckPricePanelUI::Show(const MarketListing& listing) {
    m_ItemImage->SetActive(!m_IsCard);
    if (m_CardUI) m_CardUI->GetNode().SetActive(m_IsCard);
    m_NameText->SetText(listing.name);
    m_TotalPriceText->SetText(GameInstance::GetPriceString(listing.price));

    const float change = listing.ChangeSinceYesterday();
    const int trend = MarketListing::Trend(change);
    m_UpArrow->SetActive(trend > 0);
    m_DownArrow->SetActive(trend < 0);
    m_NoChangeArrow->SetActive(trend == 0);
    // A change that Trend counts as none is printed as zero, so the figure agrees with the flat
    // arrow. Zero and rises get a plus sign here.
    m_PriceChangeText->SetText((trend < 0 ? "" : "+") + GameInstance::GetPriceString(trend == 0 ? 0 : change));
    m_PriceChangeText->SetColor(m_CheckPriceScreen->m_Colors.Of(trend));
}

void CheckPricePanelUI::OnPressButton() {
    SoundManager::GenericConfirm();
    if (m_IsCard) return m_CheckPriceScreen->OnPressOpenCardPriceGraph(m_CardIndex, m_CardExpansionType, m_IsDestiny);
    m_CheckPriceScreen->OnPressOpenItemPriceGraph(m_ItemType);
}
