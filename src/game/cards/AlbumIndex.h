#pragma once

#include <vector>

#include "game/persistence/CardData.h"

/// Numbers every card of one set from 0: by save index, and for the ghosts the black half after the white.
class AlbumIndex {
public:
    static constexpr int kCardsOnPage = 12;

    explicit AlbumIndex(ECardExpansionType expansion);

    int CardCount() const { return m_HalfSize * m_HalfCount; }
    int PageCount() const { return (CardCount() + kCardsOnPage - 1) / kCardsOnPage; }
    CardData CardAt(int index) const;
    int OwnedAt(int index) const;
    int CollectedCount() const;
    float TotalValue() const;

    /// The indices in the order in which the album shows them. Ties keep their own order. The order by rarity
    /// has only the four grades that packs come in.
    std::vector<int> Sorted(ECollectionSortingType method) const;

private:
    ERarity RarityAt(int index) const;
    /// Higher comes first.
    int SortKey(int index, ECollectionSortingType method) const;

    ECardExpansionType m_Expansion;
    int m_Variants;
    int m_HalfSize;
    int m_HalfCount;
};
