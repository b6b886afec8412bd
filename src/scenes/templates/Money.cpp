/*
 * Builds the money at the till: the drawer's slots, the payment in a customer's hand and the
 * materials for each currency. A slot stands for one denomination in every currency, so AddSlot
 * stores a row per currency with its worth and whether it is a coin. FaceValue supplies the
 * amounts both for these rows and for the currency materials, which keeps what is printed in step
 * with what is counted. AddMoneySlots links the slots and the counter to each other.
 */
#include "scenes/templates/Money.h"

#include "art/Money.h"
#include "art/furniture/Checkout.h"
#include "engine/core/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/frame/GameInstance.h"
#include "game/persistence/InventoryBase.h"
#include "game/shop/InteractableCashierCounter.h"
#include "game/shop/InteractableCounterMoneyChange.h"
#include "game/shop/InteractableCustomerCash.h"
#include "scenes/templates/FurnitureFrame.h"

namespace scenes {
namespace {

// Leaves out None, which has no money to show or convert.
std::vector<EMoneyCurrencyType> Currencies() {
    std::vector<EMoneyCurrencyType> currencies = EnumValues<EMoneyCurrencyType>();
    std::erase(currencies, EMoneyCurrencyType::None);
    return currencies;
}

// With a conversion rate of 2, a denomination of 5 would be worth 10.
float FaceValue(int slot, EMoneyCurrencyType currency) {
    return kDenominations[slot] * GameInstance::GetConversionRateOf(currency);
}

// From this slot on, the currency has coins. Yen starts earliest; the currencies outside the list
// already use the last note slot for a coin.
int FirstCoinSlot(EMoneyCurrencyType currency) {
    using enum EMoneyCurrencyType;
    if (currency == Yen) return art::kFirstCoinSlot;
    return currency == USD || currency == CNY || currency == MYR ? art::kNoteSlots : art::kNoteSlots - 1;
}

MeshRenderer& AddMoney(Node& parent, const std::string& name, const art::Model& model) {
    constexpr float kSeenWithin = 4;
    MeshRenderer& renderer = art::Attach(parent.AddChild(name), model);
    renderer.castShadow = false;
    renderer.maxDistance = kSeenWithin;
    return renderer;
}

MeshRenderer& AddPieceModel(Node& parent, const art::Model& model) {
    MeshRenderer& renderer = AddMoney(parent, "Piece", model);
    renderer.GetNode().SetActive(false);
    return renderer;
}

// Without materials the mesh has no surface of its own to draw, so only the outline is left.
Node& AddOutline(Node& parent, const art::Model& model) {
    MeshRenderer& renderer = AddMoney(parent, "Outline", model);
    renderer.materials.clear();
    renderer.outline = 4;
    return renderer.GetNode();
}

InteractableCounterMoneyChange& AddSlot(Node& drawer, int index) {
    Node& node = drawer.AddChild(fmt::format("Slot{:g}", kDenominations[index]), art::DrawerSlotPosition(index));
    auto& slot = node.Add<InteractableCounterMoneyChange>();
    slot.m_Index = index;
    slot.m_CanScanByCounter = true;
    slot.m_GameActionInputDisplayList = {EGameAction::AddChange, EGameAction::RemoveChange};
    for (const EMoneyCurrencyType currency : Currencies()) {
        slot.m_CounterMoneyChangeCurrencyDataList.push_back(
            {currency, index >= FirstCoinSlot(currency), FaceValue(index, currency)});
    }
    const Vec2 size = art::DrawerSlotSize(index);
    AddAimTarget(node, "UI", {size.x, 0.03f, size.y}, {0, 0.015f, 0});
    // AddAimTarget returns nothing, so the collider it has just added is fetched from the node.
    slot.m_BoxCollider = node.Get<BoxCollider>();

    Node& highlight = node.AddChild("Highlight");
    highlight.SetActive(false);
    slot.m_HighlightGameObj = highlight;
    // These are two separate tests and not an either-or: a slot that holds a note in one currency
    // and a coin in another needs both sets of models.
    if (index < art::kNoteSlots) {
        slot.m_MoneyMeshRenderer = AddMoney(node, "Notes", art::NoteStack(index));
        slot.m_MoneyInstanceMeshRenderer = AddPieceModel(node, art::Note(index));
        slot.m_BillMoneyOutline = AddOutline(highlight, art::NoteStack(index));
    }
    if (index >= art::kFirstCoinSlot) {
        slot.m_CoinMoneyMeshRenderer = AddMoney(node, "Coins", art::CoinHeap(index));
        slot.m_CoinMoneyInstanceMeshRenderer = AddPieceModel(node, art::Coin(index));
        slot.m_CoinMoneyOutline = AddOutline(highlight, art::CoinHeap(index));
    }
    return slot;
}

}  // namespace

void RegisterCurrencies() {
    auto& materials = InventoryBase::Texts().m_CurrencyMaterialList;
    materials.resize(Currencies().size());
    // The currency's number is the index into a list as long as Currencies(), so the real
    // currencies must be numbered from 0 without gaps.
    for (const EMoneyCurrencyType currency : Currencies()) {
        materials[int(currency)] = [currency] {
            std::vector<float> values;
            for (int slot = 0; slot < Count(kDenominations); ++slot) values.push_back(FaceValue(slot, currency));
            return art::CurrencyMaterial(values);
        };
    }
}

InteractableCustomerCash& AddCustomerCash(Node& hand) {
    Node& node = hand.AddChild("CustomerCash");
    node.SetActive(false);
    auto& cash = node.Add<InteractableCustomerCash>();
    cash.m_CanScanByCounter = true;
    AddAimTarget(node, "UI", Vec3(0.26f));
    cash.m_CashMeshRender = AddMoney(node, "Cash", art::FanOfNotes());
    // Replaces the limit of 4 that AddMoney has just set.
    cash.m_CashMeshRender->maxDistance = 0;
    cash.m_CashModel = cash.m_CashMeshRender->GetNode();
    cash.m_CashOutlineModel = AddOutline(node, art::FanOfNotes());
    cash.m_CardModel = art::AddModel(node, "Card", art::BankCard());
    cash.m_CardOutlineModel = AddOutline(node, art::BankCard());
    return cash;
}

void AddMoneySlots(InteractableCashierCounter& counter, Node& drawer) {
    // Slots are added in order, so a slot's place in the counter's list equals its m_Index.
    for (int index = 0; index < Count(kDenominations); ++index) {
        InteractableCounterMoneyChange& slot = AddSlot(drawer, index);
        slot.m_CashierCounter = counter;
        counter.m_InteractableCounterMoneyChangeList.push_back(slot);
    }
}

}  // namespace scenes
