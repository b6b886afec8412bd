#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiFwd.h"
#include "game/persistence/CGameData.h"

// One slot's row.
class SaveLoadSlotPanelUI : public Component {
public:
    void LoadSlotData(LoadSavedSlotData summary);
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

private:
    LoadSavedSlotData m_Summary;
};
