#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/Fonts.h"

// One line of text as the outlines of the game's bold face, for artwork. No fallback fonts.
class Lettering {
public:
    static constexpr float kCapHeight = 0.7f;

    explicit Lettering(std::string_view utf8);

    // At size 1, like kCapHeight.
    float Width() const { return m_Width; }
    // `origin` is the left end of the baseline; y runs down.
    std::string SvgPath(Vec2 origin, float size) const;

private:
    Fonts::Face m_Face;
    std::vector<Fonts::ShapedGlyph> m_Glyphs;
    float m_Width = 0;
};
