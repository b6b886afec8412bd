/*
 * Turns the pad's confirm, cancel and stick steps into changes of one settings control. Confirm
 * flips a toggle at once, while a dropdown or slider stays held until confirm or cancel lets it
 * go, and a binding row waits for a button to be captured. Hold sets and clears the shared locks
 * together, and m_IsShown records that this linker has them.
 */
#include "game/player/GamepadSettingLinker.h"

#include "engine/core/Lists.h"
#include "engine/ui/Kit.h"
#include "game/management/SettingScreen.h"
#include "game/player/ControllerScreenUIExtManager.h"
#include "game/player/InputManager.h"
#include "game/player/KeybindSetting.h"

namespace {

constexpr float kStepsAlongSlider = 20;
constexpr float kSecondsBetweenCaptures = 0.1f;

}  // namespace

void GamepadSettingLinker::OnPressConfirm() {
    if (m_Toggle) m_Toggle->Press();
    if (m_Dropdown) ConfirmDropdown();
    // The first test lets a held slider be let go even if it has stopped being interactable
    // meanwhile.
    if (m_Slider && (m_IsShown || m_Slider->IsInteractable())) Hold(!m_IsShown);
    if (m_KeybindSetting) StartCapture();
}

void GamepadSettingLinker::ConfirmDropdown() {
    if (m_IsShown) {
        Hold(false);
        m_Dropdown->SetValue(m_PointedIndex);
        return;
    }
    m_Dropdown->Press();
    m_PointedIndex = m_Dropdown->Value();
    if (m_Dropdown->IsOpen()) Hold(true);
}

void GamepadSettingLinker::StartCapture() {
    if (!m_KeybindSetting->m_IsGamepad || !m_CanUpdateKeybind || m_IsShown) return;
    m_KeybindSetting->OnPressButton();
    // The press may not have started a capture, so the manager's flag decides whether the stick is
    // locked.
    m_IsShown = InputManager::Instance()->m_IsUpdatingGamepadKeybind;
    ControllerScreenUIExtManager::SetLockLJoystickVertical(m_IsShown);
}

void GamepadSettingLinker::OnPressCancel() {
    // A capture is not ended here, since the cancel button may be the one being bound;
    // OnFinishSetGamepadKeybind ends it.
    if (m_IsShown && !m_KeybindSetting) Hold(false);
}

void GamepadSettingLinker::Hold(bool isHeld) {
    m_IsShown = isHeld;
    ControllerScreenUIExtManager::SetLockLJoystickVertical(isHeld);
    InputManager::SetSliderActive(isHeld);
    if (SettingScreen* settings = SettingScreen::Find()) settings->m_IsChangingKeybind = isHeld;
    if (m_SliderActiveThumbstickIcon) m_SliderActiveThumbstickIcon->SetActive(isHeld);
    if (m_Dropdown && !isHeld) m_Dropdown->Close();
    if (!m_Slider) return;
    if (isHeld) {
        // The old colour is kept for the release. Taking hold twice in a row would store the
        // highlight as the old colour, so callers go by m_IsShown first.
        m_SliderColor = std::exchange(m_Slider->color, Theme::kCoral);
    } else {
        m_Slider->color = m_SliderColor;
        m_Slider->onReleased();
    }
}

// The mouse may take over, or the pad be pulled, at any time; nothing must stay locked then.
void GamepadSettingLinker::Update() {
    if (InputManager::GetHands() != EHands::Pad || (m_Dropdown && !m_Dropdown->IsOpen())) OnPressCancel();
}

void GamepadSettingLinker::OnPressStick(Vec2i step) {
    if (!m_IsShown) return;
    if (m_Slider) {
        // A range of 0 to 100 gives steps of 5. With whole numbers, 0 to 10 gives 0.5, which is
        // rounded up to 1 so that a step still moves the value.
        const float stride = (m_Slider->Max() - m_Slider->Min()) / kStepsAlongSlider;
        m_Slider->SetValue(m_Slider->Value() + step.x * (m_Slider->HasWholeNumbers() ? std::ceil(stride) : stride));
    }
    if (m_Dropdown) m_PointedIndex = ClampInt(m_PointedIndex + step.y, 0, Count(m_Dropdown->Options()) - 1);
    if (Widget* choice = PointedChoice()) choice->GetNode().GetInParents<ScrollList>()->Reveal(*choice);
}

Widget* GamepadSettingLinker::PointedChoice() const {
    return m_IsShown && m_Dropdown ? m_Dropdown->OpenChoice(m_PointedIndex) : nullptr;
}

void GamepadSettingLinker::OnFinishSetGamepadKeybind() {
    if (!m_KeybindSetting || !m_IsShown) return;
    m_IsShown = false;
    ControllerScreenUIExtManager::SetLockLJoystickVertical(false);
    StartRoutine(DelayAllowKeybind());
}

// Confirm may be the very button that was captured, and must not start the next capture.
Routine GamepadSettingLinker::DelayAllowKeybind() {
    m_CanUpdateKeybind = false;
    co_await RealSeconds(kSecondsBetweenCaptures);
    m_CanUpdateKeybind = true;
}
