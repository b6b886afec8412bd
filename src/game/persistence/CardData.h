#pragma once

#include "game/persistence/CardEnums.h"
#include "game/persistence/EMonsterType.h"
#include "game/persistence/SavedFields.h"

// One trading card. A plain value: copy it freely, and use std::optional for a slot that may be empty.
struct CardData {
    ECardExpansionType expansionType = ECardExpansionType::Dedazive;
    EMonsterType monsterType = EMonsterType::None;
    ECardBorderType borderType = ECardBorderType::Base;
    bool isFoil = false;
    bool isDestiny = false;  // in the Ghost set: the black half
    bool isChampionCard = false;
    bool isNew = false;

    // The border that is drawn: the stored one, except that Ghost cards are always full art.
    ECardBorderType GetCardBorderType() const;

    // Whether the game has such a card. Ask before trusting a card that came from a file.
    bool IsValid() const;

    SAVED_FIELDS(CardData, expansionType, monsterType, borderType, isFoil, isDestiny, isChampionCard, isNew)
};
