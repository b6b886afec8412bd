#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The installed typefaces: Quicksand, and Noto for the letters it lacks.
namespace Fonts {

using Face = uint16_t;

/// Lengths are in ems.
struct ShapedGlyph {
    uint32_t glyph;
    uint32_t character;  // index of the first character it stands for
    float advance;
    float offsetX;
    float offsetY;
};

struct GlyphRequest {
    Face face = 0;
    uint32_t glyph = 0;
    float pixels = 0;   // size of the em
    float outline = 0;  // pixels by which the shape grows
    float shiftX = 0;   // a fraction of a pixel
    bool italic = false;
};

struct GlyphPicture {
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen to the picture's left edge
    int top = 0;   // from the baseline up to its top edge
    std::vector<uint8_t> coverage;
};

/// One piece of a glyph's outline, as in an SVG path: a letter, then x and y of each point, in ems with y up.
struct OutlineStep {
    char command;
    std::vector<float> coordinates;
};

/// Chinese and Japanese share characters but draw them differently.
void PreferLanguage(const std::string& code);

/// Throws when no font at all is installed.
Face FaceFor(char32_t character, bool bold);
std::string FamilyOf(Face face);

/// Shapes text[begin, end) in the context of the whole text. Glyphs come in left-to-right order. Tabular figures give
/// every digit one width: the font's own, or else a cell with the digit's ink in the middle.
std::vector<ShapedGlyph> Shape(std::u32string_view text, size_t begin, size_t end, Face face, bool rightToLeft,
                               bool tabularFigures = false);

GlyphPicture Rasterize(const GlyphRequest& request);
std::vector<OutlineStep> Outline(Face face, uint32_t glyph);

}  // namespace Fonts
