/*
 * Answers whether an action, base key or pad button went down, came up or is held, and tracks
 * whether the pad or the other controls are in use. A query goes from action to base key through
 * the action tables, and from there to the pad and key binds; a bind that answers also sets the
 * mode, so asking can have side effects. In each frame Update settles the mode before capturing a
 * new bind, and LateUpdate forgets the menu's marks on released buttons. The left stick becomes
 * single steps through a remembered state per axis.
 */
#include "game/player/InputManager.h"

#include "engine/core/Lists.h"
#include "engine/input/Input.h"
#include "engine/platform/Locale.h"
#include "game/frame/CGameManager.h"
#include "game/management/GameUIScreen.h"
#include "game/player/ControllerScreenUIExtManager.h"
#include "game/player/DefaultBinds.h"
#include "game/player/InputTooltipListDisplay.h"

namespace {

constexpr float kStickPush = 0.5f;
constexpr float kStickRelease = 0.2f;

struct ReadButton {
    EGamepadControlBtn name;
    PadButton control;
};

// The others, such as the d-pad, have names but are not read.
constexpr ReadButton kReadButtons[] = {
    {EGamepadControlBtn::X, PadButton::South},     {EGamepadControlBtn::O, PadButton::East},
    {EGamepadControlBtn::Square, PadButton::West}, {EGamepadControlBtn::Triangle, PadButton::North},
    {EGamepadControlBtn::L1, PadButton::L1},       {EGamepadControlBtn::R1, PadButton::R1},
    {EGamepadControlBtn::L2, PadButton::L2},       {EGamepadControlBtn::R2, PadButton::R2},
    {EGamepadControlBtn::L3, PadButton::L3},       {EGamepadControlBtn::R3, PadButton::R3},
    {EGamepadControlBtn::Start, PadButton::Start}, {EGamepadControlBtn::Select, PadButton::Select},
};

constexpr EGameAction kMoveActions[] = {
    EGameAction::MoveForward, EGameAction::MoveForwardAlt, EGameAction::MoveBackward, EGameAction::MoveBackwardAlt,
    EGameAction::MoveLeft,    EGameAction::MoveLeftAlt,    EGameAction::MoveRight,    EGameAction::MoveRightAlt,
};

float DpadAxis(int index) {
    const auto held = [](PadButton button) { return float(Input::PadHeld(button)); };
    return index == 0 ? held(PadButton::DpadRight) - held(PadButton::DpadLeft)
                      : held(PadButton::DpadUp) - held(PadButton::DpadDown);
}

// The thresholds speak of the stick as far as it is pushed, not of the walking axis that the dead zone stretches. The
// d-pad steers menus as the stick does.
float StickAxis(int index) {
    const float stick = Input::MoveAsPushed()[index != 0];
    return Clamp(stick + DpadAxis(index), -1, 1);
}

bool IsDpadPressed() {
    return Input::PadDown(PadButton::DpadLeft) || Input::PadDown(PadButton::DpadRight) ||
           Input::PadDown(PadButton::DpadUp) || Input::PadDown(PadButton::DpadDown);
}

}  // namespace

std::string GameActionBaseKeyData::GetName() const { return Tr(actionName); }

InputManager::InputManager()
    : m_KeybindBaseKeyListDefault(DefaultBinds::Keys()),
      m_KeybindBaseJoystickCtrlListDefault(DefaultBinds::PadButtons()),
      m_GameActionBaseKeyDataList(DefaultBinds::KeyboardActions()),
      m_GameActionBaseJoystickCtrlDataList(DefaultBinds::GamepadActions()) {}

InputManager& InputManager::Self() { return Find() ? *Find() : *Instance(); }

void InputManager::WhenCreated() {
    // A duplicate stops here, before it can reset the mode, which is shared by the static queries.
    if (!KeepAsOnlyInstance()) return;
    m_IsControllerActive = false;
    LoadKeybinds();
}

void InputManager::WhenStarted() {
    Input::PadChanged().Add(this, [](bool isPluggedIn) { SetGamepadControllerActive(isPluggedIn); });
    Init();
}

void InputManager::Init() {
    SetGamepadControllerActive(Input::HasPad());
    // SetGamepadControllerActive returns early when the mode is unchanged, as with no pad at the
    // start, so the manager is told here in any case.
    ControllerScreenUIExtManager::SetControllerActive(m_IsControllerActive);
}

void InputManager::Update() {
    DetectMode();
    if (m_IsUpdatingKeybind) {
        CaptureKey();
    } else if (m_IsUpdatingGamepadKeybind) {
        CapturePadButton();
    }
}

void InputManager::LateUpdate() {
    // A release is seen in Update while the mark is still there, so GetKeyUpInWorld can reject it.
    // Clearing marks before that would let the world react to a button the menu had used.
    std::erase_if(m_ButtonsUsedByMenu, [](EGamepadControlBtn button) { return !GetGamepadButtonHold(button); });
}

void InputManager::DetectMode() {
    if (!m_IsControllerActive) {
        // The other pad buttons switch the mode through ReadBaseKey, when a query finds them
        // pressed.
        const bool isStickMoved = Input::LeftStick() != Vec2(0) || Input::RightStick() != Vec2(0);
        if (Input::HasPad() && (isStickMoved || IsDpadPressed())) SetGamepadControllerActive(true);
    } else if (Input::KeyDown(KeyCode::MouseLeft) || Input::KeyDown(KeyCode::MouseRight) ||
               std::ranges::any_of(kMoveActions, GetKeyDownAction)) {
        SetGamepadControllerActive(false);
    }
}

EHands InputManager::GetHands() {
    if (m_IsControllerActive) return EHands::Pad;
    return Input::HasBeenTouched() ? EHands::Touch : EHands::KeysAndMouse;
}

void InputManager::SetGamepadControllerActive(bool isActive) {
    if (isActive == m_IsControllerActive) return;
    const CGameManager* game = CGameManager::Find();
    // Only switching on can be refused; leaving pad mode goes through even while the pad is
    // disabled.
    if (isActive && (Self().m_IsContollerDisabled || (game && game->m_DisableController))) return;

    m_IsControllerActive = isActive;
    ControllerScreenUIExtManager::SetControllerActive(isActive);
    if (InputTooltipListDisplay* hints = InputTooltipListDisplay::Find()) {
        hints->UpdatePhoneAndAlbumTooltip();
        hints->RefreshActiveTooltip();
    }
    if (GameUIScreen::Find()) GameUIScreen::Find()->UpdateGoNextDayText();
}

void InputManager::SetIsControllerDisabledSetting(bool isDisabled) {
    if (isDisabled) SetGamepadControllerActive(false);
    Self().m_IsContollerDisabled = isDisabled;
}

void InputManager::SetSliderActive(bool isActive) { Self().m_IsSliderActive = isActive; }
bool InputManager::IsSliderActive() { return Self().m_IsSliderActive; }

bool InputManager::ReadPadButton(EGamepadControlBtn button, Edge edge) {
    // A button without a row, such as the d-pad's, reads as false for any edge, and so does any
    // button with no pad plugged in.
    const auto found = std::ranges::find(kReadButtons, button, &ReadButton::name);
    if (!Input::HasPad() || found == std::end(kReadButtons)) return false;
    switch (edge) {
        case Edge::Down: return Input::PadDown(found->control);
        case Edge::Up: return Input::PadUp(found->control);
        case Edge::UpInWorld: return Input::PadUp(found->control) && !Contains(Self().m_ButtonsUsedByMenu, button);
        case Edge::Held: return Input::PadHeld(found->control);
    }
    return false;
}

// Pad binds are tried first, and the first bind that answers decides both the result and the mode.
bool InputManager::ReadBaseKey(EGameBaseKey baseKey, Edge edge) {
    for (const KeybindBaseGamepadControl& bind : m_KeybindBaseJoystickCtrlList) {
        if (bind.baseKey != baseKey || !ReadPadButton(bind.ctrlBtn, edge)) continue;
        SetGamepadControllerActive(true);
        return true;
    }
    // Menu marks concern pad buttons alone, so for keys UpInWorld is a plain KeyUp.
    const auto read = edge == Edge::Down ? Input::KeyDown : edge == Edge::Held ? Input::KeyHeld : Input::KeyUp;
    for (const KeybindBaseKey& bind : m_KeybindBaseKeyList) {
        if (bind.baseKey != baseKey || bind.bindKey == KeyCode::None || !read(bind.bindKey)) continue;
        SetGamepadControllerActive(false);
        return true;
    }
    return false;
}

bool InputManager::ReadAction(EGameAction action, Edge edge) {
    const auto answers = [&](const GameActionBaseKeyData& line) {
        // The action is compared first because ReadBaseKey may switch the mode; keys of other
        // actions must not be read.
        return line.gameAction == action && ReadBaseKey(line.baseKey, edge);
    };
    const InputManager& self = Self();
    // A held pad button is asked after only in pad mode: holding one is no sign of having taken up the pad.
    const bool asksPad = Input::HasPad() && (edge != Edge::Held || m_IsControllerActive);
    // Once the pad table answers, the keyboard table is not read and cannot switch the mode back
    // in the same call.
    return (asksPad && std::ranges::any_of(self.m_GameActionBaseJoystickCtrlDataList, answers)) ||
           std::ranges::any_of(self.m_GameActionBaseKeyDataList, answers);
}

bool InputManager::GetKeyDownAction(EGameAction action) { return ReadAction(action, Edge::Down); }
bool InputManager::GetKeyUpAction(EGameAction action) { return ReadAction(action, Edge::Up); }
bool InputManager::GetKeyUpInWorld(EGameAction action) { return ReadAction(action, Edge::UpInWorld); }
bool InputManager::GetKeyHoldAction(EGameAction action) { return ReadAction(action, Edge::Held); }

bool InputManager::GetKeyDown(EGameBaseKey baseKey) { return ReadBaseKey(baseKey, Edge::Down); }
bool InputManager::GetKeyUp(EGameBaseKey baseKey) { return ReadBaseKey(baseKey, Edge::Up); }
bool InputManager::GetKeyHold(EGameBaseKey baseKey) { return ReadBaseKey(baseKey, Edge::Held); }

bool InputManager::GetGamepadButtonDown(EGamepadControlBtn button) { return ReadPadButton(button, Edge::Down); }
bool InputManager::GetGamepadButtonUp(EGamepadControlBtn button) { return ReadPadButton(button, Edge::Up); }
bool InputManager::GetGamepadButtonHold(EGamepadControlBtn button) { return ReadPadButton(button, Edge::Held); }

// Going down counts too, or a tap shorter than a frame would be lost.
bool InputManager::IsHandKeyHeld(KeyCode fixedKey, EGameAction action) {
    // The fixed key keeps working when the action's own bind has moved elsewhere.
    return Input::KeyHeld(fixedKey) || Input::KeyDown(fixedKey) || GetKeyHoldAction(action) || GetKeyDownAction(action);
}

bool InputManager::IsPutKeyHeld() { return IsHandKeyHeld(KeyCode::P, EGameAction::PutItem); }
bool InputManager::IsTakeKeyHeld() { return IsHandKeyHeld(KeyCode::T, EGameAction::TakeItem); }

// Marks last until LateUpdate finds the button no longer held. A name already marked is not added
// twice, so this may be called in frame after frame.
void InputManager::MarkHeldButtonsUsedByMenu() {
    std::vector<EGamepadControlBtn>& used = Self().m_ButtonsUsedByMenu;
    for (const auto& [name, control] : kReadButtons) {
        if ((Input::PadHeld(control) || Input::PadDown(control)) && !Contains(used, name)) used.push_back(name);
    }
}

EGamepadControlBtn InputManager::GetGamepadControlBtnEnum() {
    // Table order breaks ties: with X and O pressed in the same frame, X is returned. The d-pad
    // cannot be captured, having no row.
    const auto found = std::ranges::find_if(kReadButtons, GetGamepadButtonDown, &ReadButton::name);
    return found == std::end(kReadButtons) ? EGamepadControlBtn::None : found->name;
}

// The state of an axis is 0 at rest and 1 or -1 once a push has been reported. Callers share it:
// the first to ask gets the push, the next gets false. Going straight from 0.7 to -0.8 reports a
// push to the negative side even without a release between, since the state 1 differs from -1 and
// -0.8 * -1 is above 0.5.
bool InputManager::GetLeftAnalogDown(int horizontalVerticalIndex, bool positiveValue) {
    int& state = Self().m_LeftAnalogState[horizontalVerticalIndex != 0];
    const int side = positiveValue ? 1 : -1;
    if (state == side || StickAxis(horizontalVerticalIndex) * float(side) <= kStickPush) return false;
    state = side;
    return true;
}

// Only a side that GetLeftAnalogDown has reported can be released. At 0.3 after a push the answer
// is still false; at 0.2 the state returns to 0 and the next push counts as new.
bool InputManager::GetLeftAnalogUp(int horizontalVerticalIndex, bool positiveValue) {
    int& state = Self().m_LeftAnalogState[horizontalVerticalIndex != 0];
    const int side = positiveValue ? 1 : -1;
    if (state != side || StickAxis(horizontalVerticalIndex) * float(side) > kStickRelease) return false;
    state = 0;
    return true;
}
