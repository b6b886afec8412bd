#pragma once

#include "engine/ui/Control.h"

struct Keystroke;

/// One line that the player types, shown literally. Editing starts with all of it selected.
class TextField : public Chainable<TextField, Control> {
public:
    enum class Content { Any, Integer, Decimal };

    TextField();

    /// The field that takes the keyboard now, or null.
    static TextField* Focused();

    std::string Text() const;
    /// Cut to the limit; notifies on a real change.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    /// In characters.
    TextField& Limit(int length);
    size_t MaxLength() const { return m_Limit; }
    /// What may be typed.
    TextField& Accept(Content content);
    Content Accepted() const { return m_Content; }
    /// The term shown while it is empty.
    TextField& Placeholder(std::string term);
    Label& GetLabel();

    bool IsFocused() const { return Focused() == this; }
    void Focus();
    void EndEditing();

    std::string Caption() const override { return Text(); }
    void Paint(Painter& painter) override;
    /// For the frame loop, while focused.
    void ReadKeyboard();

    Signal<const std::string&> onChanged;
    /// Enter, Escape (which first restores the old text), a press elsewhere, or the field being hidden.
    Signal<const std::string&> onEndEdit;
    /// Enter only, after `onEndEdit`.
    Signal<const std::string&> onSubmit;
    Signal<> onFocus;

protected:
    void WhenPressed() override;
    void WhenDisabled() override { EndEditing(); }

private:
    bool Accepts(char32_t character) const;
    /// One key or text, in the order in which they were typed.
    void Edit(const Keystroke& keystroke);
    void Type(std::u32string_view typed);
    void Erase(bool backwards);
    void MoveCaret(size_t to);
    void ShowText();
    void PlaceCaretAt(Vec2 screenPoint);

    std::u32string m_Text;
    std::u32string m_TextBeforeEditing;
    size_t m_Caret = 0;
    size_t m_Limit = 200;
    bool m_IsAllSelected = false;
    Content m_Content = Content::Any;
    Ref<Label> m_Label;
    Ref<Label> m_Placeholder;
};
