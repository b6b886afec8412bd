// Loading, showing and changing the binds.

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "game/persistence/CSaveLoad.h"
#include "game/persistence/InventoryBase.h"
#include "game/player/InputManager.h"
#include "game/player/KeybindSetting.h"

namespace {

constexpr int kQwerty = 0;
constexpr int kAzerty = 1;

// The member pointer `code` picks which field is written, so the keyboard and pad lists share one
// loop. Every entry with the base key changes, not just the first, and a base key without an entry
// changes nothing.
template <class Bind, class Code>
void Rebind(std::vector<Bind>& binds, Code Bind::*code, EGameBaseKey baseKey, Code value) {
    for (Bind& bind : binds) {
        if (bind.baseKey == baseKey) bind.*code = value;
    }
}

template <class Bind, class Code>
Code FirstBind(const std::vector<Bind>& binds, Code Bind::*code, EGameBaseKey baseKey) {
    // A base key with no entry gives None, so callers cannot tell a missing entry from one that is
    // unbound.
    const auto found = std::ranges::find(binds, baseKey, &Bind::baseKey);
    return found == binds.end() ? Code::None : (*found).*code;
}

/// For each of the action's lines in the table, the first bind of its base key.
template <class Bind, class Code>
std::vector<Code> BindsOf(EGameAction action, const std::vector<GameActionBaseKeyData>& table,
                          const std::vector<Bind>& binds, Code Bind::*code) {
    std::vector<Code> codes;
    for (const GameActionBaseKeyData& line : table) {
        if (line.gameAction != action) continue;
        const auto found = std::ranges::find(binds, line.baseKey, &Bind::baseKey);
        // A base key without an entry is skipped, so the result can be shorter than the number of
        // lines the action has in the table.
        if (found != binds.end()) codes.push_back((*found).*code);
    }
    return codes;
}

/// A default steps in for each unbound or missing entry.
template <class Bind, class Code>
void Refill(std::vector<Bind>& binds, Code Bind::*code, const std::vector<Bind>& defaults) {
    for (size_t i = 0; i < defaults.size(); ++i) {
        if (i >= binds.size() || binds[i].*code == Code::None) binds.push_back(defaults[i]);
    }
}

}  // namespace

void InputManager::LoadKeybinds() {
    // The defaults go in before the save is looked for, so a run without saved settings still has
    // working binds.
    ResetToDefaultKeybind();
    if (CSaveLoad::LoadSetting()) {
        Log::Info("CSaveLoad.LoadSetting Has setting data");
        CSettingData::instance.PropagateLoadSettingData(*CSaveLoad::m_SavedSetting);
        // Recorded for `OnKeyboardTypeUpdated`: saved binds already carry the player's layout, and
        // applying it again at startup would overwrite Q, A and W.
        m_IsLayoutInSavedBinds = !CSaveLoad::m_SavedSetting->m_KeybindBaseKeyList.empty();
    }
    Refill(m_KeybindBaseKeyList, &KeybindBaseKey::bindKey, m_KeybindBaseKeyListDefault);
    Refill(m_KeybindBaseJoystickCtrlList, &KeybindBaseGamepadControl::ctrlBtn, m_KeybindBaseJoystickCtrlListDefault);
    // The copy is taken only now, so `UndoKeybind` returns to the loaded binds and not to the bare
    // defaults. The move keys are published again because the reset above published the defaults.
    RefreshKeybindBeforeEdit();
    PublishMoveKeys();
}

// The walker reads axes, which have to know the keys behind them.
void InputManager::PublishMoveKeys() {
    const auto keysOf = [](EGameBaseKey letter, EGameBaseKey arrow) {
        std::vector<KeyCode> keys;
        for (const auto& [baseKey, bindKey] : m_KeybindBaseKeyList) {
            // The letter and the arrow of one direction are merged, and unbound entries are left
            // out. With base W on Z and the up arrow on itself, the first list holds both Z and
            // the up arrow.
            if ((baseKey == letter || baseKey == arrow) && bindKey != KeyCode::None) keys.push_back(bindKey);
        }
        return keys;
    };
    using enum EGameBaseKey;
    // The order is fixed: forward, back, left, right. Whatever changes `m_KeybindBaseKeyList` has
    // to end in this call, or walking goes on with the former keys.
    Input::SetMoveKeys({keysOf(W, UpArrow), keysOf(S, DownArrow), keysOf(A, LeftArrow), keysOf(D, RightArrow)});
}

std::vector<KeyCode> InputManager::GetActionBindedKeyList(EGameAction action) {
    return BindsOf(action, Self().m_GameActionBaseKeyDataList, m_KeybindBaseKeyList, &KeybindBaseKey::bindKey);
}

std::vector<EGamepadControlBtn> InputManager::GetActionBindedGamepadBtnList(EGameAction action) {
    const auto& padTable = Self().m_GameActionBaseJoystickCtrlDataList;
    // A line in the pad table replaces the keyboard table's lines for that action, and the two are
    // never merged. Without one, the keyboard table supplies the base keys, which are then looked
    // up in the pad binds.
    const bool hasPadLine = std::ranges::count(padTable, action, &GameActionBaseKeyData::gameAction) > 0;
    return BindsOf(action, hasPadLine ? padTable : Self().m_GameActionBaseKeyDataList, m_KeybindBaseJoystickCtrlList,
                   &KeybindBaseGamepadControl::ctrlBtn);
}

int InputManager::GetActionIndex(EGameAction action) {
    const auto& table = Self().m_GameActionBaseKeyDataList;
    const auto found = std::ranges::find(table, action, &GameActionBaseKeyData::gameAction);
    return found == table.end() ? -1 : int(found - table.begin());
}

std::string InputManager::GetActionName(EGameAction action) {
    const int index = GetActionIndex(action);
    return index < 0 ? "" : Self().m_GameActionBaseKeyDataList[index].GetName();
}

std::string InputManager::GetActionImage(EGameAction action) {
    const int index = GetActionIndex(action);
    return index < 0 ? "" : Self().m_GameActionBaseKeyDataList[index].KeyImage;
}

Sprite InputManager::GetGamepadButtonPicture(EGamepadControlBtn button) {
    const auto& pictures = InventoryBase::Texts().m_PadCtrlBtnSpriteList;
    // The button's enum value is the index into the picture list, so the list must follow the
    // order of the enum. A value outside the list gives an empty sprite.
    return IsIndexOf(pictures, int(button)) ? pictures[int(button)].Get() : Sprite();
}

KeyCode InputManager::GetBaseKeycodeBind(EGameBaseKey baseKey) {
    return FirstBind(m_KeybindBaseKeyList, &KeybindBaseKey::bindKey, baseKey);
}

EGamepadControlBtn InputManager::GetBaseGamepadBtnBind(EGameBaseKey baseKey) {
    return FirstBind(m_KeybindBaseJoystickCtrlList, &KeybindBaseGamepadControl::ctrlBtn, baseKey);
}

std::string InputManager::GetKeycodeName(KeyCode keycode) {
    if (keycode == KeyCode::Return) return "Enter";
    // Codes strictly between Space and A are taken as character codes and shown as that one
    // character. The other keys show the name of their enum value.
    const bool isSymbol = keycode > KeyCode::Space && keycode < KeyCode::A;
    return isSymbol ? std::string(1, char(keycode)) : std::string(EnumName(keycode));
}

void InputManager::OnPressKeybindButton(KeybindSetting* row, bool isGamepad, EGameBaseKey baseKey,
                                        EGameBaseKey secondary) {
    // This only notes what is being waited for. `CaptureKey` or `CapturePadButton` does the
    // binding later, and the row pointer, base keys and flag must all be set by then.
    InputManager& self = Self();
    self.m_CurrentKeybindSettingUI = row;
    self.m_CurrentKeybindGameBaseKey = baseKey;
    self.m_CurrentKeybindGameBaseKeySecondary = secondary;
    (isGamepad ? self.m_IsUpdatingGamepadKeybind : self.m_IsUpdatingKeybind) = true;
}

void InputManager::CaptureKey() {
    for (const KeyCode key : EnumValues<KeyCode>()) {
        // Held and down are both asked, so a key that is pressed and released within one frame
        // still counts.
        if (key == KeyCode::None || !(Input::KeyHeld(key) || Input::KeyDown(key))) continue;
        // A click shorter than a frame may be the very one that chose the row.
        if (key == KeyCode::MouseLeft && Input::KeyUp(key)) continue;
        UpdateKeybind(m_CurrentKeybindGameBaseKey, key);
        // Both base keys get the same key. The exchange clears the secondary one so that it is
        // used once; a row without a secondary passes None here.
        UpdateKeybind(std::exchange(m_CurrentKeybindGameBaseKeySecondary, EGameBaseKey::None), key);
        m_IsUpdatingKeybind = false;
        m_HasKeybindChanges = true;
        if (m_CurrentKeybindSettingUI) m_CurrentKeybindSettingUI->OnFinishSetKeybind(key);
        // One key ends the wait. If several are down together, the first in enum order wins.
        return;
    }
}

// Without a pad no press could end the wait, so it ends with the bind as it was.
void InputManager::CapturePadButton() {
    const EGamepadControlBtn button = GetGamepadControlBtnEnum();
    if (button != EGamepadControlBtn::None) {
        UpdateGamepadKeybind(m_CurrentKeybindGameBaseKey, button);
        UpdateGamepadKeybind(std::exchange(m_CurrentKeybindGameBaseKeySecondary, EGameBaseKey::None), button);
        m_HasKeybindChanges = true;
    } else if (Input::HasPad()) {
        // A pad is there but nothing is pressed yet, so the flag stays set and the wait goes on.
        return;
    }
    m_IsUpdatingGamepadKeybind = false;
    if (!m_CurrentKeybindSettingUI) return;
    // The bind is read back from the list instead of passing `button`, which is None when the wait
    // ended for lack of a pad. The row then shows its former bind.
    m_CurrentKeybindSettingUI->OnFinishSetGamepadKeybind(GetBaseGamepadBtnBind(m_CurrentKeybindGameBaseKey));
}

void InputManager::UpdateKeybind(EGameBaseKey baseKey, KeyCode keycode) {
    Rebind(m_KeybindBaseKeyList, &KeybindBaseKey::bindKey, baseKey, keycode);
    // Only keyboard binds feed the move keys, so the pad's counterpart below has no such step.
    PublishMoveKeys();
}

void InputManager::UpdateGamepadKeybind(EGameBaseKey baseKey, EGamepadControlBtn button) {
    Rebind(m_KeybindBaseJoystickCtrlList, &KeybindBaseGamepadControl::ctrlBtn, baseKey, button);
}

void InputManager::ResetToDefaultKeybind() {
    // The copy made before editing is left alone, so `UndoKeybind` can still take a reset back.
    m_KeybindBaseKeyList = Self().m_KeybindBaseKeyListDefault;
    m_KeybindBaseJoystickCtrlList = Self().m_KeybindBaseJoystickCtrlListDefault;
    PublishMoveKeys();
}

void InputManager::RefreshKeybindBeforeEdit() {
    Self().m_KeybindBaseKeyListBeforeEdit = m_KeybindBaseKeyList;
    Self().m_KeybindBaseJoystickCtrlListBeforeEdit = m_KeybindBaseJoystickCtrlList;
}

void InputManager::UndoKeybind() {
    Self().m_HasKeybindChanges = false;
    m_KeybindBaseKeyList = Self().m_KeybindBaseKeyListBeforeEdit;
    m_KeybindBaseJoystickCtrlList = Self().m_KeybindBaseJoystickCtrlListBeforeEdit;
    PublishMoveKeys();
}

void InputManager::OnKeybindSettingSaved() {
    Self().m_HasKeybindChanges = false;
    // The saved binds become the new starting point, so a later undo goes back to them.
    RefreshKeybindBeforeEdit();
}

bool InputManager::HasKeybindChanges() { return Self().m_HasKeybindChanges; }

void InputManager::OnKeyboardTypeUpdated(int keyboardIndex) {
    InputManager& self = Self();
    // Both exchanges run before any return, so the flag is used up and the index recorded even
    // when nothing is rebound.
    const bool isAlreadyApplied = std::exchange(self.m_IsLayoutInSavedBinds, false);
    const bool isUnchanged = std::exchange(self.m_CurrentKeyboardIndex, keyboardIndex) == keyboardIndex;
    if (isAlreadyApplied || isUnchanged || (keyboardIndex != kQwerty && keyboardIndex != kAzerty)) return;

    const bool isAzerty = keyboardIndex == kAzerty;
    // Only these three base keys differ here. Going from 0 to 1 puts Q on A, A on Q and W on Z;
    // going back to 0 restores the letters, replacing whatever the player had bound to the three.
    UpdateKeybind(EGameBaseKey::Q, isAzerty ? KeyCode::A : KeyCode::Q);
    UpdateKeybind(EGameBaseKey::A, isAzerty ? KeyCode::Q : KeyCode::A);
    UpdateKeybind(EGameBaseKey::W, isAzerty ? KeyCode::Z : KeyCode::W);
}
