/*
 * Decides which open screen gets the pad and runs that screen once a frame. Screens enter and
 * leave a stack through the static calls, and FollowStack hands the focus to the topmost one that
 * shows, telling the old and the new screen. LateUpdate then reads the pad for the current screen,
 * after a short pause that follows each opening. The static calls also reach the shared highlight,
 * the stick lock and the on-screen keyboard, which the buttons use without holding a reference to
 * this object.
 */
#include "game/player/ControllerScreenUIExtManager.h"

#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/scene/Time.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"
#include "game/player/ControllerButton.h"
#include "game/player/ControllerScreenUIExtension.h"
#include "game/player/ControllerSelectorUIGrp.h"
#include "game/player/InputManager.h"
#include "game/player/VirtualKeyboardScreenUI.h"

namespace {

// Keeps the press that opened a screen from also acting on it.
constexpr float kSecondsSkippedAfterOpening = 0.02f;

}  // namespace

void ControllerScreenUIExtManager::OnOpenScreen(ControllerScreenUIExtension* extension) {
    ControllerScreenUIExtManager* self = Find();
    if (!self || !extension) return;
    // Opening a screen again moves it to the top without a second entry: A, B becomes B, A when A
    // opens.
    std::erase(self->m_ActiveCtrlScreenUIExtList, extension);
    self->m_ActiveCtrlScreenUIExtList.push_back(extension);
    // Focus comes before the opening call, since a screen draws a highlight only while it is the
    // current one.
    self->FollowStack();
    extension->OnOpenScreen();
    self->m_TimeSkipUpdate = kSecondsSkippedAfterOpening;
}

void ControllerScreenUIExtManager::OnCloseScreen(ControllerScreenUIExtension* extension) {
    ControllerScreenUIExtManager* self = Find();
    if (!self || !extension) return;
    std::erase(self->m_ActiveCtrlScreenUIExtList, extension);
    self->FollowStack();
}

// A screen that is open but hidden does not keep the pad from the one below.
void ControllerScreenUIExtManager::FollowStack() {
    ControllerScreenUIExtension* top = nullptr;
    // The stack runs from bottom to top, so the last visible entry wins.
    for (ControllerScreenUIExtension* open : m_ActiveCtrlScreenUIExtList) {
        if (open && open->GetNode().IsActiveInHierarchy()) top = open;
    }
    // This runs every frame; leaving early keeps an unchanged screen from selecting its button
    // again each time.
    if (m_CurrentCtrlScreenUIExt == top) return;
    // The old screen lets go first. With the shared highlight, letting go later would hide the
    // frame that the new screen has just placed.
    if (m_CurrentCtrlScreenUIExt) m_CurrentCtrlScreenUIExt->OnLoseFocus();
    // Set before the call below, because Select compares itself with Current before it highlights.
    m_CurrentCtrlScreenUIExt = top;
    if (top) top->OnCloseChildScreen();
}

// A machine without a keyboard of its own gets the pad's, for a field that a finger has tapped.
void ControllerScreenUIExtManager::OfferKeyboardToFinger() {
    TextField* field = TextField::Focused();
    if (!field || Window::HasScreenKeyboard() || !m_VirtualKeyboardScreenUI) return;
    if (m_VirtualKeyboardScreenUI->IsScreenOpen()) return;
    for (const Touch& touch : Input::Touches()) {
        const Widget* tapped = touch.ended ? Ui::WidgetAt(touch.position) : nullptr;
        // The finger has to lift on the focused field itself; a tap elsewhere while the field
        // still has the focus opens nothing.
        if (!tapped || tapped->GetNode().GetInParents<TextField>() != field) continue;
        // A field that takes only some characters starts empty, the same choice as in
        // ControllerButton::Of.
        return StartVirtualKeyboard(field->Accepted() == TextField::Content::Any ? field->Text() : "", *field);
    }
}

void ControllerScreenUIExtManager::LateUpdate() {
    OfferKeyboardToFinger();
    // Looked at each frame, since a screen can be hidden or shown without an open or close call.
    FollowStack();
    if (!m_CurrentCtrlScreenUIExt) return;
    if (m_TimeSkipUpdate > 0) {
        // Real time, so that a paused game does not hold the menu back. At 60 frames a second,
        // 0.02 s skips two updates: 0.02 falls to about 0.003, then below zero.
        m_TimeSkipUpdate -= Time::RealDelta();
        return;
    }
    // The press that takes the pad up again acts too, on the selection that it brings into view.
    if (InputManager::GetGamepadControlBtnEnum() != EGamepadControlBtn::None) {
        InputManager::SetGamepadControllerActive(true);
    }
    if (InputManager::GetHands() == EHands::Pad) m_CurrentCtrlScreenUIExt->RunUpdate();
}

void ControllerScreenUIExtManager::SetControllerActive(bool /*isActive*/) {
    // Selecting again shows or hides the highlight, as the mode asks.
    if (Current()) Current()->OnCloseChildScreen();
}

void ControllerScreenUIExtManager::SetLockLJoystickVertical(bool isLocked) {
    if (Find()) Find()->m_IsStickLocked = isLocked;
}

bool ControllerScreenUIExtManager::IsStickLocked() { return Find() && Find()->m_IsStickLocked; }

ControllerScreenUIExtension* ControllerScreenUIExtManager::Current() {
    if (!Find()) return nullptr;
    return Find()->m_CurrentCtrlScreenUIExt;
}

void ControllerScreenUIExtManager::SetControllerSelectorUI(ControllerButton* button,
                                                           float rectTransformOffsetMultiplier,
                                                           float btnHighlightScale) {
    // Without a shared highlight there is nothing to place, and the selection works on without a
    // frame.
    if (!Find() || !Find()->m_ControllerSelectorUIGrp) return;
    ControllerSelectorUIGrp& highlight = *Find()->m_ControllerSelectorUIGrp;
    highlight.Follow(button, rectTransformOffsetMultiplier);
    highlight.SetSpriteGrpScale(btnHighlightScale);
    highlight.SetActive(button != nullptr);
}

void ControllerScreenUIExtManager::StartVirtualKeyboard(const std::string& initText, TextField& inputText) {
    VirtualKeyboardScreenUI& keyboard = *Instance()->m_VirtualKeyboardScreenUI;
    // The text and its target field are set before the keyboard shows. The caller needs a scene
    // whose manager has a keyboard screen assigned.
    keyboard.SetInitialText(initText, inputText);
    keyboard.OpenScreen();
}
