#pragma once

#include "engine/scene/Node.h"
#include "game/persistence/CardData.h"

class Animator;
class Card3dUIGroup;

/// One page of the album: two facing leaves with twelve pockets between them.
class BinderPageGrp : public Component {
public:
    void SetVisibility(bool isVisible) { m_Joint->SetActive(isVisible); }
    /// The pocket is empty without a copy to show: when sorting by spares, without a spare.
    void SetSingleCard(int cardIndex, const CardData& cardData, int cardCount, ECollectionSortingType sortingType);
    /// Fills the page in the order of the save, from the first variant of that monster, counted from 1.
    void SetCard(int index, ECardExpansionType cardExpansionType, bool isDimensionCard);

    Ref<Animator> m_Anim;
    /// Holds both leaves.
    Ref<Node> m_Joint;
    std::vector<Ref<Card3dUIGroup>> m_CardList;
};
