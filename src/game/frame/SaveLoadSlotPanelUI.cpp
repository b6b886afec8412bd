#include "game/frame/SaveLoadSlotPanelUI.h"

#include "engine/platform/Locale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "game/frame/GameInstance.h"
#include "game/frame/SaveLoadGameSlotSelectScreen.h"
#include "game/persistence/CSaveLoad.h"

void SaveLoadSlotPanelUI::LoadSlotData(LoadSavedSlotData summary, bool isUnreadable) {
    m_Summary = std::move(summary);
    m_LoadBtn->SetInteractable(m_Summary.hasSaveData);
    // An empty slot reads as empty at a glance.
    const Color ink = m_Summary.hasSaveData ? Theme::kInk : Theme::kDisabledInk;
    for (Label* label : {m_ShopName, m_Money, m_Level, m_DaysPassed}) {
        label->SetColor(ink);
        if (!m_Summary.hasSaveData) label->SetText("-");
    }
    // And one that only has files that cannot be read says so, lest it pass for empty.
    isUnreadable = isUnreadable && !m_Summary.hasSaveData;
    m_UnreadableMark->SetActive(isUnreadable);
    if (isUnreadable) m_ShopName->SetText(Tr("Unreadable save")).SetColor(Theme::kBad);
    if (!m_Summary.hasSaveData) return;
    m_ShopName->SetText(m_Summary.name);
    m_Money->SetText(GameInstance::GetPriceString(m_Summary.moneyAmount));
    // Widened, since a summary comes from the file unrepaired.
    m_Level->SetText(Tr("Lv XXX", std::to_string(m_Summary.level + 1LL)));
    m_DaysPassed->SetText(Tr("Day XXX", std::to_string(m_Summary.daysPassed + 1LL)));
}

void SaveLoadSlotPanelUI::SetSaveOrLoadState(bool isSave) {
    m_LoadBtn->SetActive(!isSave);
    m_SaveBtn->SetActive(isSave && m_SlotIndex != CSaveLoad::kAutoSaveSlot);
}

void SaveLoadSlotPanelUI::OnPressLoadGame() { SaveLoadGameSlotSelectScreen::Instance()->OnPressLoadGame(m_SlotIndex); }
void SaveLoadSlotPanelUI::OnPressSaveGame() { SaveLoadGameSlotSelectScreen::Instance()->OnPressSaveGame(m_SlotIndex); }
