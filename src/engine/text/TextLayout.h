#pragma once

#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"

struct PlacedGlyph {
    Fonts::Face face;
    uint32_t glyph;
    uint32_t character;
    Vec2 pen;  // on the baseline
    float advance;
    float size;
    bool italic;
    std::optional<Color> color;
};

struct PlacedText {
    std::vector<PlacedGlyph> glyphs;
    Rect bounds;
    float size = 0;  // after shrinking
    int lineCount = 0;
};

/// A text turned into glyphs once, to be measured and set in any box.
class TextLayout {
public:
    TextLayout(std::string_view text, const TextStyle& style);

    /// At the style's own size. A `width` of 0 is unlimited.
    Vec2 Measure(float width = 0) const;
    /// y is up. A box without width or height sets no limit that way.
    PlacedText Place(const Rect& box) const;

private:
    struct Glyph {
        Fonts::ShapedGlyph shape;
        Fonts::Face face;
    };
    // Lengths in ems of the style's size.
    struct Line {
        size_t begin, end;
        float width, height;
    };
    struct Lines {
        std::vector<Line> lines;
        Vec2 extent{0};
        bool splitsWord = false;
    };

    void FindDirections();
    void ShapeRuns();
    Lines Break(float width) const;
    Line MakeLine(size_t begin, size_t end) const;
    std::pair<Lines, float> Fit(Vec2 room) const;
    void PlaceLine(const Line& line, Vec2 pen, float size, PlacedText& placed) const;

    TextStyle m_Style;
    RichText m_Text;
    std::vector<int8_t> m_Levels;  // odd runs right to left
    std::vector<float> m_Advances;
    std::vector<Glyph> m_Glyphs;  // by character; left to right within one
};
