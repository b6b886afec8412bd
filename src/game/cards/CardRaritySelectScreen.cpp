/*
 * Converts between rarities, which count from -1, and list entries, which count from 0, and queues
 * its answer before it closes.
 */
#include "game/cards/CardRaritySelectScreen.h"

#include "game/frame/Events.h"
#include "game/frame/SoundManager.h"

void CardRaritySelectScreen::OpenScreen(ERarity initCardRarity) { Instance()->Open(int(initCardRarity) + 1); }

void CardRaritySelectScreen::OnPressButton(int index) {
    m_CurrentIndex = index + 1;
    CEventManager::QueueEvent(CEventPlayer_OnCardRaritySelectScreenUpdated(index));
    CloseScreen();
    SoundManager::GenericConfirm();
}

void CardRaritySelectScreen::OnPressBackButton() {
    // Nothing new was picked: entry 3 answers with rarity 2.
    CEventManager::QueueEvent(CEventPlayer_OnCardRaritySelectScreenUpdated(m_CurrentIndex - 1));
    CloseScreen();
    SoundManager::GenericMenuClose();
}
