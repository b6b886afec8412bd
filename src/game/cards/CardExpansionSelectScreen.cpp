/*
 * Opens the picker on the given set, passed on as a plain index, and answers through the event
 * queue: a press stores its index before sending it, the back button sends m_CurrentIndex as it
 * stands.
 */
#include "game/cards/CardExpansionSelectScreen.h"

#include "game/frame/Events.h"
#include "game/frame/SoundManager.h"

void CardExpansionSelectScreen::OpenScreen(ECardExpansionType initCardExpansion) {
    Instance()->Open(int(initCardExpansion));
}

void CardExpansionSelectScreen::OnPressButton(int index) {
    m_CurrentIndex = index;
    CEventManager::QueueEvent(CEventPlayer_OnCardExpansionSelectScreenUpdated(index));
    CloseScreen();
    SoundManager::GenericConfirm();
}

void CardExpansionSelectScreen::OnPressBackButton() {
    CEventManager::QueueEvent(CEventPlayer_OnCardExpansionSelectScreenUpdated(m_CurrentIndex));
    CloseScreen();
    SoundManager::GenericMenuClose();
}
