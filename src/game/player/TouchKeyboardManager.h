#pragma once

#include "game/frame/CSingleton.h"

/// Takes one line of text without a field, from the keyboard or a phone's on-screen one, and delivers it as
/// `CEventPlayer_WaitForKeyboardInput`: the text on Enter, and an empty one on Escape.
class TouchKeyboardManager : public CSingleton<TouchKeyboardManager> {
public:
    /// False while another entry is under way. A length of 0 is the usual limit; the check turns "_", "," and "`"
    /// into blanks.
    static bool StartInput(const std::string& startText, int maxLength, bool isHidden, bool doSpecialCharacterCheck);
    /// Without an event.
    static void CancelInput();

private:
    void Update() override;
    void Finish();

    std::u32string m_Text;
    size_t m_MaxLength = 0;
    bool m_IsWaitingInput = false;
    bool m_IsHidden = false;
    bool m_DoSpecialCharacterCheck = true;
};
