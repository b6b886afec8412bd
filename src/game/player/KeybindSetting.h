/*
 * Declares a component that displays one binding and lets the player replace it.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/persistence/Keybinds.h"

class GamepadSettingLinker;
class InputTooltipUI;

/// One row of the binding pages.
class KeybindSetting : public Component {
public:
    void UpdateInputUI();
    void OnPressButton();
    void OnFinishSetKeybind(KeyCode keycode);
    void OnFinishSetGamepadKeybind(EGamepadControlBtn controlBtn);

    EGameBaseKey m_GameBaseKey = EGameBaseKey::None;
    /// Rebound together with the first.
    EGameBaseKey m_GameBaseKeySecondary = EGameBaseKey::None;
    // Chooses which binding is read and shown, and which hands must be in use for a press to start
    // a capture.
    bool m_IsGamepad = false;
    Ref<Node> m_UpdatingGrp;
    Ref<InputTooltipUI> m_TooltipUI;
    // May be null; otherwise it is told of a finished pad capture before the row redraws.
    Ref<GamepadSettingLinker> m_GamepadSettingLinker;

private:
    void WhenStarted() override { UpdateInputUI(); }
    Routine UnlockScreenOnRelease(KeyCode keycode);
    Routine DelayUnlockScreen();
};
