#pragma once

#include "game/frame/CSingleton.h"
#include "game/persistence/Keybinds.h"
#include "game/player/EGameAction.h"
#include "game/player/EHands.h"

#include <string>
#include <vector>

class KeybindSetting;
struct Sprite;

/// One line of an action table: the base key that triggers an action, and how its hint looks.
struct GameActionBaseKeyData {
    std::string actionName;
    EGameAction gameAction = EGameAction::None;
    EGameBaseKey baseKey = EGameBaseKey::None;
    /// The name of an icon; may be empty.
    std::string KeyImage = {};

    std::string GetName() const;
};

enum class CursorLockMode { None, Locked, Confined };

/// Turns keys, mouse buttons, the pad and touch buttons into game actions. An action names base keys, and each base
/// key is bound to a physical key or pad button; the player can change only that second step.
class InputManager : public CSingleton<InputManager> {
public:
    InputManager();

    // A hit also switches between keyboard and gamepad mode.
    static bool GetKeyDownAction(EGameAction action);
    static bool GetKeyUpAction(EGameAction action);
    static bool GetKeyHoldAction(EGameAction action);
    static bool GetKeyDown(EGameBaseKey baseKey);
    static bool GetKeyUp(EGameBaseKey baseKey);
    static bool GetKeyHold(EGameBaseKey baseKey);
    static bool GetGamepadButtonDown(EGamepadControlBtn button);
    static bool GetGamepadButtonUp(EGamepadControlBtn button);
    static bool GetGamepadButtonHold(EGamepadControlBtn button);
    static EGamepadControlBtn GetGamepadControlBtnEnum();
    /// The left stick as four buttons; index 0 is horizontal, 1 vertical.
    static bool GetLeftAnalogDown(int horizontalVerticalIndex, bool positiveValue);
    static bool GetLeftAnalogUp(int horizontalVerticalIndex, bool positiveValue);

    /// P and T, which the touch hints press, or whatever else their actions are bound to.
    static bool IsPutKeyHeld();
    static bool IsTakeKeyHeld();
    /// A menu has acted on the pad buttons that are down now: the world is not to see their release.
    static void MarkHeldButtonsUsedByMenu();
    /// `GetKeyUpAction`, but not for a pad button that a menu used.
    static bool GetKeyUpInWorld(EGameAction action);

    // What hints and the binding rows show.
    static std::vector<KeyCode> GetActionBindedKeyList(EGameAction action);
    static std::vector<EGamepadControlBtn> GetActionBindedGamepadBtnList(EGameAction action);
    static std::string GetActionName(EGameAction action);
    static std::string GetActionImage(EGameAction action);
    /// The picture that the hints show for a pad button; empty for none.
    static Sprite GetGamepadButtonPicture(EGamepadControlBtn button);
    /// The place of the action's first line in the keyboard table, or -1.
    static int GetActionIndex(EGameAction action);
    static KeyCode GetBaseKeycodeBind(EGameBaseKey baseKey);
    static EGamepadControlBtn GetBaseGamepadBtnBind(EGameBaseKey baseKey);
    static std::string GetKeycodeName(KeyCode keycode);
    static std::string GetGamepadButtonName(EGamepadControlBtn) { return {}; }

    // Rebinding.
    /// Waits for the next key or pad button, and then tells the row.
    static void OnPressKeybindButton(KeybindSetting* row, bool isGamepad, EGameBaseKey baseKey, EGameBaseKey secondary);
    static void UpdateKeybind(EGameBaseKey baseKey, KeyCode keycode);
    static void UpdateGamepadKeybind(EGameBaseKey baseKey, EGamepadControlBtn button);
    static void ResetToDefaultKeybind();
    static void RefreshKeybindBeforeEdit();
    static void UndoKeybind();
    static void OnKeybindSettingSaved();
    static bool HasKeybindChanges();
    /// 0 is QWERTY, 1 AZERTY. The first call of a run only records the layout if the player has saved binds.
    static void OnKeyboardTypeUpdated(int keyboardIndex);

    static void SetIsControllerDisabledSetting(bool isDisabled);
    static void SetGamepadControllerActive(bool isActive);
    /// The one answer to which hands play; every screen and hint that differs by them asks here.
    static EHands GetHands();
    /// A finger has touched the screen and the pad is not in use: what is on the screen is pressed by hand.
    static bool IsTouchMode() { return GetHands() == EHands::Touch; }
    /// Neither a pad nor a finger: the mouse points and clicks, and a keyboard is at hand.
    static bool IsKeysAndMouseMode() { return GetHands() == EHands::KeysAndMouse; }
    static void Init();
    static void OnLevelFinishedLoading() { Init(); }
    static void SetSliderActive(bool isActive);
    static bool IsSliderActive();
    // The player controller captures the pointer by what the camera is doing, so these change nothing.
    static CursorLockMode GetCursorLockMode() { return CursorLockMode::None; }
    static void SetCursorLockMode(CursorLockMode) {}

    /// The working binds, which the keybind file stores.
    static inline std::vector<KeybindBaseKey> m_KeybindBaseKeyList;
    static inline std::vector<KeybindBaseGamepadControl> m_KeybindBaseJoystickCtrlList;
    /// Whether the pad is the hands in use; set by `SetGamepadControllerActive`, asked through `GetHands`.
    static inline bool m_IsControllerActive = false;

    std::vector<KeybindBaseKey> m_KeybindBaseKeyListDefault;
    std::vector<KeybindBaseGamepadControl> m_KeybindBaseJoystickCtrlListDefault;
    /// Hints line up in this table's order.
    std::vector<GameActionBaseKeyData> m_GameActionBaseKeyDataList;
    std::vector<GameActionBaseKeyData> m_GameActionBaseJoystickCtrlDataList;
    bool m_IsUpdatingKeybind = false;
    bool m_IsUpdatingGamepadKeybind = false;

private:
    enum class Edge { Down, Up, UpInWorld, Held };

    /// Unlike `Instance`, it still answers while the application closes.
    static InputManager& Self();
    static bool ReadAction(EGameAction action, Edge edge);
    static bool ReadBaseKey(EGameBaseKey baseKey, Edge edge);
    static bool ReadPadButton(EGamepadControlBtn button, Edge edge);
    static bool IsHandKeyHeld(KeyCode fixedKey, EGameAction action);

    void WhenCreated() override;
    void WhenStarted() override;
    void Update() override;
    void LateUpdate() override;
    void LoadKeybinds();
    static void PublishMoveKeys();
    void DetectMode();
    void CaptureKey();
    void CapturePadButton();

    std::vector<KeybindBaseKey> m_KeybindBaseKeyListBeforeEdit;
    std::vector<KeybindBaseGamepadControl> m_KeybindBaseJoystickCtrlListBeforeEdit;
    std::vector<EGamepadControlBtn> m_ButtonsUsedByMenu;
    bool m_HasKeybindChanges = false;
    bool m_IsSliderActive = false;
    bool m_IsContollerDisabled = false;
    bool m_IsLayoutInSavedBinds = false;
    int m_CurrentKeyboardIndex = 0;
    /// -1, 0 or 1 for each axis.
    int m_LeftAnalogState[2] = {0, 0};
    Ref<KeybindSetting> m_CurrentKeybindSettingUI;
    EGameBaseKey m_CurrentKeybindGameBaseKey = EGameBaseKey::None;
    EGameBaseKey m_CurrentKeybindGameBaseKeySecondary = EGameBaseKey::None;
};
