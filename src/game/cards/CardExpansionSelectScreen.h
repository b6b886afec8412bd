#pragma once

#include "game/cards/CardPicker.h"
#include "game/frame/CSingleton.h"
#include "game/persistence/CardEnums.h"

/// Asks for a set. Either way out answers with one `CEventPlayer_OnCardExpansionSelectScreenUpdated`.
class CardExpansionSelectScreen : public CSingleton<CardExpansionSelectScreen>, public CardPicker {
public:
    static void OpenScreen(ECardExpansionType initCardExpansion);
    void OnPressButton(int index);
    void OnPressBackButton();
};
