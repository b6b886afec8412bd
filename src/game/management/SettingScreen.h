#pragma once

#include "game/frame/CSingleton.h"
#include "game/persistence/ContentEnums.h"

class ControllerScreenUIExtension;
class KeybindSetting;

/// The settings pop-up, with its pages for the game, the display, the language and the binds. The controls on the
/// first two talk to `SettingsRunner` themselves.
class SettingScreen : public CSingleton<SettingScreen> {
public:
    /// Closes it when it is open.
    static void OpenScreen(bool isTitleScreen);
    /// Refused during a rebind, and with a question while changed binds are not saved.
    static void CloseScreen();
    /// Asks that question if it is due, and tells whether it is.
    static bool CheckKeybindChangesConfirmScreenPopup();
    /// The screen's own per-frame check, which in the shop the player controller drives.
    static void ManualUpdate();
    static bool IsShown() { return Find() && Find()->m_ScreenGrp->IsActive(); }
    static bool IsChangingKeybind() { return Find() && Find()->m_IsChangingKeybind; }
    void SetIsChangingKeybind(bool isChangingKeybind) { m_IsChangingKeybind = isChangingKeybind; }

    void OnPressGameSetting() { OnPressTab(kGame); }
    void OnPressDisplaySetting() { OnPressTab(kDisplay); }
    void OnPressLanguage() { OnPressTab(kLanguage); }
    void OnPressKeybindSetting();
    void OnPressKeybindKeyboard() { OnPressKeybindPage(false); }
    void OnPressKeybindController() { OnPressKeybindPage(true); }
    void OnPressSaveKeybind();
    void OnPressUndoKeybind();
    void OnPressResetKeybind();
    void OnPressConfirmKeybindChange();
    void OnPressCancelKeybindChange();
    void OnPressLanguageSelect(const std::string& language);
    void EvaluateKeybindSettingUI();
    void OnSettingUpdated(float /*amount*/) {}

    Ref<ControllerScreenUIExtension> m_ControllerScreenUIExtension;
    Ref<ControllerScreenUIExtension> m_KeybindChangesConfirmScreenUIExtension;
    Ref<Node> m_ScreenGrp;
    Ref<Node> m_GameSettingScreen;
    Ref<Node> m_DisplaySettingScreen;
    Ref<Node> m_LanguageScreen;
    Ref<Node> m_KeybindScreen;
    Ref<Node> m_KeybindKeyboardHighlight;
    Ref<Node> m_KeybindControllerHighlight;
    Ref<Node> m_KeybindKeyboardScreen;
    Ref<Node> m_KeybindControllerScreen;
    Ref<Node> m_KeybindChangesConfirmScreen;
    /// One for each tab.
    std::vector<Ref<Node>> m_SubSettingBtnHighlight;
    std::vector<Ref<KeybindSetting>> m_KeybindSettingList;
    /// A row waits for its key, or the pad holds a dropdown or slider: nearly every button is refused.
    bool m_IsChangingKeybind = false;

private:
    enum Tab { kGame, kDisplay, kLanguage, kKeybinds };

    void Update() override;
    void OnPressTab(Tab tab);
    void OnPressKeybindPage(bool isGamepad);
    void ShowTab(Tab tab);
    void CloseKeybindQuestion();

    bool m_IsTitleScreen = true;
    /// As it was when the pop-up opened.
    EMoneyCurrencyType m_CurrentCurrencyType = EMoneyCurrencyType::USD;
};
