#pragma once

#include "engine/text/TextStyle.h"
#include "engine/ui/Widget.h"

/// Text in a rectangle. It shrinks rather than overflow.
class Label : public Chainable<Label> {
public:
    Label();
    ~Label() override;

    /// With its tags, and translated if it is a term.
    const std::string& Text();
    /// As the player reads it.
    std::string PlainText();
    /// Shown as it is. Setting the same text again costs nothing.
    Label& SetText(std::string text);
    /// Shown translated, and again when the language changes.
    Label& SetTerm(std::string term);
    const std::string& Term() const { return m_Term; }

    Color GetColor() const { return m_Style.color; }
    Label& SetColor(Color color);
    void SetAlpha(float alpha) { m_Style.color.a = alpha; }
    const TextStyle& Style() const { return m_Style; }
    Label& SetStyle(const TextStyle& style);
    Label& FontSize(float size);
    Label& Bold(bool isBold = true);
    /// For a figure that changes while it is read: every digit takes one width.
    Label& TabularFigures(bool isTabular = true);
    Label& Aligned(TextAlign align, TextVAlign vertical = TextVAlign::Middle);
    Label& Centered() { return Aligned(TextAlign::Center); }
    Label& RightAligned() { return Aligned(TextAlign::Right); }
    Label& Wrap(bool wraps = true);
    /// Tags are shown and not obeyed: for what a player typed.
    Label& Literal(bool isLiteral = true);
    Label& Outline(float width, Color color);
    Label& Shadow(Vec2 offset, Color color);

    /// The rectangle round the letters, in the node's own frame.
    Rect TextRect();
    /// The size of the letters as shown, after any shrinking to fit, in the node's own frame.
    float ShownSize();
    /// Where the caret stands before that character, in the node's own frame.
    float CaretX(size_t character);

    void Paint(Painter& painter) override;

protected:
    Vec2 ContentSize(float width) override;
    void Prepare() override;

private:
    struct Cache;

    Label& Changed();
    Cache& Shaped();
    Cache& Typeset();
    void MakeQuads(Painter& painter);

    std::string m_Text;
    std::string m_Term;
    std::string m_Language;  // of the translation
    TextStyle m_Style;
    std::unique_ptr<Cache> m_Cache;
};
