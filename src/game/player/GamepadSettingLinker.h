#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiFwd.h"

class KeybindSetting;

/// Lets the pad operate one switch, dropdown, slider or binding row. A dropdown or slider is taken hold of with
/// confirm, and then has the stick to itself.
class GamepadSettingLinker : public Component {
public:
    void OnPressConfirm();
    void OnPressCancel();
    /// One step of the stick while it is locked; y grows downwards.
    void OnPressStick(Vec2i step);
    void OnFinishSetGamepadKeybind();
    /// The entry of the open dropdown that confirm would choose, or null.
    Widget* PointedChoice() const;

    Ref<Toggle> m_Toggle;
    Ref<Dropdown> m_Dropdown;
    Ref<Slider> m_Slider;
    Ref<Node> m_SliderActiveThumbstickIcon;
    Ref<KeybindSetting> m_KeybindSetting;

private:
    void Update() override;
    void WhenDisabled() override { OnPressCancel(); }
    void ConfirmDropdown();
    void StartCapture();
    void Hold(bool isHeld);
    Routine DelayAllowKeybind();

    bool m_IsShown = false;
    bool m_CanUpdateKeybind = true;
    int m_PointedIndex = 0;
    Color m_SliderColor;
};
