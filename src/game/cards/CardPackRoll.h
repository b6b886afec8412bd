#pragma once

#include <vector>

#include "game/persistence/CardData.h"

/// Decides what is in a pack.
class CardPackRoll {
public:
    static constexpr int kCardsInPack = 7;

    /// A whole pack: its cards, and the small chance that a ghost takes the last one's place.
    void Roll(ECollectionPackType collectionPackType);
    /// Appends up to seven cards. A secondary roll takes its set from `overrideCollectionPackType`, and is not priced.
    void GetPackContent(bool clearList, bool isSecondaryRolledData = false,
                        ECollectionPackType overrideCollectionPackType = ECollectionPackType::None);
    /// What opening the rolled cards is worth to the shop.
    int Experience() const;

    ECollectionPackType m_CollectionPackType = ECollectionPackType::BasicCardPack;
    /// In the order in which they are revealed, with their market prices.
    std::vector<CardData> m_RolledCardDataList;
    std::vector<float> m_CardValueList;
    std::vector<CardData> m_SecondaryRolledCardDataList;
    bool m_HasFoilCard = false;

private:
    CardData RollVariant(EMonsterType monster, ECardExpansionType expansion, bool isLastCard);
    void RollGhost();
};
