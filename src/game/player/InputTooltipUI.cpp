/*
 * Fills one reusable action hint for a keyboard, pad or touch player and sets the key that
 * touching it presses. Each public setter goes through SetAction first, then stores the key and
 * calls ADD_Key_To_Btn, which reads both the action and the key, so both have to be in place
 * before that call. Pictures are chosen afterwards, and an empty one hides its image. Update is
 * separate: it moves the tutorial on while a hint for placing a card is up.
 */
#include "game/player/InputTooltipUI.h"

#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchControls.h"
#include "game/player/InputManager.h"
#include "game/tutorial/TutorialHandler.h"

namespace {

// An empty sprite switches the image off, so a picture from an earlier use of the widget does not
// linger.
void ShowPicture(Image& image, const Sprite& picture) {
    image.SetSprite(picture);
    image.SetActive(bool(picture));
}

Sprite IconNamed(std::string_view name) { return name.empty() ? Sprite() : Icons::Get(name); }

constexpr float kIconSize = 28;
/// Pad pictures carry letters, which have to be read.
constexpr float kPadPictureSize = 34;

// Only the left button has a hold variant. A held right button still gives mouse_right, and other
// keys give an empty name, which ends as a hidden image.
std::string_view MouseIconOf(KeyCode key, bool isHold) {
    if (key == KeyCode::MouseLeft) return isHold ? "mouse_hold" : "mouse_left";
    return key == KeyCode::MouseRight ? "mouse_right" : "";
}

}  // namespace

void InputTooltipUI::SetAction(EGameAction action, const std::string& actionName, bool isHold) {
    m_CurrentGameAction = action;
    m_IsHold = isHold;
    m_ActionText->SetText(actionName);
    if (m_HoldMark) m_HoldMark->SetActive(isHold);
}

void InputTooltipUI::SetInputTooltip(EGameAction action, KeyCode keycode, const std::string& actionName, bool isHold) {
    SetAction(action, actionName, isHold);
    m_KeyCode = keycode;
    ADD_Key_To_Btn();

    m_KeyCap->SetActive(true);
    ShowPicture(*m_MouseImage, IconNamed(MouseIconOf(keycode, isHold)));
    m_KeycodeText->SetText(InputManager::GetKeycodeName(keycode));
    // Reads what ShowPicture has just decided: MouseLeft shows its picture and no text, while P
    // has no mouse picture and so shows its name.
    m_KeycodeText->SetActive(!m_MouseImage->IsActive());
    // Set on each use, because a pad hint leaves this same image at 34.
    m_KeyImage->Size(kIconSize, kIconSize);
    ShowPicture(*m_KeyImage, IconNamed(InputManager::GetActionImage(action)));
}

void InputTooltipUI::SetGamepadInputTooltip(EGameAction action, EGamepadControlBtn button,
                                            const std::string& actionName, bool isHold) {
    SetAction(action, actionName, isHold);
    m_GamepadControlBtn = button;
    // The widget is pooled: a touch must not press the key of the action that it showed before.
    const std::vector<KeyCode> keys = InputManager::GetActionBindedKeyList(action);
    m_KeyCode = keys.empty() ? KeyCode::None : keys.front();
    ADD_Key_To_Btn();

    m_KeyCap->SetActive(false);
    m_KeycodeText->SetText("");
    Log::Info("Sprite Found :{}", m_KeycodeText->GetNode().Name());
    ShowPadPicture(InputManager::GetGamepadButtonPicture(button));
}

void InputTooltipUI::SetTouchInputTooltip(EGameAction action, KeyCode keycode, const std::string& actionName,
                                          bool isHold) {
    SetAction(action, actionName, isHold);
    m_KeyCode = keycode;
    ADD_Key_To_Btn();
    m_KeyCap->SetActive(false);
    m_KeyImage->Size(kIconSize, kIconSize);
    ShowPicture(*m_KeyImage, IconNamed(InputManager::GetActionImage(action)));
}

void InputTooltipUI::SetGamepadPictureTooltip(EGameAction action, const Sprite& picture,
                                              const std::string& actionName) {
    SetAction(action, actionName, false);
    m_KeyCode = KeyCode::None;
    ADD_Key_To_Btn();
    m_KeyCap->SetActive(false);
    ShowPadPicture(picture);
}

void InputTooltipUI::ShowPadPicture(const Sprite& picture) {
    m_KeyImage->Size(kPadPictureSize, kPadPictureSize);
    ShowPicture(*m_KeyImage, picture);
}

void InputTooltipUI::ADD_Key_To_Btn() {
    if (!touchBtn) return;
    // These actions press a fixed key whatever m_KeyCode holds, so a Refill hint sets P even when
    // it was given another key. The rest press the hint's own key.
    switch (m_CurrentGameAction) {
        case EGameAction::PutItem:
        case EGameAction::TrashDispose:
        case EGameAction::StoreBox:
        case EGameAction::Refill: touchBtn->keys = {KeyCode::P}; break;
        case EGameAction::TakeItem:
        case EGameAction::Spray: touchBtn->keys = {KeyCode::T}; break;
        default: touchBtn->keys = {m_KeyCode}; break;
    }
}

void InputTooltipUI::Update() {
    if (m_CurrentGameAction != EGameAction::PutCard) return;
    if (TutorialHandler::IsShowingInScene(EGuidedStep::CarryCard))
        TutorialHandler::Find()->ProceedToNextStep(false, "PickupCard");
}
