#pragma once

#include "game/frame/CSingleton.h"

/// The settings pop-up.
// PENDING(SettingScreen): only what the player controller calls; it does not open yet.
class SettingScreen : public CSingleton<SettingScreen> {
public:
    static void OpenScreen(bool /*isTitleScreen*/) {}
    void OnPressLanguage() {}
    /// The screen's own per-frame check, which the player controller drives.
    static void ManualUpdate() {}
    static bool IsShown() { return Find() && Find()->m_ScreenGrp->IsActive(); }
    static bool IsChangingKeybind() { return Find() && Find()->m_IsChangingKeybind; }

    Ref<Node> m_ScreenGrp;
    bool m_IsChangingKeybind = false;
};
