#pragma once

#include "game/frame/CSingleton.h"

class Card3dUIGroup;

/// The pool of card faces.
// PENDING(Card3dUISpawner): saved cards come back into the hand once the game has one.
class Card3dUISpawner : public CSingleton<Card3dUISpawner> {
public:
    Card3dUIGroup* GetCardUI() { return nullptr; }
};
