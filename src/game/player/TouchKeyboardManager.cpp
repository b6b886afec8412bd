/*
 * Runs a single text entry at a time, with m_IsWaitingInput as the gate. StartInput loads the text
 * and options and turns on the window's text input, Update applies each frame's keystrokes, and
 * Finish queues the result as an event and closes the entry through CancelInput.
 */
#include "game/player/TouchKeyboardManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/text/RichText.h"
#include "game/frame/Events.h"

namespace {

constexpr int kUsualMaxLength = 1000;

bool IsSpecial(char32_t character) { return character == '_' || character == ',' || character == '`'; }

}  // namespace

bool TouchKeyboardManager::StartInput(const std::string& startText, int maxLength, bool isHidden,
                                      bool doSpecialCharacterCheck) {
    TouchKeyboardManager& self = *Instance();
    // Tests and claims the entry in one step. A refused start returns before any field is written,
    // so the running entry keeps its text and limit.
    if (std::exchange(self.m_IsWaitingInput, true)) return false;
    self.m_Text = DecodeUtf8(startText);
    self.m_MaxLength = maxLength > 0 ? maxLength : kUsualMaxLength;
    self.m_IsHidden = isHidden;
    self.m_DoSpecialCharacterCheck = doSpecialCharacterCheck;
    Window::SetTextInput(true);
    return true;
}

void TouchKeyboardManager::CancelInput() {
    if (std::exchange(Instance()->m_IsWaitingInput, false)) Window::SetTextInput(false);
}

void TouchKeyboardManager::Update() {
    if (!m_IsWaitingInput) return;
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        // Length counts code points, not bytes. With a limit of 5, "abcd" followed by "xyz"
        // becomes "abcdx".
        if (keystroke.key == KeyCode::None) m_Text = (m_Text + DecodeUtf8(keystroke.text)).substr(0, m_MaxLength);
        if (keystroke.key == KeyCode::Backspace && !m_Text.empty()) m_Text.pop_back();
    }
    const bool isCancelled = Input::KeyDown(KeyCode::Escape);
    // Cleared before Finish, so that cancelling still sends the event and whoever waits for it
    // gets an answer.
    if (isCancelled) m_Text.clear();
    if (isCancelled || Input::KeyDown(KeyCode::Return) || Input::KeyDown(KeyCode::KeypadEnter)) Finish();
}

void TouchKeyboardManager::Finish() {
    if (m_DoSpecialCharacterCheck) std::ranges::replace_if(m_Text, IsSpecial, U' ');
    const std::string text = EncodeUtf8(m_Text);
    if (!m_IsHidden) Log::Info("User typed in {}", text);
    CEventManager::QueueEvent(CEventPlayer_WaitForKeyboardInput(text));
    CancelInput();
}
