#pragma once

#include "game/frame/CSingleton.h"

class Item;

/// Tears a pack open and reveals its cards.
// PENDING(CardOpeningSequence): packs stay in the hand until the scene has one. Tearing the pack must call the player
// controller's `OnCardPackTorn`, or a save keeps both the pack and its cards.
class CardOpeningSequence : public CSingleton<CardOpeningSequence> {
public:
    void ReadyingCardPack(Item* /*item*/) {}
};
