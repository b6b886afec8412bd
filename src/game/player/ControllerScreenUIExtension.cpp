// Opening, closing and reading the pad. The moves themselves are in ControllerScreenUIExtensionGrid.cpp.

#include "game/player/ControllerScreenUIExtension.h"

#include "engine/core/Lists.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "game/frame/SoundManager.h"
#include "game/player/ControllerButton.h"
#include "game/player/ControllerScreenUIExtManager.h"
#include "game/player/GamepadSettingLinker.h"
#include "game/player/InputManager.h"

namespace {

// The wait before a held direction starts to repeat, and below it the time between repeats.
constexpr float kJoystickRapidFireStartTime = 0.5f;
constexpr float kJoystickRapidFireTime = 0.08f;
constexpr float kVolume = 0.5f;

}  // namespace

void ControllerScreenUIExtension::WhenEnabled() {
    if (m_OpensWhenShown) ControllerScreenUIExtManager::OnOpenScreen(this);
}

void ControllerScreenUIExtension::WhenDisabled() {
    if (m_OpensWhenShown) ControllerScreenUIExtManager::OnCloseScreen(this);
}

void ControllerScreenUIExtension::OnOpenScreen() {
    // Drops the selection of the last visit. A screen that follows its layout stays without one
    // until KeepSelectionShown runs in its first update.
    Select(nullptr);
    // A layout has not settled yet; the first step reads it.
    if (!m_FollowsLayout) SelectStart();
}

// Selecting the same button again turns its highlight off and on, which brings it back after
// another screen had the pad.
void ControllerScreenUIExtension::OnCloseChildScreen() { Select(m_CurrentControllerButton); }

void ControllerScreenUIExtension::OnLoseFocus() {
    // The highlight goes but the button is remembered, so OnCloseChildScreen can return to it.
    if (m_CurrentControllerButton) m_CurrentControllerButton->OnSelectionDeactivate();
    // Forgets held inputs, so that a direction held while the focus moved does not go on repeating
    // on return.
    for (int what = 0; what < kHeldCount; ++what) Release(Held(what));
}

void ControllerScreenUIExtension::RunUpdate() {
    KeepSelectionShown();
    ReadButtons();
    // A confirm or cancel may have opened or closed a screen, and the stick then belongs to that
    // one.
    const bool stillHasPad = ControllerScreenUIExtManager::Current() == this;
    // A frame that has just pushed a direction has already acted, so it does not count towards the
    // repeat.
    if (stillHasPad && !ReadStick()) Repeat();
}

void ControllerScreenUIExtension::ReadButtons() {
    if (InputManager::GetKeyDownAction(EGameAction::MenuConfirm)) {
        // Confirm counts as held only where it may repeat. The flag is set before the press, so a
        // press that takes the focus away also clears it.
        m_IsHolding[kConfirm] = m_CanRapidFireConfirmBtn;
        OnPressConfirm();
    } else if (m_IsHolding[kConfirm] && !InputManager::GetKeyHoldAction(EGameAction::MenuConfirm)) {
        Release(kConfirm);
    } else if (InputManager::GetKeyDownAction(EGameAction::MenuBack)) {
        OnPressCancel();
    }
}

// Tells whether a direction was pushed.
bool ControllerScreenUIExtension::ReadStick() {
    struct Direction {
        Held held, opposite;
        int axis;
        bool isPositive;
    };
    // Axis 0 is sideways and 1 is up and down. The order matters: when two directions go down in
    // one frame, only the first listed is pressed.
    constexpr Direction kDirections[] = {
        {kRight, kLeft, 0, true}, {kLeft, kRight, 0, false}, {kUp, kDown, 1, true}, {kDown, kUp, 1, false}};

    for (const auto& [held, opposite, axis, isPositive] : kDirections) {
        if (InputManager::GetLeftAnalogDown(axis, isPositive)) {
            // A stick swung straight across is never seen to let go.
            if (m_IsHolding[opposite]) Release(opposite);
            m_IsHolding[held] = true;
            Press(held);
            return true;
        }
        if (InputManager::GetLeftAnalogUp(axis, isPositive)) Release(held);
    }
    return false;
}

void ControllerScreenUIExtension::Repeat() {
    // The order of Held settles which input repeats: with left and up both held, it is left.
    const int first = IndexOf(m_IsHolding, true);
    if (first < 0) return;
    m_JoystickRapidFireTimer += Time::RealDelta();
    if (m_JoystickRapidFireTimer < (m_IsJoystickRapidFire ? kJoystickRapidFireTime : kJoystickRapidFireStartTime)) {
        return;
    }
    m_JoystickRapidFireTimer = 0;
    // The end of the long wait only switches to the short one. The first repeat thus comes after
    // about 0.5 + 0.08 = 0.58 s, and later ones every 0.08 s.
    if (std::exchange(m_IsJoystickRapidFire, true)) Press(Held(first));
}

void ControllerScreenUIExtension::Press(Held what) {
    switch (what) {
        case kLeft: return OnPressLeft();
        case kRight: return OnPressRight();
        case kUp: return OnPressUp();
        case kDown: return OnPressDown();
        default: return OnPressConfirm();
    }
}

void ControllerScreenUIExtension::Release(Held what) {
    m_IsHolding[what] = false;
    // The timer is shared, so letting go of one input makes others still held wait the long time
    // again.
    m_IsJoystickRapidFire = false;
    m_JoystickRapidFireTimer = 0;
}

void ControllerScreenUIExtension::OnPressConfirm() {
    // Marked before the check below, so it happens even with nothing selected.
    InputManager::MarkHeldButtonsUsedByMenu();
    if (!m_CurrentControllerButton) return;
    SoundManager::GenericConfirm(kVolume);
    m_CurrentControllerButton->OnPressConfirm();
}

void ControllerScreenUIExtension::OnPressCancel() {
    // Leaves before the buttons are marked as used, so the world can still act on them.
    if (m_LeavesCancelToWorld) return;
    InputManager::MarkHeldButtonsUsedByMenu();
    // Asked before the close button is looked at, so an active slider is let go even on a screen
    // that cannot be closed. When it was handled, the sound plays but the screen stays open.
    const bool isHandled = m_CurrentControllerButton && m_CurrentControllerButton->OnPressCancel();
    if (!m_CloseScreenBtn) return;
    SoundManager::GenericCancel(kVolume);
    if (!isHandled) m_CloseScreenBtn->onClick();
}

void ControllerScreenUIExtension::OnPressStick(Vec2i step) {
    if (!m_CurrentControllerButton) return;
    // While locked, the step goes to the setting being changed, or nowhere if the button has no
    // linker; the selection stays put.
    if (ControllerScreenUIExtManager::IsStickLocked()) {
        if (GamepadSettingLinker* linker = m_CurrentControllerButton->m_GamepadSettingLinker) {
            linker->OnPressStick(step);
        }
        return;
    }
    SoundManager::GenericPop(kVolume);
    // The places must be fresh before the step, as the move counts from the current indices.
    ReadLayout();
    if (step.x != 0) {
        UpdateControllerBtnIndex_X(step.x);
    } else {
        UpdateControllerBtnIndex_Y(step.y, false);
    }
}
