/*
 * Takes a customer from choosing a shelf to deciding whether to pay. AttemptFindShelf sets the
 * shelf and compartment that the later steps rely on, and since either may be gone or sold out by
 * then, those steps check again. A take moves items into the bag and adds to the running cost. It
 * then starts a short delay, after which the customer either shops on or goes to pay.
 */
#include "engine/core/Log.h"
#include "game/npc/Customer.h"
#include "game/npc/CustomerManager.h"
#include "game/npc/Dice.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"
#include "game/shop/Item.h"
#include "game/shop/Shelf.h"
#include "game/shop/ShelfCompartment.h"
#include "game/shop/ShelfManager.h"

#include <algorithm>

using enum ECustomerState;

namespace {

constexpr float kFullBagVolume = 50;
constexpr int kMostOnOneLook = 14;
constexpr float kFinishDecisionSeconds = 1.5f;

}  // namespace

void Customer::AttemptFindShelf() {
    m_CurrentShelf = ShelfManager::GetShelfToBuyItem(m_TargetBuyItemList);
    // With no shelf the customer strolls to a random spot. The shelf stays null, so ArriveAtShelf
    // passes this search to OnTargetGone.
    if (!m_CurrentShelf) return SetOff(WalkToShelf, CustomerManager::GetRandomShopLocationPoint());

    m_CurrentItemCompartment = m_CurrentShelf->GetCustomerTargetItemCompartment(m_TargetBuyItemList);
    if (m_CurrentItemCompartment && m_CurrentItemCompartment->m_CustomerStandLoc) {
        return SetOff(WalkToShelf, m_CurrentItemCompartment->m_CustomerStandLoc);
    }
    // The shelf was found but has no usable compartment or place to stand. The flag is about
    // queues by name, yet it is raised for shelves too.
    m_UnableToFindQueue = true;
    m_Timer = 0;
    Log::Info("{} unable to find shelf", GetNode().Name());
}

Customer::Step Customer::StepWalkToShelf() {
    // Only someone still outside turns back at closing time.
    if (!m_IsInsideShop && HasWaited(1)) TurnBackIfClosed();
    return Step::Walk;
}

bool Customer::CanTakeFromShelf() const {
    // Reads m_CurrentShelf without a null check, so callers must test it first, as both do here.
    return m_CurrentItemCompartment && m_CurrentItemCompartment->GetItemCount() > 0 && m_CurrentShelf->IsValidObject();
}

void Customer::ArriveAtShelf() {
    if (!m_CurrentShelf || !m_CurrentItemCompartment) return OnTargetGone(&Customer::AttemptFindShelf);
    Face(m_CurrentItemCompartment->GetNode().Position());

    if (!CanTakeFromShelf()) {
        CustomerConfused();
    } else if (m_CurrentShelf->HasItemTypeOnShelf(m_TargetBuyItemList)) {
        return SetState(TakingItemFromShelf);
    } else if (!ShelfManager::GetShelfToBuyItem(m_TargetBuyItemList, 50, true)) {
        AskForWantedItem();
        CustomerConfused();
    }
    FailAndIdle();
}

void Customer::TakeItemFromShelf() {
    if (!m_CurrentShelf) {
        // No decision routine is started on this path, so the flag it would clear has to be
        // cleared here.
        m_HasTookItemFromShelf = false;
        return SetState(Idle);
    }
    if (!CanTakeFromShelf()) {
        CustomerConfused();
        m_HasTookItemFromShelf = false;
        return FailAndIdle();
    }

    const EItemType itemType = m_CurrentItemCompartment->GetItemType();
    const int onShelf = m_CurrentItemCompartment->GetItemCount();
    // The roll can exceed the stock, hence the limit. The result is the volume taken, so zero
    // means nothing went into the bag.
    if (TakeItems(std::min(onShelf, RollQuantity(itemType, onShelf))) > 0) {
        const auto wanted = std::ranges::find(m_TargetBuyItemList, itemType);
        // Removes a single entry, so a type wanted twice is still wanted once more.
        if (wanted != m_TargetBuyItemList.end()) m_TargetBuyItemList.erase(wanted);
        ShowBag(true);
        SetAnimTrigger("GrabItem");
    } else {
        ++m_FailFindItemAttemptCount;
    }
    RestartFinishDecision();
}

int Customer::RollQuantity(EItemType itemType, int onShelf) const {
    // A customer who already smells never takes any.
    if (itemType == EItemType::Deodorant) return m_IsSmelly ? 0 : Random::Int(0, 4);

    // The last few of something small tempt as much as a full shelf.
    const ItemData& data = InventoryBase::GetItemData(itemType);
    const int smallness = RoundToInt((kFullBagVolume - data.GetItemVolume()) / 10);
    // With 2 left of volume 10, smallness is 4 and appeal 6, so the roll's upper bound is 7. At
    // volume 60 smallness is negative and ignored, and the bound is the minimum of 4.
    const int appeal = onShelf + (onShelf < 4 ? std::max(smallness, 0) : 0);
    const int quantity = Random::Int(0, ClampInt(appeal + 1, 4, kMostOnOneLook));

    if (!data.isNotBoosterPack) return quantity;
    if (quantity >= 2) return quantity / 2;
    // Booster packs are halved, so 7 becomes 3, but a roll of 0 or 1 usually ends as one pack.
    return RollPercent(75) ? 1 : quantity;
}

// The price decides only what is said. The item that crosses a limit stays in the bag.
float Customer::TakeItems(int count) {
    const float volumeBudget = float(Random::Int(1, 60));
    float volume = 0;
    bool hasSpoken = false;
    for (int i = 0; i < count; ++i) {
        Item* item = m_CurrentItemCompartment->GetLastItem();
        if (!item) break;
        const EItemType type = item->m_ItemType;
        const float price = CPlayerData::GetItemPrice(type, true);
        const int chance = CustomerManager::GetCustomerBuyItemChance(price, CPlayerData::GetItemMarketPrice(type));
        // Once a popup has been shown the call is skipped, so one take brings at most one remark.
        hasSpoken = hasSpoken || BuyItemSpeechPopup(chance, price, InventoryBase::GetItemData(type).GetName());

        m_CurrentItemCompartment->RemoveItem(item);
        item->SetMeshVisible(true);
        // Fixes the price on the item, so a later change in the shop does not alter what is in the
        // bag.
        item->m_CurrentPrice = price;
        item->LerpToTransform(m_ShoppingBagTransform, m_ShoppingBagTransform);
        item->SetHideItemAfterFinishLerp();
        m_ItemInBagList.push_back(item);

        m_CurrentCostTotal += price;
        volume += item->m_ItemVolume;
        // Tested after the item is added. With a budget of 10 and items of volume 4, the third
        // brings 12 and ends the take.
        if (volume >= volumeBudget || m_CurrentCostTotal >= m_MaxMoney) break;
    }
    return volume;
}

float Customer::GetBagVolume() const {
    float volume = 0;
    for (const Ref<Item>& item : m_ItemInBagList) volume += item->m_ItemVolume;
    return volume;
}

void Customer::RestartFinishDecision() {
    // Stopping the old routine leaves one decision pending, timed from the latest take.
    m_DecideFinishShopping.Stop();
    m_DecideFinishShopping = StartRoutine(DecideIfFinishShopping());
}

Routine Customer::DecideIfFinishShopping() {
    co_await Seconds(kFinishDecisionSeconds);
    m_HasTookItemFromShelf = m_HasTookCardFromShelf = false;
    // Half the time the customer is done anyway. Otherwise a bag volume of 50 or a cost that has
    // reached the money limit ends the shopping.
    const bool wantsMore = RollPercent(50) && GetBagVolume() < kFullBagVolume && m_CurrentCostTotal < m_MaxMoney;
    // Someone with an empty bag has nothing to pay for, so they go on even when they want no more.
    wantsMore || !HasGoodsOrCards() ? DetermineShopAction() : ThinkWantToPay();
}
