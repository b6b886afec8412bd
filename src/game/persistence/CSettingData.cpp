/*
 * Carries key and gamepad binds between the settings record and the input manager's static lists,
 * one way for saving and the other for loading.
 */
#include "game/persistence/CSettingData.h"

#include "game/persistence/CSaveLoad.h"
#include "game/player/InputManager.h"

CSettingData CSettingData::instance;

bool CSettingData::SaveSettingData() {
    // Comes before the copies, so any change it makes to the lists is saved too.
    InputManager::OnKeybindSettingSaved();
    m_KeybindBaseKeyList = InputManager::m_KeybindBaseKeyList;
    m_KeybindBaseJoystickCtrlList = InputManager::m_KeybindBaseJoystickCtrlList;
    return CSaveLoad::SaveSetting();
}

void CSettingData::PropagateLoadSettingData(const CSettingData& settingData) {
    // The gamepad list is then left alone as well.
    if (settingData.m_KeybindBaseKeyList.empty()) return;
    InputManager::m_KeybindBaseKeyList = settingData.m_KeybindBaseKeyList;
    InputManager::m_KeybindBaseJoystickCtrlList = settingData.m_KeybindBaseJoystickCtrlList;

    // An entry that names no real key or button counts as unbound, so the input manager gives it its default.
    for (KeybindBaseKey& bind : InputManager::m_KeybindBaseKeyList) {
        // One bad half clears the whole bind. Only the manager's copy changes, not the record
        // passed in.
        if (!IsNamed(bind.baseKey) || !IsNamed(bind.bindKey)) bind = {};
    }
    for (KeybindBaseGamepadControl& bind : InputManager::m_KeybindBaseJoystickCtrlList) {
        if (!IsNamed(bind.baseKey) || !IsNamed(bind.ctrlBtn)) bind = {};
    }
}
