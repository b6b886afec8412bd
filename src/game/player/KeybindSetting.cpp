/*
 * Shows the binding of one base key and runs its rebinding. A press raises the change flag on the
 * settings screen and hands this row to InputManager. The finish handlers hide the marker, redraw
 * the binding and start a routine that lowers the flag a little later.
 */
#include "game/player/KeybindSetting.h"

#include "engine/input/Input.h"
#include "game/management/SettingScreen.h"
#include "game/player/GamepadSettingLinker.h"
#include "game/player/InputManager.h"
#include "game/player/InputTooltipUI.h"

namespace {

constexpr float kSecondsLockedAfterCapture = 0.1f;

}  // namespace

void KeybindSetting::UpdateInputUI() {
    if (m_IsGamepad) {
        const EGamepadControlBtn button = InputManager::GetBaseGamepadBtnBind(m_GameBaseKey);
        m_TooltipUI->SetGamepadInputTooltip(EGameAction::None, button, "", false);
    } else {
        const KeyCode key = InputManager::GetBaseKeycodeBind(m_GameBaseKey);
        m_TooltipUI->SetInputTooltip(EGameAction::None, key, InputManager::GetKeycodeName(key), false);
    }
}

void KeybindSetting::OnPressButton() {
    // The flag is shared by all rows, so only one capture runs at a time, and a pad row answers
    // only while the pad is in use.
    if (m_IsGamepad != (InputManager::GetHands() == EHands::Pad) || SettingScreen::IsChangingKeybind()) return;
    m_UpdatingGrp->SetActive(true);
    SettingScreen::Instance()->m_IsChangingKeybind = true;
    InputManager::OnPressKeybindButton(this, m_IsGamepad, m_GameBaseKey, m_GameBaseKeySecondary);
}

void KeybindSetting::OnFinishSetKeybind(KeyCode keycode) {
    m_UpdatingGrp->SetActive(false);
    StartRoutine(UnlockScreenOnRelease(keycode));
    // Reads the binding back from InputManager, so the new one must be stored there before this
    // handler runs.
    UpdateInputUI();
}

// Letting go of a captured mouse button would click the row again, and of a captured Escape close the screen.
Routine KeybindSetting::UnlockScreenOnRelease(KeyCode keycode) {
    while (Input::KeyHeld(keycode)) co_await NextFrame();
    // The loop ends in the frame that first sees the key up, so the lock has to outlast that frame
    // too.
    co_await NextFrame();
    SettingScreen::Instance()->m_IsChangingKeybind = false;
}

void KeybindSetting::OnFinishSetGamepadKeybind(EGamepadControlBtn /*controlBtn*/) {
    if (m_GamepadSettingLinker) m_GamepadSettingLinker->OnFinishSetGamepadKeybind();
    m_UpdatingGrp->SetActive(false);
    StartRoutine(DelayUnlockScreen());
    UpdateInputUI();
}

// The press that was captured must not also act on the screen.
Routine KeybindSetting::DelayUnlockScreen() {
    co_await RealSeconds(kSecondsLockedAfterCapture);
    SettingScreen::Instance()->m_IsChangingKeybind = false;
}
