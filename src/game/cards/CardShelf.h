#pragma once

#include "game/persistence/CardData.h"
#include "game/player/InteractableObject.h"

#include <optional>
#include <vector>

class InteractableCardCompartment;

/// Furniture that displays single cards, one in each slot.
class CardShelf : public InteractableObject {
public:
    bool m_ItemNotForSale = false;
    /// Each child of these carries one slot.
    std::vector<Ref<Node>> m_CardShelfCompartmentGrpList;
    std::vector<Ref<InteractableCardCompartment>> m_CardCompartmentList;
    int m_Index = 0;

    void Init() override;
    void OnStartMoveObject() override;
    void OnPlacedMovedObject() override;
    void BoxUpObject(bool holdBox) override;
    /// The cards on it are lost with it.
    void OnDestroyed() override;
    void DeHighlightObjects() override;

    bool HasCardOnShelf() const;
    /// One that holds a card, or else any.
    InteractableCardCompartment* GetCustomerTargetCardCompartment() const;
    InteractableCardCompartment* GetCardCompartment(int index) const;
    const std::vector<Ref<InteractableCardCompartment>>& GetCardCompartmentList() const {
        return m_CardCompartmentList;
    }
    void LoadCardCompartment(const std::vector<std::optional<CardData>>& cardDataList);
    void SetIndex(int index) { m_Index = index; }
    int GetIndex() const { return m_Index; }

protected:
    void WhenCreated() override;
    void LateUpdate() override;

private:
    void SetCardVisibility(bool isVisible);
};
