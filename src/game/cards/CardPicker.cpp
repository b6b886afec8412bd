/*
 * Shows and hides a menu of entries, in which labels and ticks are matched to the current entry by
 * position, so both lists must keep the same order.
 */
#include "game/cards/CardPicker.h"

#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "game/frame/SoundManager.h"
#include "game/player/ControllerScreenUIExtManager.h"

void HighlightLabel(const std::vector<Ref<Label>>& labels, int chosenIndex) {
    // The gold of the frame around the chosen entry.
    for (int i = 0; Label * label : labels) label->SetColor(i++ == chosenIndex ? Theme::kGold : kWhite);
}

void CardPicker::Open(int index) {
    m_CurrentIndex = index;
    // An index outside the lists leaves all labels white and all ticks off.
    HighlightLabel(m_BtnHighlightList, index);
    for (int i = 0; Node * tick : m_TickList) tick->SetActive(i++ == index);
    SoundManager::GenericMenuOpen();
    m_ScreenGrp->SetActive(true);
    ControllerScreenUIExtManager::OnOpenScreen(m_ControllerScreenUIExtension);
}

void CardPicker::CloseScreen() {
    m_ScreenGrp->SetActive(false);
    ControllerScreenUIExtManager::OnCloseScreen(m_ControllerScreenUIExtension);
}
