/*
 * Edits a copy of a text field's content with on-screen keys and writes it back only on Done. Each
 * key holds a reference to the screen and reports its press there, while the screen makes the keys
 * redraw their labels when the shift changes. SetInitialText must give it a field, for RunUpdate
 * closes the screen without one.
 */
#include "game/player/VirtualKeyboardScreenUI.h"

#include "engine/scene/Time.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "game/frame/SoundManager.h"

#include <cctype>

namespace {

constexpr float kBlinkSeconds = 1;

std::string ToUpper(std::string text) {
    // The cast matters because std::toupper is undefined for negative values, which bytes above
    // 127 can be where char is signed.
    for (char& letter : text) letter = char(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

void VirtualKeyboardBtnKey::Init(VirtualKeyboardScreenUI& screen) {
    m_VirtualKeyboardScreenUI = screen;
    EvaluateKey();
}

void VirtualKeyboardBtnKey::EvaluateKey() {
    if (m_Role != Role::Character) return;
    // A key "a" without an alternate shows "A" under shift, and a key "1" with the alternate "!"
    // shows "!".
    const std::string alternate = m_AltString.empty() ? ToUpper(m_String) : m_AltString;
    m_KeyText->SetText(m_VirtualKeyboardScreenUI->IsAltActive() ? alternate : m_String);
}

void VirtualKeyboardBtnKey::OnPressButton() {
    VirtualKeyboardScreenUI& screen = *m_VirtualKeyboardScreenUI;
    switch (m_Role) {
        // Sends the label as shown, so the letter's case was already settled by EvaluateKey.
        case Role::Character: screen.OnPressButton(m_KeyText->Text()); break;
        case Role::Spacebar: screen.OnPressSpaceKey(); break;
        case Role::Back: screen.OnPressBackKey(); break;
        case Role::Capital: screen.OnPressCapitalKey(); break;
        case Role::Done: screen.OnPressDoneKey(); break;
    }
    SoundManager::GenericLightTap();
}

void VirtualKeyboardScreenUI::OnScreenCreated() {
    UIScreenBase::OnScreenCreated();
    // Every key needs its screen before SetShift, which has each of them read the shift state
    // through it.
    for (VirtualKeyboardBtnKey* key : m_VirtualKeyboardBtnKeyList) key->Init(*this);
    SetShift(Shift::Off);
}

void VirtualKeyboardScreenUI::RunUpdate() {
    // The field's screen may have been closed with a key, from under the keyboard.
    if (!m_InputText || !m_InputText->GetNode().IsActiveInHierarchy()) return CloseScreen();
    // In real time, for it blinks over a paused game too.
    m_Timer += Time::RealDelta();
    if (m_Timer < kBlinkSeconds) return;
    m_Timer = 0;
    m_ShowLineCursor = !m_ShowLineCursor;
    UpdateOutputText();
}

void VirtualKeyboardScreenUI::SetInitialText(const std::string& text, TextField& inputText) {
    m_InputText = inputText;
    // The stricter of the keyboard's and the field's limits holds, counted in code points.
    m_MaxLength = std::min(size_t(kMaxLength), inputText.MaxLength());
    m_CurrentString = DecodeUtf8(text).substr(0, m_MaxLength);
    SetShift(Shift::Off);
    const bool wantsLetters = inputText.Accepted() == TextField::Content::Any;
    m_LetterKeys->SetActive(wantsLetters);
    m_NumberKeys->SetActive(!wantsLetters);
    UpdateOutputText();
}

void VirtualKeyboardScreenUI::OnPressButton(const std::string& text) {
    // A press on a full text changes nothing, and a single shift stays pending.
    if (m_CurrentString.size() >= m_MaxLength) return;
    m_CurrentString += DecodeUtf8(text);
    UpdateOutputText();
    // Comes after the text has been added, since SetShift rewrites the label that the text came
    // from.
    if (m_Shift == Shift::Once) SetShift(Shift::Off);
}

// A shift waits over a space for the letter that follows it.
void VirtualKeyboardScreenUI::OnPressSpaceKey() {
    if (m_CurrentString.size() < m_MaxLength) m_CurrentString += U' ';
    UpdateOutputText();
}

void VirtualKeyboardScreenUI::OnPressBackKey() {
    if (!m_CurrentString.empty()) m_CurrentString.pop_back();
    UpdateOutputText();
}

void VirtualKeyboardScreenUI::OnPressDoneKey() {
    m_InputText->SetText(EncodeUtf8(m_CurrentString));
    // Passes on the text read back from the field, so listeners get what the field now holds.
    m_InputText->onEndEdit(m_InputText->Text());
    CloseScreen();
}

void VirtualKeyboardScreenUI::OnPressCapitalKey() {
    constexpr Shift kNext[] = {Shift::Once, Shift::Locked, Shift::Off};
    // Indexed by the current state: Off leads to Once, Once to Locked, and Locked to Off. This
    // table and m_ShiftLooks both depend on the order of the enum.
    SetShift(kNext[int(m_Shift)]);
}

void VirtualKeyboardScreenUI::SetShift(Shift shift) {
    m_Shift = shift;
    for (VirtualKeyboardBtnKey* key : m_VirtualKeyboardBtnKeyList) key->EvaluateKey();
    const ShiftLook& look = m_ShiftLooks[int(shift)];
    m_CapitalKey->SetIcon(look.icon).SetColor(look.color);
}

// The bar is there even while it is unseen, so that the text does not shift.
void VirtualKeyboardScreenUI::UpdateOutputText() {
    const char* cursor = m_ShowLineCursor ? "|" : "<color=#00000000>|</color>";
    // Only the typed text is escaped, so a typed "<" appears as itself, while the cursor's colour
    // markup still works.
    m_OutputShowText->SetText(RichText::Escape(EncodeUtf8(m_CurrentString)) + cursor);
}
