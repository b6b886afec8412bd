/*
 * Sets a text with TextLayout and blends its glyphs into a bitmap, one stamp for each. The box is
 * turned from rows counted downwards into the layout's y-up space, and PaintGlyph turns each pen
 * back.
 */
#include "engine/text/TextPainting.h"

#include "engine/render/Bitmap.h"
#include "engine/text/TextLayout.h"

namespace {

// The pen's y is up, from the picture's top edge.
void PaintGlyph(Bitmap& picture, const PlacedGlyph& glyph, Vec2 pen, float outline, Color color) {
    // The whole column places the stamp, and the fraction left over goes to the rasterizer as a
    // shift.
    const float column = std::floor(pen.x);
    const Fonts::GlyphPicture shape =
        Fonts::Rasterize({glyph.face, glyph.glyph, glyph.size, outline, pen.x - column, glyph.italic});
    if (shape.coverage.empty()) return;
    Bitmap stamp(shape.width, shape.height, Pixel::From(color));
    for (size_t i = 0; i < shape.coverage.size(); ++i) stamp.Pixels()[i].a = uint8_t(shape.coverage[i] * color.a);
    picture.Blend(stamp, int(column) + shape.left, -RoundToInt(pen.y) - shape.top);
}

}  // namespace

void PaintText(Bitmap& picture, std::string_view text, const TextStyle& style, Vec2 topLeft, Vec2 size) {
    // A top left of (10, 20) with size (100, 30) gives a box from (10, -50) to (110, -20).
    const Vec2 corner{topLeft.x, -topLeft.y - size.y};
    const PlacedText placed = TextLayout(text, style).Place({corner, corner + size});
    // The outline shrinks with the letters: 2 at size 20 becomes 1 at size 10.
    const float outline = style.outlineWidth * placed.size / style.size;
    if (style.shadowOffset != Vec2(0)) {
        for (const PlacedGlyph& glyph : placed.glyphs)
            PaintGlyph(picture, glyph, glyph.pen + style.shadowOffset, outline, style.shadowColor);
    }
    // A pass over the whole text, so that no outline covers a neighbour's face.
    if (outline > 0) {
        for (const PlacedGlyph& glyph : placed.glyphs)
            PaintGlyph(picture, glyph, glyph.pen, outline, style.outlineColor);
    }
    for (const PlacedGlyph& glyph : placed.glyphs)
        PaintGlyph(picture, glyph, glyph.pen, 0, glyph.color.value_or(style.color));
}
