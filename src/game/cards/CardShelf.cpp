/*
 * Runs a piece of furniture whose slots each show a card, and keeps ShelfManager told of it from
 * creation to destruction. Init gathers the slots from the scene, and the other methods work by
 * walking that list, so until then the shelf acts as if it had none. The price tags' UI hangs in a
 * group of its own, which has to be moved along with the shelf.
 */
#include "game/cards/CardShelf.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "game/cards/InteractableCard3d.h"
#include "game/cards/InteractableCardCompartment.h"
#include "game/cards/InteractableCardPriceTag.h"
#include "game/shop/PriceTagUISpawner.h"
#include "game/shop/ShelfManager.h"
#include "game/tutorial/TutorialManager.h"

void CardShelf::WhenCreated() {
    InteractableObject::WhenCreated();
    ShelfManager::InitCardShelf(this);
}

void CardShelf::Init() {
    // A second pass would add every slot to the list again and spawn a second set of price tag
    // UIs.
    if (m_HasInit) return;
    InteractableObject::Init();
    for (const Node* group : m_CardShelfCompartmentGrpList) {
        for (const Node* child : group->Children())
            m_CardCompartmentList.push_back(child->Get<InteractableCardCompartment>());
    }
    m_Shelf_WorldUIGrp = PriceTagUISpawner::SpawnShelfWorldUIGrp(&GetNode());
    for (InteractableCardCompartment* slot : m_CardCompartmentList) {
        slot->m_ItemNotForSale = m_ItemNotForSale;
        slot->InitCardShelf(this);
        // Slots that sell nothing get no price tag UI.
        if (m_ItemNotForSale) continue;
        for (InteractableCardPriceTag* tag : slot->m_InteractablePriceTagList) {
            tag->SetPriceTagUI(PriceTagUISpawner::SpawnPriceTagCardWorldUIGrp(m_Shelf_WorldUIGrp, &tag->GetNode()));
            tag->SetVisibility(false);
        }
    }
}

void CardShelf::LateUpdate() {
    // The UI group copies the shelf's pose only during a move. Before Init there is no group yet.
    if (m_IsMovingObject && m_Shelf_WorldUIGrp) m_Shelf_WorldUIGrp->MatchPose(GetNode());
}

void CardShelf::OnStartMoveObject() {
    InteractableObject::OnStartMoveObject();
    // Brings back the cards that BoxUpObject hid.
    SetCardVisibility(true);
}

void CardShelf::OnPlacedMovedObject() {
    InteractableObject::OnPlacedMovedObject();
    // Being put into its box, as when it is bought, also ends here.
    if (m_ObjectType == EObjectType::CardShelf && !m_IsBoxedUp)
        TutorialManager::AddTaskValue(ETutorialTaskCondition::BuyCardShelf, 1);
}

void CardShelf::BoxUpObject(bool holdBox) {
    InteractableObject::BoxUpObject(holdBox);
    SetCardVisibility(false);
}

void CardShelf::SetCardVisibility(bool isVisible) {
    for (InteractableCardCompartment* slot : m_CardCompartmentList) slot->SetCardVisibility(isVisible);
}

void CardShelf::OnDestroyed() {
    ShelfManager::RemoveCardShelf(this);
    for (InteractableCardCompartment* slot : m_CardCompartmentList) slot->DisableAllCard();
    InteractableObject::OnDestroyed();
}

void CardShelf::DeHighlightObjects() {
    for (InteractableCardCompartment* slot : m_CardCompartmentList) slot->HighlightObject(false);
}

bool CardShelf::HasCardOnShelf() const {
    return std::ranges::any_of(m_CardCompartmentList, [](auto& slot) { return slot->HasCard(); });
}

InteractableCardCompartment* CardShelf::GetCustomerTargetCardCompartment() const {
    std::vector<Ref<InteractableCardCompartment>> choice = m_CardCompartmentList;
    // Narrowed only if some slot is filled: with cards in slots 1 and 3 the pick is one of those
    // two, while on an empty shelf all slots stay in the draw. Null thus means a shelf without
    // slots.
    if (HasCardOnShelf()) std::erase_if(choice, [](auto& slot) { return !slot->HasCard(); });
    return choice.empty() ? nullptr : Random::Pick(choice).Get();
}

// Throws when the index is out of range.
InteractableCardCompartment* CardShelf::GetCardCompartment(int index) const { return m_CardCompartmentList.at(index); }

void CardShelf::LoadCardCompartment(const std::vector<std::optional<CardData>>& cardDataList) {
    // Entry i belongs to slot i, so the list must keep empty entries to hold the later ones in
    // place. Entries beyond the last slot are ignored.
    for (int i = 0; i < std::min(Count(m_CardCompartmentList), Count(cardDataList)); ++i) {
        if (!cardDataList[i] || !cardDataList[i]->IsValid()) continue;
        InteractableCardCompartment& slot = *m_CardCompartmentList[i];
        slot.SetCardOnShelf(&InteractableCard3d::Create(*cardDataList[i], *slot.m_PutCardLocation));
    }
}
