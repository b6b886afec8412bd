/*
 * Turns a customer into a save record and back again. Saving reduces the current state to one that
 * makes sense without a shelf, queue or seat, and copies the bag as types and prices. Loading
 * expects a customer that CustomerManager has just admitted, and overwrites what activation set.
 * The bag has to be rebuilt before its visibility is decided and before the customer is sent to
 * pay.
 */
#include "game/cards/InteractableCard3d.h"
#include "game/npc/Customer.h"
#include "game/npc/CustomerManager.h"
#include "game/persistence/SaveRecords.h"
#include "game/shop/Item.h"
#include "game/shop/ItemSpawnManager.h"

using enum ECustomerState;

namespace {

// A record holds no shelf, queue spot or seat, so only intents outlast a save.
ECustomerState StateToSave(ECustomerState state) {
    switch (state) {
        case WantToBuyItem:
        case WantToBuyCard:
        case WantToPlayGame:
        case WantToPay:
        case PlayingAtTable:
        case ExitingShop: return state;
        // Someone saved in the queue returns wanting to pay and has to find a place again.
        case QueuingToPay:
        case ReadyToPay: return WantToPay;
        default: return Idle;
    }
}

}  // namespace

CustomerSaveData Customer::GetCustomerSaveData() const {
    CustomerSaveData data;
    data.currentState = StateToSave(m_CurrentState);
    data.hasPlayedGame = m_HasPlayedGame;
    data.hasCheckedOut = m_HasCheckedOut;
    data.hasTookItemFromShelf = m_HasTookItemFromShelf;
    data.hasTookCardFromShelf = m_HasTookCardFromShelf;
    data.isInsideShop = m_IsInsideShop;
    data.isSmelly = m_IsSmelly;
    data.hasUpdatedCustomerCount = m_HasUpdatedCustomerCount;
    data.smellyMeter = m_SmellyMeter;
    data.currentCostTotal = m_CurrentCostTotal;
    data.maxMoney = m_MaxMoney;
    data.totalScannedItemCost = m_TotalScannedItemCost;
    data.currentPlayTableFee = m_CurrentPlayTableFee;
    data.pos.SetData(GetNode().Position());
    data.rot.SetData(GetNode().Rotation());
    // After checkout the goods are paid for, so the record carries no contents, and loading shows
    // a bag without any.
    if (m_HasCheckedOut) return data;

    for (const Item* item : m_ItemInBagList) {
        if (!item) continue;
        // Type and price go into parallel lists, so they must be pushed together. RestoreBag pairs
        // them by index.
        data.itemInBagList.push_back(item->m_ItemType);
        data.itemInBagPriceList.push_back(item->m_CurrentPrice);
    }
    for (const InteractableCard3d* card : m_CardInBagList) {
        if (!card) continue;
        data.cardInBagList.push_back(card->GetCardData());
        data.cardInBagPriceList.push_back(card->m_CurrentPrice);
    }
    return data;
}

// The scanned total and the take flags stay as activation left them: the whole bag is scanned again, and no take is
// under way.
void Customer::LoadCustomerSaveData(const CustomerSaveData& data) {
    m_Timer = 0;
    m_HasCheckedOut = data.hasCheckedOut;
    m_HasPlayedGame = data.hasPlayedGame;
    m_IsInsideShop = data.isInsideShop;
    m_CurrentCostTotal = data.currentCostTotal;
    m_MaxMoney = data.maxMoney;
    m_CurrentPlayTableFee = data.currentPlayTableFee;
    // Normalised so that PlaceAt gets a unit rotation even if the stored values have drifted.
    PlaceAt(data.pos.Data(), glm::normalize(data.rot.Data()));

    // Someone who found the exit blocked was counted out then, and will not be again.
    m_HasUpdatedCustomerCount = data.hasUpdatedCustomerCount;
    // Admit has just added one for this customer, and this takes it off again.
    if (m_HasUpdatedCustomerCount) CustomerManager::Instance()->UpdateCustomerCount(-1);

    data.isSmelly ? SetSmelly() : StopSmelling();
    // Set after the smell is switched on or off, so the saved meter has the last word.
    m_SmellyMeter = data.smellyMeter;

    if (!m_HasCheckedOut) RestoreBag(data);
    ShowBag(m_HasCheckedOut || HasGoodsOrCards());
    // Comes last because paying depends on the restored bag and totals. Any other saved state is
    // not applied here, and the customer carries on from the one activation gave.
    if (data.currentState == WantToPay) PayOrLeave();
}

// Leaves m_CurrentCostTotal alone, since the total loaded from the record already includes these
// goods.
void Customer::RestoreBag(const CustomerSaveData& data) {
    // Stops at the shorter list, so three items with two prices restore two items.
    for (size_t i = 0; i < std::min(data.itemInBagList.size(), data.itemInBagPriceList.size()); ++i) {
        Item* item = ItemSpawnManager::GetItem(m_ShoppingBagTransform, data.itemInBagList[i]);
        // The price from when the item was taken, which may differ from the shop's price today.
        item->m_CurrentPrice = data.itemInBagPriceList[i];
        Stow(item->GetNode());
        m_ItemInBagList.push_back(item);
    }
    for (size_t i = 0; i < std::min(data.cardInBagList.size(), data.cardInBagPriceList.size()); ++i) {
        RestoreCard(data.cardInBagList[i], data.cardInBagPriceList[i]);
    }
}

void Customer::RestoreCard(const CardData& cardData, float price) {
    InteractableCard3d& card = InteractableCard3d::Create(cardData, *m_ShoppingBagTransform);
    card.m_CurrentPrice = price;
    Stow(card.GetNode());
    m_CardInBagList.push_back(card);
}
