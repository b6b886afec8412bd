#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiFwd.h"
#include "game/persistence/CGameData.h"

// One slot's row.
class SaveLoadSlotPanelUI : public Component {
public:
    // A slot without data may still have files, which no copy could be read from.
    void LoadSlotData(LoadSavedSlotData summary, bool isUnreadable = false);
    const LoadSavedSlotData& Summary() const { return m_Summary; }
    void SetSaveOrLoadState(bool isSave);
    void OnPressLoadGame();
    void OnPressSaveGame();

    int m_SlotIndex = 0;
    Ref<Button> m_SaveBtn;
    Ref<Button> m_LoadBtn;
    Ref<Label> m_ShopName;
    Ref<Label> m_Money;
    Ref<Label> m_Level;
    Ref<Label> m_DaysPassed;
    Ref<Node> m_UnreadableMark;

private:
    LoadSavedSlotData m_Summary;
};
