#pragma once

#include "game/cards/InteractableCardCompartment.h"
#include "game/player/InteractableObject.h"

#include <algorithm>

// PENDING(CardShelf): its compartments, labels and loading.
class CardShelf : public InteractableObject {
public:
    bool m_ItemNotForSale = false;
    std::vector<Ref<InteractableCardCompartment>> m_CardCompartmentList;
    int m_Index = 0;

    bool HasCardOnShelf() const {
        return std::ranges::any_of(m_CardCompartmentList, [](auto& slot) { return !slot->m_StoredCardList.empty(); });
    }
    InteractableCardCompartment* GetCustomerTargetCardCompartment() const { return nullptr; }
    void LoadCardCompartment(const std::vector<std::optional<CardData>>& /*cardDataList*/) {}
    void OnDestroyed() override;

protected:
    void WhenCreated() override;
};
