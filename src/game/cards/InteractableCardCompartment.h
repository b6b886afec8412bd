#pragma once

#include "engine/scene/Node.h"
#include "game/persistence/CardData.h"

#include <optional>
#include <span>
#include <vector>

class CardShelf;
class InteractableCard3d;
class InteractableCardPriceTag;

/// One display slot of a card shelf. Its tags show exactly while it holds a card that is for sale.
class InteractableCardCompartment : public Component {
public:
    Ref<Node> m_HighlightGameObj;
    Ref<Node> m_CustomerStandLoc;
    Ref<Node> m_StoredItemListGrp;
    Ref<Node> m_PutCardLocation;
    std::vector<Ref<InteractableCardPriceTag>> m_InteractablePriceTagList;

    bool m_ItemNotForSale = false;
    /// At most one.
    std::vector<Ref<InteractableCard3d>> m_StoredCardList;

    void InitCardShelf(CardShelf* cardShelf);
    bool HasCard() const { return !m_StoredCardList.empty(); }
    std::optional<CardData> GetShownCard() const;

    /// Puts the hand's front card here.
    void OnMouseButtonUp();
    /// Takes the card into the hand.
    void OnRightMouseButtonUp();
    void SetCardOnShelf(InteractableCard3d* card);
    /// Without a target the card stays where it is, for the caller to move.
    void RemoveCardFromShelf(Node* targetPos, Node* targetParent);

    void SetPriceTagCardData(const std::optional<CardData>& cardData);
    void SetPriceTagItemPriceText(const CardData& cardData);
    void SetPriceTagVisibility(bool isVisible);
    void RefreshPriceTagItemPriceText();

    void SetCardVisibility(bool isVisible);
    void DisableAllCard();
    void HighlightObject(bool isActive);

private:
    /// None on a shelf that is only for show.
    std::span<const Ref<InteractableCardPriceTag>> TagsInUse() const;

    Ref<CardShelf> m_CardShelf;
};
