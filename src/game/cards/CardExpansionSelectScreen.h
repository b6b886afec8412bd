#pragma once

#include "game/frame/CSingleton.h"
#include "game/persistence/CardEnums.h"

/// Asks for a card expansion, and answers on the bus.
// PENDING(CardExpansionSelectScreen): it does not open yet.
class CardExpansionSelectScreen : public CSingleton<CardExpansionSelectScreen> {
public:
    static void OpenScreen(ECardExpansionType /*initCardExpansion*/) {}
};
