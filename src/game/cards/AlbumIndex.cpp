/*
 * Maps one running number onto the save's index and half, and builds the album's sort orders from
 * it. With 12 variants and 10 monsters a half has 120 cards, so for the ghosts number 130 is save
 * index 10 of the black half. `Sorted` gets an integer key for every number from `SortKey` and
 * sorts the numbers, not the cards.
 */
#include "game/cards/AlbumIndex.h"

#include <algorithm>

#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"

// `m_HalfSize` is computed from `m_Variants`, which therefore has to stay declared before it.
AlbumIndex::AlbumIndex(ECardExpansionType expansion)
    : m_Expansion(expansion),
      m_Variants(CPlayerData::GetCardAmountPerMonsterType(expansion)),
      m_HalfSize(m_Variants * int(InventoryBase::GetShownMonsterList(expansion).size())),
      m_HalfCount(expansion == ECardExpansionType::Ghost ? 2 : 1) {}

CardData AlbumIndex::CardAt(int index) const {
    return CPlayerData::GetCardData(index % m_HalfSize, m_Expansion, index >= m_HalfSize);
}

int AlbumIndex::OwnedAt(int index) const {
    return CPlayerData::GetCardAmountByIndex(index % m_HalfSize, m_Expansion, index >= m_HalfSize);
}

int AlbumIndex::CollectedCount() const {
    const int blackHalf = m_HalfCount > 1 ? CPlayerData::GetCardCollectedAmount(m_Expansion, true) : 0;
    return CPlayerData::GetCardCollectedAmount(m_Expansion, false) + blackHalf;
}

float AlbumIndex::TotalValue() const {
    const float blackHalf = m_HalfCount > 1 ? CPlayerData::GetCardAlbumTotalValue(m_Expansion, true) : 0;
    return CPlayerData::GetCardAlbumTotalValue(m_Expansion, false) + blackHalf;
}

ERarity AlbumIndex::RarityAt(int index) const {
    return InventoryBase::GetMonsterData(CardAt(index).monsterType)->Rarity;
}

int AlbumIndex::SortKey(int index, ECollectionSortingType method) const {
    const int owned = OwnedAt(index);
    const float price = owned > 0 ? CPlayerData::GetCardMarketPrice(CardAt(index)) : 0;
    // The orders by kind go through one half before the other.
    const int half = index < m_HalfSize ? 0 : -m_HalfSize;
    switch (method) {
        case ECollectionSortingType::Amount: return owned;
        case ECollectionSortingType::Price: return RoundToInt(price * 100);
        // With 12 variants, numbers 0, 12 and 24 share key 0 and come before 1, 13 and 25. With 10
        // monsters the black half starts at -120, below the white half's last key of -11.
        case ECollectionSortingType::Type: return half - index % m_Variants;
        // Lower grades come first. The four grades that are kept lie at most 3 apart, so a step of
        // at least 4 separates the halves.
        case ECollectionSortingType::Rarity: return half * 4 - int(RarityAt(index));
        // At a price of 4, a card with a spare gets 400000 and a single one gets 4.
        case ECollectionSortingType::DuplicatePrice: return RoundToInt(owned > 1 ? price * 100000 : price);
        case ECollectionSortingType::TotalValue: return RoundToInt(double(owned) * RoundToInt(price * 100));
        default: return 0;
    }
}

std::vector<int> AlbumIndex::Sorted(ECollectionSortingType method) const {
    std::vector<int> order, keys;
    for (int index = 0; index < CardCount(); ++index) {
        order.push_back(index);
        keys.push_back(SortKey(index, method));
    }
    if (method == ECollectionSortingType::Rarity) {
        std::erase_if(order, [&](int index) {
            return RarityAt(index) < ERarity::Common || RarityAt(index) > ERarity::Legendary;
        });
    }
    // Keys are looked up by card number, so the entries erased from `order` do not shift them.
    std::ranges::stable_sort(order, std::greater(), [&](int index) { return keys[index]; });
    return order;
}
