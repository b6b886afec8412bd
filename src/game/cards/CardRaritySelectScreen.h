#pragma once

#include "game/cards/CardPicker.h"
#include "game/frame/CSingleton.h"
#include "game/persistence/CardEnums.h"

/// Asks for a rarity; -1, the first entry, is any. Either way out answers with one
/// `CEventPlayer_OnCardRaritySelectScreenUpdated`.
class CardRaritySelectScreen : public CSingleton<CardRaritySelectScreen>, public CardPicker {
public:
    static void OpenScreen(ERarity initCardRarity);
    void OnPressButton(int index);
    void OnPressBackButton();
};
