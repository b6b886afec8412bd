#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiFwd.h"
#include "game/frame/UIScreenBase.h"

#include <array>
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
    /// The most it takes; a field that takes fewer characters stops it sooner.
    static constexpr int kMaxLength = 30;

    /// As on a phone: the capital key shifts the next character only, and a second press holds it.
    enum class Shift { Off, Once, Locked };
    /// How the capital key shows a state. The pictures differ, for colour is not enough.
    struct ShiftLook {
        std::string icon;
        Color color;
    };

    void SetInitialText(const std::string& text, TextField& inputText);
    void OnPressButton(const std::string& text);
    void OnPressSpaceKey();
    void OnPressBackKey();
    void OnPressDoneKey();
    /// Off, once, held, and off again.
    void OnPressCapitalKey();
    void SetShift(Shift shift);
    Shift GetShift() const { return m_Shift; }
    /// The keys show their capitals or alternates.
    bool IsAltActive() const { return m_Shift != Shift::Off; }
    void UpdateOutputText();

    Ref<Label> m_OutputShowText;
    std::vector<Ref<VirtualKeyboardBtnKey>> m_VirtualKeyboardBtnKeyList;
    /// One of the two shows, to suit the field.
    Ref<Node> m_LetterKeys;
    Ref<Node> m_NumberKeys;
    Ref<Button> m_CapitalKey;
    /// By `Shift`.
    std::array<ShiftLook, 3> m_ShiftLooks;

private:
    void OnScreenCreated() override;
    void RunUpdate() override;

    Ref<TextField> m_InputText;
    size_t m_MaxLength = kMaxLength;
    Shift m_Shift = Shift::Off;
    bool m_ShowLineCursor = true;
    float m_Timer = 0;
    std::u32string m_CurrentString;
};
