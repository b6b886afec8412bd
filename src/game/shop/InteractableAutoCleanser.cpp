/*
 * Keeps a stock of deodorant cans and uses them up by spraying customers, either at fixed
 * intervals or when a smelly one is in range. Update leads to Spray, which draws on the emptiest
 * can. When no content is left, m_IsNeedRefill stops the spraying until AddItem brings a can that
 * has some. Empty cans are thrown out through RemoveItem, which seats the remaining ones anew from
 * the first slot on.
 */
#include "game/shop/InteractableAutoCleanser.h"

#include "engine/core/Lists.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Time.h"
#include "game/frame/SoundManager.h"
#include "game/management/NotEnoughResourceTextPopup.h"
#include "game/npc/Customer.h"
#include "game/npc/CustomerManager.h"
#include "game/persistence/SaveRecords.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/AutoCleanserStatusUI.h"
#include "game/shop/InteractablePackagingBox_Item.h"
#include "game/shop/Item.h"
#include "game/shop/ItemSpawnManager.h"
#include "game/shop/ShelfCompartment.h"
#include "game/shop/ShelfManager.h"

namespace {

using Refusal = ENotEnoughResourceText;

bool HasContent(const Item* can) { return can->GetContentFill() > 0; }

}  // namespace

void InteractableAutoCleanser::WhenCreated() {
    InteractableObject::WhenCreated();
    ShelfManager::InitAutoCleanser(this);
}

void InteractableAutoCleanser::OnDestroyed() {
    // The cans belong to the pool, and would be destroyed along with their slots.
    for (Item* can : std::exchange(m_StoredItemList, {})) can->DisableItem();
    ShelfManager::RemoveAutoCleanser(this);
    InteractableObject::OnDestroyed();
}

void InteractableAutoCleanser::LoadData(const AutoCleanserSaveData& saveData) {
    m_IsTurnedOn = saveData.isTurnedOn;
    // Starts out as empty. AddItem clears the flag at the first can with content, so a save
    // without one still asks for a refill.
    AskForRefill();
    // The smallest number wins: an amount of 5 with 4 fill values and 3 free slots loads 3 cans.
    const int count = std::min({saveData.itemAmount, Count(saveData.contentFillList), GetCurrentSlotAvailable()});
    for (int i = 0; i < count; ++i) {
        Item* can = ItemSpawnManager::GetItem(GetEmptySlotTransform(), EItemType::Deodorant);
        can->SetContentFill(std::min(saveData.contentFillList[i], 1.0f));
        AddItem(can, true);
    }
    DiscardEmptyCans();
    // AddItem sends a can gliding to its slot; after loading, the cans should stand there at once.
    SeatCans();
}

// The player's attention.

void InteractableAutoCleanser::OnMouseButtonUp() {
    m_IsTurnedOn = !m_IsTurnedOn;
    // After being turned on again, the cleanser has to wait a full cooldown, so switching it off
    // and on can't hasten a spray.
    if (!m_IsTurnedOn) RestartCooldown();
    if (m_IsTurnedOn && m_IsNeedRefill) NotEnoughResourceTextPopup::ShowText(Refusal::AutoCleanserRefill);
    SoundManager::PlayAudio("SFX_ButtonLightTap", 0.6f, 0.5f);
    InteractionPlayerController::AddToolTip(m_IsTurnedOn ? EGameAction::TurnOff : EGameAction::TurnOn);
    InteractionPlayerController::RemoveToolTip(m_IsTurnedOn ? EGameAction::TurnOn : EGameAction::TurnOff);
}

void InteractableAutoCleanser::OnRaycasted() {
    InteractableObject::OnRaycasted();
    AutoCleanserStatusUI::SetTargetCleanser(this, m_UIPosYOffset);
}

void InteractableAutoCleanser::OnRaycastEnded() {
    InteractableObject::OnRaycastEnded();
    AutoCleanserStatusUI::SetTargetCleanser(nullptr, m_UIPosYOffset);
}

void InteractableAutoCleanser::OnStartMoveObject() {
    InteractableObject::OnStartMoveObject();
    AutoCleanserStatusUI::SetTargetCleanser(this, m_UIPosYOffset);
}

void InteractableAutoCleanser::OnPlacedMovedObject() {
    InteractableObject::OnPlacedMovedObject();
    AutoCleanserStatusUI::SetTargetCleanser(nullptr, m_UIPosYOffset);
}

void InteractableAutoCleanser::ShowCanCount() const {
    AutoCleanserStatusUI* panel = AutoCleanserStatusUI::Find();
    // The panel shows one cleanser at a time, and another one's count must not overwrite it.
    if (panel && panel->m_CurrentAutoCleanser == this) panel->UpdateItemSlotAmountFilled(GetItemCount());
}

// Spraying.

void InteractableAutoCleanser::Update() {
    InteractableObject::Update();
    if (m_IsBoxedUp || !m_IsTurnedOn || m_IsNeedRefill) return;
    m_DispenseMethod == EDispenseMethod::EveryCooldown ? SprayWhenDue() : SprayWhenSmelly();
}

void InteractableAutoCleanser::SprayWhenDue() {
    m_Timer += Time::Delta();
    // A cooldown of zero or less turns timed spraying off, where the second test alone would spray
    // every frame.
    if (m_CooldownTime <= 0 || m_Timer < m_CooldownTime) return;
    m_Timer = 0;
    Spray();
}

void InteractableAutoCleanser::SprayWhenSmelly() {
    // Smell is not looked for during the cooldown, so the next spray comes at the earliest in the
    // frame after it ends.
    if (m_IsSprayOnCooldown) {
        m_Timer = std::min(m_Timer + Time::Delta(), m_CooldownTime);
        m_IsSprayOnCooldown = m_Timer < m_CooldownTime;
    } else if (IsSmellInRange()) {
        RestartCooldown();
        Spray();
    }
}

bool InteractableAutoCleanser::IsSmellInRange() const {
    return std::ranges::any_of(CustomerManager::Instance()->m_SmellyCustomerList, [this](const Customer* customer) {
        const float distance = Distance(customer->GetNode().Position(), GetNode().Position());
        // A smelly customer outside the shop does not set off a spray, however near. A distance
        // equal to the range still counts.
        return customer->m_IsInsideShop && distance <= m_CleanserRange;
    });
}

void InteractableAutoCleanser::Spray() {
    if (m_IsNeedRefill) return;
    if (!HasEnoughSprayMeter(true)) {
        Log::Info("Ran out of spray content, need refill");
        return AskForRefill();
    }
    m_DeodorantSprayVFX->Play();
    // All customers are told, not just the smelly ones that SprayWhenSmelly looks for.
    for (Customer* customer : CustomerManager::Instance()->m_CustomerList) {
        customer->DeodorantSprayCheck(GetNode().Position(), m_CleanserRange, m_Potency);
    }
}

// True if some content is left, however little. With depleteItemContent it also uses up one
// spray's worth.
bool InteractableAutoCleanser::HasEnoughSprayMeter(bool depleteItemContent) {
    DiscardEmptyCans();
    if (m_StoredItemList.empty()) return false;
    if (!depleteItemContent) return true;
    // Finishing the emptiest can first keeps the others full: of 1, 0.3 and 0.8, the one with 0.3
    // is used.
    Item* emptiest = std::ranges::min(m_StoredItemList, {}, [](const Item* can) { return can->GetContentFill(); });
    emptiest->DepleteContent(m_ItemContentDepleteAmountPerSpray);
    DiscardEmptyCans();
    // Still true if that emptied the last can: its content went into this spray, and RemoveItem
    // has already asked for the refill.
    return true;
}

void InteractableAutoCleanser::RestartCooldown() {
    m_IsSprayOnCooldown = true;
    m_Timer = 0;
}

void InteractableAutoCleanser::AskForRefill() {
    m_IsNeedRefill = true;
    // Makes the cleanser wait a full cooldown after the refill, instead of going on from an old
    // timer.
    RestartCooldown();
}

// The cans.

void InteractableAutoCleanser::DispenseItemFromBox(InteractablePackagingBox_Item* itemBox, bool isPlayer) {
    if (!itemBox) return;
    const auto refuse = [isPlayer](Refusal reason) {
        if (isPlayer) NotEnoughResourceTextPopup::ShowText(reason);
    };
    ShelfCompartment& contents = *itemBox->m_ItemCompartment;
    if (contents.GetItemType() != EItemType::Deodorant) return refuse(Refusal::AutoCleanserOnlyAllowCleanser);
    if (contents.GetItemCount() <= 0) return refuse(Refusal::BoxNoItem);
    if (!HasEnoughSlot()) return refuse(Refusal::AutoCleanserNoSlot);

    AddItem(contents.TakeItemToHand(false), true);
    if (isPlayer) SoundManager::GenericPop();
}

void InteractableAutoCleanser::AddItem(Item* item, bool addToFront) {
    Node* slot = GetEmptySlotTransform();
    item->LerpToTransform(slot, slot);
    m_StoredItemList.insert(addToFront ? m_StoredItemList.begin() : m_StoredItemList.end(), item);
    // An empty can takes up a slot but does not end the wait for a refill.
    if (HasContent(item)) m_IsNeedRefill = false;
    ShowCanCount();
    // Only spraying throws out empty cans, so a cleanser that is full of them would be blocked for good.
    if (m_IsNeedRefill && !HasEnoughSlot()) DiscardEmptyCans();
}

// May remove more than the given can: HasEnoughSprayMeter throws out the next empty one, which
// leads back here. Callers must not keep an iterator or index into the list across this call.
void InteractableAutoCleanser::RemoveItem(Item* item) {
    RemoveFirst(m_StoredItemList, item);
    if (!HasEnoughSprayMeter(false)) AskForRefill();
    ShowCanCount();
    SeatCans();
}

void InteractableAutoCleanser::DiscardEmptyCans() {
    const auto empty = std::ranges::find_if_not(m_StoredItemList, HasContent);
    if (empty == m_StoredItemList.end()) return;
    // Copied out because RemoveItem changes the list and makes the iterator invalid.
    Item* can = *empty;
    can->DisableItem();
    // This comes back here for the next one.
    RemoveItem(can);
}

// Closes the gaps in the row: when the first of three cans goes, the other two move to slots 0 and
// 1. There must be a position for each can.
void InteractableAutoCleanser::SeatCans() {
    for (int i = 0; i < GetItemCount(); ++i) {
        // A can still gliding to its old slot would otherwise move on after being seated.
        m_StoredItemList[i]->StopMoving();
        Node& can = m_StoredItemList[i]->GetNode();
        can.SetParent(m_PosList[i]);
        can.MatchPose(*m_PosList[i]);
        can.SetLocalScale(1);
    }
}

// The can is off the list when the caller gets it, and null means there was none. Taking the last
// one with content makes the cleanser ask for a refill.
Item* InteractableAutoCleanser::TakeItemToHand(bool getLastItem) {
    Item* can = getLastItem ? GetLastItem() : GetFirstItem();
    if (can) RemoveItem(can);
    return can;
}

Item* InteractableAutoCleanser::GetFirstItem() const {
    return m_StoredItemList.empty() ? nullptr : m_StoredItemList.front().Get();
}

Item* InteractableAutoCleanser::GetLastItem() const {
    return m_StoredItemList.empty() ? nullptr : m_StoredItemList.back().Get();
}
