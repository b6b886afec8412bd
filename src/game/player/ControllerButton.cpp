/*
 * Joins a UI control to pad navigation: it finds what stands for the control now, highlights it,
 * and sends confirm and cancel to the right receiver. A shown overlay stands in for the button,
 * and a setting linker comes before both. Highlighting uses either the button's own nodes or the
 * one frame shared through ControllerScreenUIExtManager. Of builds the component on demand, so
 * controls made at run time can be selected too.
 */
#include "game/player/ControllerButton.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "game/player/ControllerScreenUIExtManager.h"
#include "game/player/ControllerSelectorUIGrp.h"
#include "game/player/GamepadSettingLinker.h"
#include "game/player/InputManager.h"

ControllerButton& ControllerButton::Of(Control& control) {
    Node& node = control.GetNode();
    // One that is already on the node is returned untouched, so values set on it by hand survive.
    if (ControllerButton* known = node.Get<ControllerButton>()) return *known;

    ControllerButton& button = node.Add<ControllerButton>();
    button.m_Button = control;
    if (TextField* field = node.Get<TextField>()) {
        button.m_EnableVirtualKeyboard = true;
        // A number is quicker typed afresh than corrected.
        button.m_InitVirtualKeyboardWithInputString = field->Accepted() == TextField::Content::Any;
        button.m_VirtualKeyboardInputText = field;
    } else if (node.Get<Toggle>() || node.Get<Dropdown>() || node.Get<Slider>()) {
        GamepadSettingLinker& linker = node.GetOrAdd<GamepadSettingLinker>();
        // Kinds that the node lacks are set to null, so the linker knows which one it drives.
        linker.m_Toggle = node.Get<Toggle>();
        linker.m_Dropdown = node.Get<Dropdown>();
        linker.m_Slider = node.Get<Slider>();
    }
    // Read for every kind of control, so a linker that was put on a plain button is picked up as
    // well.
    button.m_GamepadSettingLinker = node.Get<GamepadSettingLinker>();
    return button;
}

void ControllerButton::WhenCreated() {
    for (Node* highlight : m_OverlayButtonHighlight) highlight->SetActive(false);
}

Control* ControllerButton::ShownOverlay() const {
    for (Control* overlay : m_OverlayButton) {
        if (overlay->GetNode().IsActiveInHierarchy()) return overlay;
    }
    return nullptr;
}

Node* ControllerButton::ShownOverlayHighlight() const {
    for (Node* highlight : m_OverlayButtonHighlight) {
        if (highlight->IsActive()) return highlight;
    }
    return nullptr;
}

bool ControllerButton::IsActive() const {
    // A shown overlay keeps the place selectable even while the button under it is hidden.
    return IsEnabled() && (ShownOverlay() || m_Button->GetNode().IsActiveInHierarchy());
}

Widget* ControllerButton::Framed() const {
    if (Widget* choice = m_GamepadSettingLinker ? m_GamepadSettingLinker->PointedChoice() : nullptr) return choice;
    if (Control* overlay = ShownOverlay()) return overlay;
    return m_Button;
}

void ControllerButton::OnSelectionActive() {
    // Outside pad mode the button stays selected but draws no highlight; selecting it again after
    // a change of mode brings the highlight up.
    if (InputManager::GetHands() != EHands::Pad) return;
    m_Button->SetHighlighted(true);
    if (UsesSharedHighlight()) {
        ControllerScreenUIExtManager::SetControllerSelectorUI(this, m_RectTransformOffsetMultiplier,
                                                              m_BtnHighlightSpriteScale);
    } else if (m_ButtonHighlight && !ShownOverlayHighlight()) {
        m_ButtonHighlight->SetActive(true);
    }
}

void ControllerButton::OnSelectionDeactivate() {
    // Runs in every mode, so a highlight drawn in pad mode also goes after the player has moved to
    // another device.
    m_Button->SetHighlighted(false);
    if (UsesSharedHighlight()) {
        ControllerScreenUIExtManager::SetControllerSelectorUI(nullptr);
    } else if (Node* highlight = ShownOverlayHighlight()) {
        highlight->SetActive(false);
    } else if (m_ButtonHighlight) {
        m_ButtonHighlight->SetActive(false);
    }
}

void ControllerButton::OnPressConfirm() {
    // The order decides who gets the press: the linker, then a shown overlay, then the keyboard
    // for a text field, then the button. isDisabled stops only the last of these.
    if (m_GamepadSettingLinker) return m_GamepadSettingLinker->OnPressConfirm();
    if (Control* overlay = ShownOverlay()) return overlay->Press();
    if (m_EnableVirtualKeyboard) {
        TextField& field = *m_VirtualKeyboardInputText;
        if (!field.IsInteractable()) return;
        ControllerScreenUIExtManager::StartVirtualKeyboard(m_InitVirtualKeyboardWithInputString ? field.Text() : "",
                                                           field);
    } else if (!isDisabled) {
        m_Button->Press();
    }
}

bool ControllerButton::OnPressCancel() {
    // Only a linker with an active slider takes the cancel; false leaves the caller free to close
    // the screen.
    if (!m_GamepadSettingLinker || !InputManager::IsSliderActive()) return false;
    m_GamepadSettingLinker->OnPressCancel();
    return true;
}
