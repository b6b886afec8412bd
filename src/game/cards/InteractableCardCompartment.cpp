/*
 * Moves a card between the player's hand and one shelf slot, and keeps the slot's price tags in
 * step with it. Clicks check the hand and the slot first, then go through SetCardOnShelf or
 * RemoveCardFromShelf, which update the card, the stored list and the tags together. Tag updates
 * go through TagsInUse, so a slot that is not for sale skips them without further checks.
 */
#include "game/cards/InteractableCardCompartment.h"

#include "game/cards/Card3dUIGroup.h"
#include "game/cards/CardShelf.h"
#include "game/cards/InteractableCard3d.h"
#include "game/cards/InteractableCardPriceTag.h"
#include "game/management/NotEnoughResourceTextPopup.h"
#include "game/persistence/CPlayerData.h"
#include "game/player/InteractionPlayerController.h"
#include "game/tutorial/TutorialManager.h"

using Player = InteractionPlayerController;

namespace {

constexpr Quat kUnturned{1, 0, 0, 0};

}  // namespace

void InteractableCardCompartment::InitCardShelf(CardShelf* cardShelf) {
    m_CardShelf = cardShelf;
    if (!m_ItemNotForSale) return;
    // Walks the full list, since TagsInUse is empty for just this kind of slot.
    for (InteractableCardPriceTag* tag : m_InteractablePriceTagList) tag->GetNode().SetActive(false);
}

std::optional<CardData> InteractableCardCompartment::GetShownCard() const {
    if (!HasCard()) return std::nullopt;
    return m_StoredCardList.front()->GetCardData();
}

void InteractableCardCompartment::OnMouseButtonUp() {
    InteractableCard3d* card = Player::GetCurrentHoldCard();
    if (!card || card->IsDisplayedOnShelf()) return;
    if (HasCard()) return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::GenericNoSlot);

    SetCardOnShelf(card);
    // The card leaves the hand only once the slot has it; a refused click returns earlier and
    // changes nothing.
    Player::RemoveCurrentCard();
    TutorialManager::AddTaskValue(ETutorialTaskCondition::PutCardOnShelf, 1);
}

void InteractableCardCompartment::OnRightMouseButtonUp() {
    if (!HasCard() || !m_StoredCardList.front()->IsDisplayedOnShelf()) return;
    // Checked before the card is taken off, so a full hand leaves it on display with its tags.
    if (!Player::HasEnoughSlotToHoldCard())
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::HandFull);

    // Fetched first, because the removal empties the list. The null target leaves the movement to
    // the hand.
    InteractableCard3d* card = m_StoredCardList.front();
    RemoveCardFromShelf(nullptr, nullptr);
    Player::AddHoldCard(card);
    Player::Instance()->EnterHoldCardMode();
    // Undoes the step counted when a card was put down: placing one and taking it back gives 1 - 1
    // = 0.
    TutorialManager::AddTaskValue(ETutorialTaskCondition::PutCardOnShelf, -1);
}

// Expects an empty slot, which OnMouseButtonUp checks; nothing here refuses a second card.
void InteractableCardCompartment::SetCardOnShelf(InteractableCard3d* card) {
    card->SetIsDisplayedOnShelf(true);
    card->SetTargetRotation(kUnturned);
    card->LerpToTransform(m_PutCardLocation, m_StoredItemListGrp);
    m_StoredCardList.push_back(card);

    const CardData cardData = card->GetCardData();
    // The tags learn the card first, then its price, and are shown last, so they don't appear with
    // the previous contents.
    SetPriceTagCardData(cardData);
    SetPriceTagItemPriceText(cardData);
    SetPriceTagVisibility(true);
}

void InteractableCardCompartment::RemoveCardFromShelf(Node* targetPos, Node* targetParent) {
    if (!HasCard()) return;
    // Bound before the erase, after which the list no longer leads to the card. An empty slot has
    // returned by now.
    InteractableCard3d& card = *m_StoredCardList.front();
    m_StoredCardList.erase(m_StoredCardList.begin());
    card.SetIsDisplayedOnShelf(false);
    card.SetTargetRotation(kUnturned);
    if (targetPos) card.LerpToTransform(targetPos, targetParent);

    SetPriceTagCardData(std::nullopt);
    SetPriceTagVisibility(false);
}

// The span looks into the member list without copying it, so it must not be kept across a change
// to that list.
std::span<const Ref<InteractableCardPriceTag>> InteractableCardCompartment::TagsInUse() const {
    if (m_ItemNotForSale) return {};
    return m_InteractablePriceTagList;
}

void InteractableCardCompartment::SetPriceTagCardData(const std::optional<CardData>& cardData) {
    for (InteractableCardPriceTag* tag : TagsInUse()) tag->SetCardData(cardData);
}

void InteractableCardCompartment::SetPriceTagItemPriceText(const CardData& cardData) {
    for (InteractableCardPriceTag* tag : TagsInUse()) tag->SetPriceText(CPlayerData::GetCardPrice(cardData));
}

void InteractableCardCompartment::SetPriceTagVisibility(bool isVisible) {
    for (InteractableCardPriceTag* tag : TagsInUse()) tag->SetVisibility(isVisible);
}

void InteractableCardCompartment::RefreshPriceTagItemPriceText() {
    for (InteractableCardPriceTag* tag : TagsInUse()) tag->RefreshPriceText();
}

void InteractableCardCompartment::SetCardVisibility(bool isVisible) {
    for (const InteractableCard3d* card : m_StoredCardList) card->m_Card3dUI->SetVisibility(isVisible);
}

void InteractableCardCompartment::DisableAllCard() {
    // The list is emptied before the first card is destroyed, so the slot already counts as empty
    // during those calls.
    for (InteractableCard3d* card : std::exchange(m_StoredCardList, {})) card->OnDestroyed();
}

void InteractableCardCompartment::HighlightObject(bool isActive) {
    if (m_HighlightGameObj) m_HighlightGameObj->SetActive(isActive);
}
