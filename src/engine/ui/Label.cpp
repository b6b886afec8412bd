/*
 * Turns a string or a translated term into glyph pictures, in stages held by one cache. Shaped()
 * lays the text out, Typeset() places it in the current rectangle, and MakeQuads() fetches glyphs
 * from the atlas for the painter's density. Paint() runs them in that order, and each stage is
 * redone only when what it depends on has changed. Changes to text or shape go through Changed(),
 * which drops the cache, while colour and shadow are read at painting time.
 */
#include "engine/ui/Label.h"

#include "engine/platform/Locale.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Painter.h"

namespace {

// In the world every text shares two sizes of letter.
constexpr float kWorldEmPixels = 48;
constexpr float kLargeWorldEmPixels = 112;
// The comparison is strict: a size of 64 still uses the smaller letters.
constexpr float kLargeWorldText = 64;

constexpr float kLargestEmPixels = 200;
constexpr float kSubpixelSteps = 3;

struct GlyphQuad {
    Sprite sprite;
    Rect area;
    std::optional<Color> color;
};

// For text on a screen: snaps glyphs to the pixel grid to keep them crisp, and shares pictures
// between nearly equal sizes.
GlyphQuad SharpQuad(Atlas& atlas, const PlacedGlyph& glyph, float outline, float density) {
    // Caps the picture, not the letter: size 100 at density 3 would need 300 pixels, so density
    // drops to 2. The area is divided by the same density, so the letter keeps its size.
    density = std::min(density, kLargestEmPixels / glyph.size);
    // The pen snaps to thirds of a pixel: 10.4 becomes 10.33, split into whole pixel 10 and a
    // shift of 0.33 for the atlas. That bounds the pictures of a glyph to three shifts.
    const float x = Round(glyph.pen.x * density * kSubpixelSteps) / kSubpixelSteps;
    const Vec2 pen(std::floor(x), Round(glyph.pen.y * density));
    // Rounded to half pixels, so 17.3 and 17.6 share the pictures of 17.5.
    const float pixels = Round(glyph.size * density * 2) / 2;
    const auto [sprite, area] =
        atlas.Glyph({glyph.face, glyph.glyph, pixels, outline * density, x - pen.x, glyph.italic});
    return {sprite, {(pen + area.min) / density, (pen + area.max) / density}, glyph.color};
}

GlyphQuad WorldQuad(Atlas& atlas, const PlacedGlyph& glyph, float outline) {
    const float pixels = glyph.size > kLargeWorldText ? kLargeWorldEmPixels : kWorldEmPixels;
    // Pixels for each unit of text: 2 at size 24, 1.4 at size 80. The pen is not snapped, as text
    // in the world has no fixed pixel grid.
    const float density = pixels / glyph.size;
    const auto [sprite, area] =
        atlas.Glyph({glyph.face, glyph.glyph, pixels, std::ceil(outline * density), 0, glyph.italic});
    return {sprite, {glyph.pen + area.min / density, glyph.pen + area.max / density}, glyph.color};
}

}  // namespace

// Each stage is made from the one before, and only when somebody needs it.
struct Label::Cache {
    Cache(const std::string& text, const TextStyle& style) : layout(text, style), naturalSize(layout.Measure()) {}

    TextLayout layout;
    Vec2 naturalSize;
    std::optional<Rect> box;
    PlacedText placed;
    std::optional<float> density;
    std::vector<GlyphQuad> outlines, letters;
};

Label::Label() = default;
Label::~Label() = default;

Label& Label::Changed() {
    m_Cache.reset();
    ContentChanged();
    return *this;
}

void Label::Prepare() {
    // An empty m_Term means literal text, which is never translated. A term is translated again at
    // first use after the language changes, so nobody has to tell the labels.
    if (m_Term.empty() || m_Language == Locale::Language()) return;
    m_Language = Locale::Language();
    m_Text = Tr(m_Term);
    Changed();
}

const std::string& Label::Text() {
    Prepare();
    return m_Text;
}

std::string Label::PlainText() { return m_Style.rich ? RichText::WithoutTags(Text()) : Text(); }

Label& Label::SetText(std::string text) {
    // Cleared before the comparison, so that even the same text stops following the language.
    m_Term.clear();
    if (text == m_Text) return *this;
    m_Text = std::move(text);
    return Changed();
}

Label& Label::SetTerm(std::string term) {
    // An empty m_Term stands for "no term", so an empty term must clear the text here.
    if (term.empty()) return SetText({});
    if (term == m_Term) return *this;
    m_Term = std::move(term);
    // Forgetting the language makes Prepare() translate the new term now, though the language is
    // the same.
    m_Language.clear();
    Prepare();
    return *this;
}

Label& Label::SetColor(Color color) {
    // Colour does not alter the layout or the glyph pictures, so the cache stays. Shadow() does
    // likewise.
    m_Style.color = color;
    return *this;
}

Label& Label::SetStyle(const TextStyle& style) {
    m_Style = style;
    return Changed();
}

Label& Label::FontSize(float size) {
    m_Style.size = size;
    return Changed();
}

Label& Label::Bold(bool isBold) {
    m_Style.bold = isBold;
    return Changed();
}

Label& Label::TabularFigures(bool isTabular) {
    m_Style.tabularFigures = isTabular;
    return Changed();
}

Label& Label::Aligned(TextAlign align, TextVAlign vertical) {
    m_Style.align = align;
    m_Style.verticalAlign = vertical;
    return Changed();
}

Label& Label::Wrap(bool wraps) {
    m_Style.wrap = wraps;
    return Changed();
}

Label& Label::Literal(bool isLiteral) {
    m_Style.rich = !isLiteral;
    return Changed();
}

Label& Label::Outline(float width, Color color) {
    m_Style.outlineWidth = width;
    m_Style.outlineColor = color;
    return Changed();
}

Label& Label::Shadow(Vec2 offset, Color color) {
    m_Style.shadowOffset = offset;
    m_Style.shadowColor = color;
    return *this;
}

Label::Cache& Label::Shaped() {
    Prepare();
    if (!m_Cache) {
        // Set before shaping, as the choice of font for a character may depend on it.
        Fonts::PreferLanguage(Locale::Language());
        m_Cache = std::make_unique<Cache>(m_Text, m_Style);
    }
    return *m_Cache;
}

Label::Cache& Label::Typeset() {
    Cache& cache = Shaped();
    if (cache.box == LocalRect()) return cache;
    cache.box = LocalRect();
    cache.placed = cache.layout.Place(LocalRect());
    // The quads were made from the old places, so MakeQuads() must build them again even at the
    // same density.
    cache.density.reset();
    return cache;
}

Vec2 Label::ContentSize(float width) {
    const Cache& cache = Shaped();
    // A width of 0 or less sets no limit. Rounding up keeps the text from being a fraction wider
    // than its box: 100.2 becomes 101.
    const bool breaks = m_Style.wrap && width > 0 && width < cache.naturalSize.x;
    return glm::ceil(breaks ? cache.layout.Measure(width) : cache.naturalSize);
}

Rect Label::TextRect() { return Typeset().placed.bounds; }

float Label::ShownSize() { return Typeset().placed.size; }

float Label::CaretX(size_t character) {
    const PlacedText& placed = Typeset().placed;
    for (const PlacedGlyph& glyph : placed.glyphs) {
        if (glyph.character == character) return glyph.pen.x;
    }
    // No glyph stands for this character, as after the last one, so the caret goes to the right
    // edge of the text.
    return placed.bounds.max.x;
}

void Label::MakeQuads(Painter& painter) {
    Cache& cache = *m_Cache;
    const float density = painter.Density();
    // Stores the new density and compares the old one in a single step. An empty optional equals
    // no number, so a fresh or re-placed text always goes on.
    if (std::exchange(cache.density, density) == density) return;

    const auto make = [&](float outline) {
        std::vector<GlyphQuad> quads;
        for (const PlacedGlyph& glyph : cache.placed.glyphs) {
            // A density of 0 marks text in the world, which has no fixed scale to the screen.
            GlyphQuad quad = density > 0 ? SharpQuad(painter.GetAtlas(), glyph, outline, density)
                                         : WorldQuad(painter.GetAtlas(), glyph, outline);
            if (quad.sprite) quads.push_back(std::move(quad));
        }
        return quads;
    };
    cache.letters = make(0);
    // The outline shrinks with the text: a width of 2.5 on size 20 that was placed at 10 becomes
    // 1.25.
    if (m_Style.outlineWidth > 0) cache.outlines = make(m_Style.outlineWidth * cache.placed.size / m_Style.size);
}

void Label::Paint(Painter& painter) {
    const float alpha = m_Style.color.a;
    // Text() comes first because it translates, so emptiness is judged in the current language.
    if (Text().empty() || alpha <= 0 || painter.IsTooFineToSee(m_Style.size)) return;
    const Cache& cache = Typeset();
    // Needs the cache that Typeset() has just made, and fills the quads in that same cache.
    MakeQuads(painter);

    const Vec2 origin = painter.Snap(Vec2(0));
    const auto paint = [&](const GlyphQuad& quad, Vec2 offset, Color color) {
        painter.Picture(quad.sprite, {quad.area.min + offset, quad.area.max + offset},
                        color.WithAlpha(color.a * alpha));
    };
    if (m_Style.shadowOffset != Vec2(0)) {
        // The outlined shapes are wider, so the shadow is cast from them if there are any.
        // Shadows, outlines and letters are painted in separate passes, so that no outline covers
        // a neighbouring letter.
        for (const GlyphQuad& quad : cache.outlines.empty() ? cache.letters : cache.outlines) {
            paint(quad, origin + m_Style.shadowOffset, m_Style.shadowColor);
        }
    }
    for (const GlyphQuad& quad : cache.outlines) paint(quad, origin, m_Style.outlineColor);
    for (const GlyphQuad& quad : cache.letters) paint(quad, origin, quad.color.value_or(m_Style.color.WithAlpha(1)));
}
