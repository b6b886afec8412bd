/*
 * Fills the pockets of one album page, one at a time or as a run of cards in save order. `SetCard`
 * works out the card and count for each pocket and hands them to `SetSingleCard`, which hides a
 * pocket without enough copies. A hidden pocket keeps its old card and text until it is filled
 * again.
 */
#include "game/cards/BinderPageGrp.h"

#include "game/cards/AlbumIndex.h"
#include "game/cards/Card3dUIGroup.h"
#include "game/cards/CardUI.h"
#include "game/persistence/CPlayerData.h"

void BinderPageGrp::SetSingleCard(int cardIndex, const CardData& cardData, int cardCount,
                                  ECollectionSortingType sortingType) {
    const bool showsSpares = sortingType == ECollectionSortingType::DuplicatePrice;
    // When sorting by spares, three copies show as 2 spares and a single copy leaves the pocket
    // empty.
    const bool isFilled = cardCount > (showsSpares ? 1 : 0);
    Card3dUIGroup& pocket = *m_CardList.at(cardIndex);
    if (isFilled) {
        pocket.m_CardUI->SetCardUI(cardData);
        pocket.SetCardCountText(showsSpares ? cardCount - 1 : cardCount, showsSpares);
        pocket.SetCardCountTextVisibility(true);
    }
    pocket.SetVisibility(isFilled);
}

void BinderPageGrp::SetCard(int index, ECardExpansionType cardExpansionType, bool isDimensionCard) {
    if (index <= 0) return;
    const AlbumIndex album(cardExpansionType);
    // With 12 variants, monster 3 starts at card 24.
    const int first = (index - 1) * CPlayerData::GetCardAmountPerMonsterType(cardExpansionType);
    for (int i = 0; i < int(m_CardList.size()); ++i) {
        if (first + i >= album.CardCount()) {
            m_CardList[i]->SetVisibility(false);
            continue;
        }
        const int owned = CPlayerData::GetCardAmountByIndex(first + i, cardExpansionType, isDimensionCard);
        SetSingleCard(i, album.CardAt(first + i), owned, ECollectionSortingType::Default);
    }
}
