/*
 * Text is edited as code points, so the caret and the limit count those, and UTF-8 is used only on
 * the way in and out. One file-wide reference, `focused`, names the field that has the keyboard.
 * `ReadKeyboard` passes the frame's keystrokes to `Edit`, which changes text, caret and selection,
 * and then shows and reports the result once. The caret must stay within 0..size, as inserting and
 * erasing index with it.
 */
#include "engine/ui/TextField.h"

#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/scene/Time.h"
#include "engine/text/RichText.h"
#include "engine/ui/Kit.h"
#include "engine/ui/Painter.h"

namespace {

constexpr Insets kTextMargin{14, 2};
constexpr double kBlinkSeconds = 1.1;
// With a blink of 1.1 seconds the caret is lit for 0.66 and dark for 0.44.
constexpr double kLitPartOfBlink = 0.6;

Ref<TextField> focused;

}  // namespace

TextField::TextField() {
    Events().down.Add([this](const PointerEvent& event) {
        // Placing the caret drops the selection, so an unfocused field leaves it alone.
        if (IsFocused()) PlaceCaretAt(event.position);
    });
}

TextField* TextField::Focused() { return focused; }

std::string TextField::Text() const { return EncodeUtf8(m_Text); }

void TextField::SetText(std::string_view text) {
    const std::u32string before = m_Text;
    SetTextWithoutNotify(text);
    if (m_Text != before) onChanged(Text());
}

void TextField::SetTextWithoutNotify(std::string_view text) {
    // A caret at the end stays there: when "ab" becomes "abcd" it goes from 2 to 4, while one at 1
    // stays at 1.
    const bool wasAtEnd = m_Caret == m_Text.size();
    m_Text = DecodeUtf8(text).substr(0, m_Limit);
    m_Caret = wasAtEnd ? m_Text.size() : std::min(m_Caret, m_Text.size());
    ShowText();
}

TextField& TextField::Limit(int length) {
    // Without the `max`, a negative length would turn into a huge limit.
    m_Limit = size_t(std::max(length, 0));
    SetTextWithoutNotify(Text());
    return *this;
}

TextField& TextField::Accept(Content content) {
    m_Content = content;
    return *this;
}

TextField& TextField::Placeholder(std::string term) {
    if (!m_Placeholder) m_Placeholder = kit::Text(*this, {}).SetColor(Theme::kDisabledInk).Fill(kTextMargin);
    m_Placeholder->SetTerm(std::move(term));
    ShowText();
    return *this;
}

Label& TextField::GetLabel() {
    if (!m_Label) m_Label = kit::Value(*this).Literal().Fill(kTextMargin);
    return *m_Label;
}

void TextField::ShowText() {
    GetLabel().SetText(Text());
    if (m_Placeholder) m_Placeholder->SetActive(m_Text.empty());
}

void TextField::WhenPressed() { Focus(); }

void TextField::Focus() {
    if (IsFocused()) return;
    // The other field must finish first, as its `EndEditing` clears `focused` and turns text input
    // off.
    if (focused) focused->EndEditing();
    focused = this;
    m_TextBeforeEditing = m_Text;
    m_Caret = m_Text.size();
    m_IsAllSelected = true;
    Window::SetTextInput(true);
    onFocus();
}

void TextField::EndEditing() {
    // Hiding a field that is not focused must not take the keyboard from the one that is.
    if (!IsFocused()) return;
    // Cleared before `onEndEdit`, so a listener finds the field unfocused and may focus another.
    focused = nullptr;
    Window::SetTextInput(false);
    onEndEdit(Text());
}

void TextField::ReadKeyboard() {
    const std::u32string before = m_Text;
    for (const Keystroke& keystroke : Input::Keystrokes()) Edit(keystroke);

    const bool cancels = Input::KeyDown(KeyCode::Escape);
    const bool submits = Input::KeyDown(KeyCode::Return) || Input::KeyDown(KeyCode::KeypadEnter);
    if (cancels) SetTextWithoutNotify(EncodeUtf8(m_TextBeforeEditing));
    // One report for the whole frame, and none if typing and erasing cancel out. Escape after an
    // earlier edit differs from `before`, so the restored text is reported too.
    if (m_Text != before) {
        ShowText();
        onChanged(Text());
    }
    if (cancels || submits || !IsInteractable()) EndEditing();
    if (submits) onSubmit(Text());
}

// Applies to typing only; `SetText` obeys the limit but not the content.
bool TextField::Accepts(char32_t character) const {
    if (m_Text.size() >= m_Limit) return false;
    if (m_Content == Content::Any) return character >= ' ' && character != 0x7F;
    // Both separators stay as typed: whichever comes last is the decimal point, the others group thousands.
    if (character == '.' || character == ',') return m_Content == Content::Decimal;
    return character >= '0' && character <= '9';
}

void TextField::Edit(const Keystroke& keystroke) {
    switch (keystroke.key) {
        case KeyCode::None: return Type(DecodeUtf8(keystroke.text));
        case KeyCode::Backspace: return Erase(true);
        case KeyCode::Delete: return Erase(false);
        // At 0 the subtraction would wrap round, and `MoveCaret` would clamp that to the end.
        case KeyCode::Left: return MoveCaret(m_IsAllSelected || m_Caret == 0 ? 0 : m_Caret - 1);
        case KeyCode::Right: return MoveCaret(m_Caret + 1);
        case KeyCode::Home: return MoveCaret(0);
        case KeyCode::End: return MoveCaret(m_Text.size());
        case KeyCode::A:
            if (Input::KeyHeld(KeyCode::LeftControl) || Input::KeyHeld(KeyCode::RightControl)) m_IsAllSelected = true;
            return;
        default: return;
    }
}

void TextField::Type(std::u32string_view typed) {
    for (char32_t character : typed) {
        // Erasing comes before the limit is checked, so a full field can be typed over. It also
        // ends the selection, so the following characters are added and replace nothing.
        if (m_IsAllSelected) Erase(true);
        if (Accepts(character)) m_Text.insert(m_Caret++, 1, character);
    }
}

void TextField::Erase(bool backwards) {
    if (m_IsAllSelected) {
        m_Text.clear();
        MoveCaret(0);
    } else if (!backwards) {
        // At the end of the text this erases nothing.
        m_Text.erase(m_Caret, 1);
    } else if (m_Caret > 0) {
        m_Text.erase(--m_Caret, 1);
    }
}

void TextField::MoveCaret(size_t to) {
    m_Caret = std::min(to, m_Text.size());
    m_IsAllSelected = false;
}

void TextField::PlaceCaretAt(Vec2 screenPoint) {
    const float x = GetLabel().ScreenToLocal(screenPoint).x;
    const auto distance = [&](size_t caret) { return std::abs(GetLabel().CaretX(caret) - x); };
    size_t nearest = 0;
    // Three characters have four caret places, hence `<=`. On a tie the earlier one stays.
    for (size_t caret = 1; caret <= m_Text.size(); ++caret) {
        if (distance(caret) < distance(nearest)) nearest = caret;
    }
    MoveCaret(nearest);
}

void TextField::Paint(Painter& painter) {
    PaintFrame(painter, IsFocused());
    if (!IsFocused() || !m_Label) return;
    // The label's rectangle and caret are in its own space, but painting happens in the field's.
    const Vec2 origin = m_Label->GetNode().LocalPosition();
    const Rect text{m_Label->TextRect().min + origin, m_Label->TextRect().max + origin};
    if (m_IsAllSelected && !m_Text.empty()) {
        painter.Box(Insets(-3, -1).Shrink(text), Theme::kAccent.WithAlpha(0.25f), {4});
    } else if (std::fmod(Time::RealNow() / kBlinkSeconds, 1) < kLitPartOfBlink) {
        const float x = m_Label->CaretX(m_Caret) + origin.x;
        painter.Box({{x - 1, text.min.y}, {x + 1, text.max.y}}, Theme::kAccent);
    }
}
