#include "game/persistence/CSettingData.h"

#include "game/persistence/CSaveLoad.h"
#include "game/player/InputManager.h"

CSettingData CSettingData::instance;

bool CSettingData::SaveSettingData() {
    InputManager::OnKeybindSettingSaved();
    m_KeybindBaseKeyList = InputManager::m_KeybindBaseKeyList;
    m_KeybindBaseJoystickCtrlList = InputManager::m_KeybindBaseJoystickCtrlList;
    return CSaveLoad::SaveSetting();
}

void CSettingData::PropagateLoadSettingData(const CSettingData& settingData) {
    if (settingData.m_KeybindBaseKeyList.empty()) return;
    InputManager::m_KeybindBaseKeyList = settingData.m_KeybindBaseKeyList;
    InputManager::m_KeybindBaseJoystickCtrlList = settingData.m_KeybindBaseJoystickCtrlList;
}
