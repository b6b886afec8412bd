#pragma once

#include "engine/ui/UiFwd.h"
#include "game/frame/CSingleton.h"

class ControllerButton;
class ControllerScreenUIExtension;
class ControllerSelectorUIGrp;
class VirtualKeyboardScreenUI;

/// Gamepad navigation of the open screens: a stack, whose top one gets the pad. Each scene has its own.
class ControllerScreenUIExtManager : public CSingleton<ControllerScreenUIExtManager> {
public:
    // A screen without an extension is ignored.
    static void OnOpenScreen(ControllerScreenUIExtension* extension);
    static void OnCloseScreen(ControllerScreenUIExtension* extension);
    static void SetControllerActive(bool isActive);
    /// Locks both axes.
    static void SetLockLJoystickVertical(bool isLocked);
    static bool IsStickLocked();
    /// No button hides the shared highlight.
    static void SetControllerSelectorUI(ControllerButton* button, float rectTransformOffsetMultiplier = 1,
                                        float btnHighlightScale = 1);
    static void StartVirtualKeyboard(const std::string& initText, TextField& inputText);
    /// The screen that the pad operates now, or null.
    static ControllerScreenUIExtension* Current();

    Ref<ControllerSelectorUIGrp> m_ControllerSelectorUIGrp;
    Ref<VirtualKeyboardScreenUI> m_VirtualKeyboardScreenUI;

private:
    // Late, so that the world has had its look at a press before that press closes a screen.
    void LateUpdate() override;
    void FollowStack();
    void OfferKeyboardToFinger();

    bool m_IsStickLocked = false;
    Ref<ControllerScreenUIExtension> m_CurrentCtrlScreenUIExt;
    std::vector<Ref<ControllerScreenUIExtension>> m_ActiveCtrlScreenUIExtList;
    float m_TimeSkipUpdate = 0;
};
