/*
 * Works out in each frame what the current tutorial task should point at, and keeps the arrow and
 * the laptop's marker in step with it. WhatToPointAt turns the task index and the player's state
 * into a Pointing, which Update applies. m_Target remembers the last thing pointed at, so the
 * arrow is hidden and raised again only when the target changes.
 */
#include "game/tutorial/TaskPointer.h"

#include "game/cards/CardShelf.h"
#include "game/management/RestockManager.h"
#include "game/persistence/CPlayerData.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/InteractablePackagingBox_Item.h"
#include "game/shop/InteractablePackagingBox_Shelf.h"
#include "game/shop/InteractablePriceTag.h"
#include "game/shop/Shelf.h"
#include "game/shop/ShelfCompartment.h"
#include "game/shop/ShelfManager.h"
#include "game/tutorial/IndicatorManager.h"
#include "game/tutorial/PackSource.h"
#include "game/tutorial/TutorialTask.h"

namespace {

struct Pointing {
    Node* target = nullptr;
    float height = 0;
    float scale = 1;
    bool isAtLaptop = false;
};

template <class T>
Node* FirstOf(const std::vector<Ref<T>>& things) {
    return things.empty() || !things.front() ? nullptr : &things.front()->GetNode();
}

Node* LabelOfStockedGoods() {
    for (const Shelf* shelf : ShelfManager::GetShelfList()) {
        for (const ShelfCompartment* compartment : shelf->GetItemCompartmentList()) {
            // The first compartment with anything in it decides; empty ones are passed over.
            if (compartment->GetItemCount() > 0) return FirstOf(compartment->m_InteractablePriceTagList);
        }
    }
    return nullptr;
}

// Packs on a shelf have the shelf's own marker, and packs in the hands need none.
Pointing WayToPacks(bool hasFreeHands) {
    const PackSource source = PackSource::Find();
    // While the hands are busy, a box gets no arrow, and the laptop's marker stays off too, since
    // there are packs already and nothing needs ordering.
    if (source.place == PackSource::Place::Box) return {hasFreeHands ? source.holder : nullptr, 0.4f};
    return {.isAtLaptop = source.place == PackSource::Place::Nowhere};
}

Pointing WhatToPointAt(const InteractionPlayerController& player) {
    const bool hasFreeHands = player.m_CurrentGameState == EGameState::DefaultState;
    using enum ETutorialTask;
    switch (ETutorialTask(CPlayerData::m_TutorialIndex)) {
        case PickUpBox:
        case StockShelf: return {hasFreeHands ? FirstOf(RestockManager::GetItemPackagingBoxList()) : nullptr, 0.4f};
        case SetPrice: return {hasFreeHands ? LabelOfStockedGoods() : nullptr, 0.04f, 0.4f};
        case OpenPack: return WayToPacks(hasFreeHands);
        case BuyPlayTable:
        case BuyCardShelf: return {hasFreeHands ? FirstOf(RestockManager::GetShelfPackagingBoxList()) : nullptr, 0.9f};
        case ShowCard:
            // Unlike the other tasks with an arrow, this one needs the card-holding mode rather
            // than free hands.
            return {player.m_IsHoldCardMode ? FirstOf(ShelfManager::Instance()->m_CardShelfList) : nullptr, 1.1f};
        default: return {};
    }
}

}  // namespace

void TaskPointer::Update() {
    const auto* player = InteractionPlayerController::Find();
    const Pointing pointing = player && !player->IsInUIMode() ? WhatToPointAt(*player) : Pointing{};
    // Set before the early return, since it can change while the target does not: when the last
    // packs leave a shelf, the target is null before and after, but the marker must come on.
    if (m_LaptopMarker) m_LaptopMarker->SetActive(pointing.isAtLaptop);
    if (m_Target == pointing.target) return;
    m_Target = pointing.target;
    IndicatorManager::HideAllIndicator();
    if (m_Target) IndicatorManager::ShowArrowIndicator(*m_Target, pointing.height, pointing.scale);
}
