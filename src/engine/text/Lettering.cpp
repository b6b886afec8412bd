/*
 * Shapes one line of text once, in ems, and writes it as SVG path data at a chosen place and size.
 */
#include "engine/text/Lettering.h"

#include <fmt/format.h>

#include "engine/text/RichText.h"

Lettering::Lettering(std::string_view utf8) : m_Face(Fonts::FaceFor(U'A', true)) {
    const std::u32string text = DecodeUtf8(utf8);
    m_Glyphs = Fonts::Shape(text, 0, text.size(), m_Face, false);
    for (const Fonts::ShapedGlyph& glyph : m_Glyphs) m_Width += glyph.advance;
}

std::string Lettering::SvgPath(Vec2 origin, float size) const {
    std::string path;
    for (const Fonts::ShapedGlyph& glyph : m_Glyphs) {
        for (const auto& [command, coordinates] : Fonts::Outline(m_Face, glyph.glyph)) {
            path += command;
            for (size_t i = 0; i < coordinates.size(); i += 2) {
                // Ems point up and the artwork down, so y is subtracted. With origin (10, 100),
                // size 20 and no glyph offset, the point (0.5, 0.7) becomes "20.00 86.00 ".
                path += fmt::format("{:.2f} {:.2f} ", origin.x + (glyph.offsetX + coordinates[i]) * size,
                                    origin.y - (glyph.offsetY + coordinates[i + 1]) * size);
            }
        }
        origin.x += glyph.advance * size;
    }
    return path;
}
