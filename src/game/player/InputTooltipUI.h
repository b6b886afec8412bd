#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiFwd.h"
#include "game/persistence/Keybinds.h"
#include "game/player/EGameAction.h"

#include <string>

/// One action hint: a key cap or pad button, and the action's name. Touching it presses the key.
class InputTooltipUI : public Component {
public:
    void SetInputTooltip(EGameAction action, KeyCode keycode, const std::string& actionName, bool isHold);
    void SetGamepadInputTooltip(EGameAction action, EGamepadControlBtn button, const std::string& actionName,
                                bool isHold);
    /// The action without a key, for a finger; touching it still presses the key.
    void SetTouchInputTooltip(EGameAction action, KeyCode keycode, const std::string& actionName, bool isHold);
    /// A pad hint with a picture that no bind names, such as a stick.
    void SetGamepadPictureTooltip(EGameAction action, const Sprite& picture, const std::string& actionName);
    void SetActive(bool isActive) { GetNode().SetActive(isActive); }
    bool IsActive() const { return GetNode().IsActive(); }
    /// Sets the key that a touch presses.
    void ADD_Key_To_Btn();

    /// Empty for a hint that is only read.
    Ref<TouchButton> touchBtn;
    /// Holds the key's name, or the picture of a mouse button.
    Ref<Node> m_KeyCap;
    Ref<Label> m_KeycodeText;
    Ref<Image> m_MouseImage;
    /// The action's icon or, in gamepad mode, the pad button.
    Ref<Image> m_KeyImage;
    Ref<Label> m_ActionText;
    /// Optional; shown for an action that takes a held press.
    Ref<Node> m_HoldMark;

    EGameAction m_CurrentGameAction = EGameAction::None;
    bool m_IsHold = false;
    KeyCode m_KeyCode = KeyCode::None;
    EGamepadControlBtn m_GamepadControlBtn = EGamepadControlBtn::Start;

private:
    void Update() override;
    void SetAction(EGameAction action, const std::string& actionName, bool isHold);
    void ShowPadPicture(const Sprite& picture);
};
