#pragma once

#include "engine/ui/UiFwd.h"
#include "game/frame/UIScreenBase.h"

#include <string>
#include <vector>

class VirtualKeyboardScreenUI;

/// One key of the on-screen keyboard.
class VirtualKeyboardBtnKey : public Component {
public:
    enum class Role { Character, Spacebar, Back, Capital, Done };

    void Init(VirtualKeyboardScreenUI& screen);
    void EvaluateKey();
    void OnPressButton();

    Ref<Label> m_KeyText;
    std::string m_String;
    /// In place of the capital letter; may be empty.
    std::string m_AltString;
    Role m_Role = Role::Character;

private:
    Ref<VirtualKeyboardScreenUI> m_VirtualKeyboardScreenUI;
};

/// The keyboard that a pad types on. Done writes the text into the field as if it had been typed there.
class VirtualKeyboardScreenUI : public UIScreenBase {
public:
    static constexpr size_t kMaxLength = 30;

    void SetInitialText(const std::string& text, TextField& inputText);
    void OnPressButton(const std::string& text);
    void OnPressSpaceKey() { OnPressButton(" "); }
    void OnPressBackKey();
    void OnPressDoneKey();
    void OnPressCapitalKey() { ToggleAltActive(); }
    void ToggleAltActive();
    void UpdateOutputText();

    Ref<Label> m_OutputShowText;
    std::vector<Ref<VirtualKeyboardBtnKey>> m_VirtualKeyboardBtnKeyList;
    /// One of the two shows, to suit the field.
    Ref<Node> m_LetterKeys;
    Ref<Node> m_NumberKeys;
    bool m_IsAltActive = false;

private:
    void OnScreenCreated() override;
    void RunUpdate() override;

    Ref<TextField> m_InputText;
    bool m_ShowLineCursor = true;
    float m_Timer = 0;
    std::u32string m_CurrentString;
};
