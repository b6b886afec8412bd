#pragma once

#include <vector>

#include "game/persistence/Keybinds.h"

// The record of the keybind file.
struct CSettingData {
    static CSettingData instance;

    // Copies the input manager's working binds and writes the file. False when it was not written.
    bool SaveSettingData();

    // Gives the input manager the record's binds, unless its key list is empty.
    void PropagateLoadSettingData(const CSettingData& settingData);

    std::vector<KeybindBaseKey> m_KeybindBaseKeyList;
    std::vector<KeybindBaseGamepadControl> m_KeybindBaseJoystickCtrlList;

    SAVED_FIELDS(CSettingData, m_KeybindBaseKeyList, m_KeybindBaseJoystickCtrlList)
};
