#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiFwd.h"

#include <vector>

class ControllerSelectorUIGrp;
class GamepadSettingLinker;

/// A control that the pad can select. Switch the component off to have the pad pass it by.
class ControllerButton : public Component {
public:
    /// The control's own, which is made and wired to suit the kind of control when first asked for.
    static ControllerButton& Of(Control& control);

    void OnSelectionActive();
    void OnSelectionDeactivate();
    void OnPressConfirm();
    /// Tells whether it has handled the cancel itself.
    bool OnPressCancel();
    /// Whether it can be selected now.
    bool IsActive() const;
    /// What the highlight goes round.
    Widget* Framed() const;

    bool isDisabled = false;
    bool m_CanScrollerSlide = true;
    Ref<Control> m_Button;
    Ref<ControllerSelectorUIGrp> m_ButtonHighlight;
    float m_RectTransformOffsetMultiplier = 1;
    float m_BtnHighlightSpriteScale = 1;
    /// Drawn over the button; the first one that shows is pressed in its place.
    std::vector<Ref<Control>> m_OverlayButton;
    std::vector<Ref<Node>> m_OverlayButtonHighlight;
    bool m_EnableVirtualKeyboard = false;
    bool m_InitVirtualKeyboardWithInputString = false;
    Ref<TextField> m_VirtualKeyboardInputText;
    Ref<GamepadSettingLinker> m_GamepadSettingLinker;

private:
    void WhenCreated() override;
    bool UsesSharedHighlight() const { return !m_ButtonHighlight && m_OverlayButtonHighlight.empty(); }
    Control* ShownOverlay() const;
    Node* ShownOverlayHighlight() const;
};
