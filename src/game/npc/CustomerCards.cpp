/*
 * Lets a customer look for a single card, walk to it and put it in the bag. AttemptFindCardShelf
 * picks the shelf, the compartment and the standing point; ArriveAtCardShelf checks them on
 * arrival, and TakeCardFromShelf checks again once StepTaking has waited. Shelf and compartment
 * are kept in members between these steps, so each step tests them anew.
 */
#include "engine/core/Log.h"
#include "game/cards/CardShelf.h"
#include "game/cards/InteractableCard3d.h"
#include "game/cards/InteractableCardCompartment.h"
#include "game/npc/Customer.h"
#include "game/npc/CustomerManager.h"
#include "game/npc/Dice.h"
#include "game/persistence/CPlayerData.h"
#include "game/shop/ShelfManager.h"

using enum ECustomerState;

void Customer::AttemptFindCardShelf() {
    m_CurrentCardShelf = ShelfManager::GetCardShelfToBuyCard();
    m_CurrentCardCompartment = m_CurrentCardShelf ? m_CurrentCardShelf->GetCustomerTargetCardCompartment() : nullptr;
    Node* standPoint = m_CurrentCardCompartment ? m_CurrentCardCompartment->m_CustomerStandLoc.Get() : nullptr;
    standPoint ? SetOff(WalkToCardShelf, standPoint) : OnNothingFound("card shelf");
}

// The failure must be counted before DetermineShopAction, which may search again at once and end
// up back here; the count is what lets Pursue stop.
void Customer::OnNothingFound(std::string_view what) {
    Log::Info("{} unable to find {}", GetNode().Name(), what);
    WalkTo(CustomerManager::GetRandomShopLocationPoint());
    m_UnableToFindQueue = true;
    ++m_FailFindItemAttemptCount;
    DetermineShopAction();
}

// Callers must have tested m_CurrentCardShelf first, as both do.
bool Customer::CanTakeFromCardShelf() const {
    return m_CurrentCardCompartment && !m_CurrentCardCompartment->m_StoredCardList.empty() &&
           m_CurrentCardShelf->IsValidObject();
}

void Customer::ArriveAtCardShelf() {
    if (!m_CurrentCardShelf || !m_CurrentCardCompartment) return OnTargetGone(&Customer::AttemptFindCardShelf);
    Face(m_CurrentCardCompartment->GetNode().Position());
    if (CanTakeFromCardShelf()) return SetState(TakingItemFromCardShelf);
    CustomerConfused();
    FailAndIdle();
}

void Customer::TakeCardFromShelf() {
    if (!m_CurrentCardShelf) {
        m_HasTookCardFromShelf = false;
        return SetState(Idle);
    }
    // The compartment may have been emptied during the wait.
    if (!CanTakeFromCardShelf()) {
        CustomerConfused();
        m_HasTookItemFromShelf = m_HasTookCardFromShelf = false;
        return FailAndIdle();
    }

    // Unlike goods, a single card is left on the shelf when its price is wrong.
    InteractableCard3d& card = *m_CurrentCardCompartment->m_StoredCardList.front();
    const CardData cardData = m_CurrentCardCompartment->GetShownCard().value();
    const float price = CPlayerData::GetCardPrice(cardData);
    const int chance = CustomerManager::GetCustomerBuyItemChance(price, CPlayerData::GetCardMarketPrice(cardData));
    const bool isWanted = RollPercent(chance);
    // With 100 to spend and 80 already in the bag, a card at 20 is affordable and one at 20.5 is
    // not.
    const bool isAffordable = m_MaxMoney >= price + m_CurrentCostTotal;
    // A refused price wears down patience; a lack of money does not.
    if (!isWanted) ++m_FailFindItemAttemptCount;

    BuyCardSpeechPopup(chance, price, isAffordable);
    if (price > 0 && isWanted && isAffordable && card.IsDisplayedOnShelf()) BagCard(card, price);
    RestartFinishDecision();
}

void Customer::BagCard(InteractableCard3d& card, float price) {
    ShowBag(true);
    SetAnimTrigger("GrabItem");
    m_CurrentCardCompartment->RemoveCardFromShelf(m_ShoppingBagTransform, m_ShoppingBagTransform);
    card.SetHideItemAfterFinishLerp();
    // Checkout and BookVisit read the price from the card, so it is fixed at the moment of taking.
    card.m_CurrentPrice = price;
    m_CardInBagList.push_back(card);
    m_CurrentCostTotal += price;
}
