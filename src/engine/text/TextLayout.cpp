/*
 * Breaks, shrinks and places a text in a box. The constructor does the costly part once: it parses
 * the tags, finds the reading directions and shapes the glyphs. Measure and Place then work from
 * the stored advances, so they can be called for many widths. Break and Fit count in ems of the
 * style's size, and the results are multiplied by that size at the end. Characters stay in typed
 * order until PlaceLine turns them into the order seen.
 */
#include "engine/text/TextLayout.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

namespace {

// In ems.
constexpr float kLineHeight = 1.25f;
constexpr float kBaselineDepth = 0.975f;  // puts capitals in the middle of their line
constexpr float kSpareLeading = 0.2f;     // the air above and below a text, which a tight box may do without
// Slack for rounding, so that a text given just the width it measured neither wraps nor shrinks.
constexpr float kTolerance = 0.002f;

constexpr float kSmallestShrink = 0.2f;
constexpr float kSmallestShrinkToKeepWords = 0.6f;
constexpr float kSmallestShrinkOnOneLine = 0.75f;
constexpr float kGainWorthALine = 1.15f;
constexpr float kShrinkStep = 0.95f;
constexpr char32_t kFirstRightToLeft = 0x590;

// Takes in kana and full-width forms as well. Hangul lies outside, so Korean breaks at its spaces.
bool IsIdeograph(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }
bool IsAnyOf(char32_t c, std::u32string_view set) { return set.find(c) != set.npos; }

// The forbidden pairs come first and overrule the rest. As a space is among them, a break falls
// after a space and not before it.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsAnyOf(after, U" .,!?:;)、。，．！？：；）」』】ー…ゃゅょっャュョッ") || IsAnyOf(before, U"(（「『【"))
        return false;
    if (before == ' ' || before == 0x200B) return true;
    // Keeps "-5" and "3-4" whole, while "well-known" may break after the hyphen.
    if (before == '-') return after > '9';
    // Thai writes no spaces, but these vowels always begin or end a syllable.
    if (IsAnyOf(after, U"เแโใไ") || IsAnyOf(before, U"ะำๆ")) return true;
    return IsIdeograph(before) || IsIdeograph(after);
}

// `side` is 0, 1 or 2 for low end, middle or high end: an extent of 40 between 0 and 100 starts at
// 0, 30 or 60.
float StartOf(float low, float high, float extent, int side) {
    return low + (high - low - extent) * 0.5f * float(side);
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style)
    : m_Style(style), m_Text(RichText::Parse(text, style)) {
    FindDirections();
    ShapeRuns();
}

void TextLayout::FindDirections() {
    const std::u32string& text = m_Text.characters;
    // Even levels read left to right, odd ones right to left. Line breaks keep level 0.
    m_Levels.assign(text.size(), 0);
    if (std::ranges::all_of(text, [](char32_t c) { return c < kFirstRightToLeft; })) return;

    for (size_t begin = 0, end = 0; begin < text.size(); begin = end + 1) {
        end = std::min(text.find('\n', begin), text.size());
        if (end == begin) continue;
        // Lets FriBidi take each paragraph's direction from its own first letter with a clear one.
        FriBidiParType direction = FRIBIDI_PAR_ON;
        const bool isSorted =
            fribidi_log2vis(reinterpret_cast<const FriBidiChar*>(&text[begin]), FriBidiStrIndex(end - begin),
                            &direction, nullptr, nullptr, nullptr, &m_Levels[begin]);
        if (!isSorted) std::fill_n(&m_Levels[begin], end - begin, 0);
    }
}

void TextLayout::ShapeRuns() {
    const std::u32string& text = m_Text.characters;
    std::vector<Fonts::Face> faces(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Control characters such as the line break are looked up as a space, so they do not pull
        // in a fallback font.
        faces[i] = Fonts::FaceFor(std::max(text[i], U' '), m_Text.looks[i].bold);
    }

    for (size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        end = begin + 1;
        if (text[begin] == '\n') continue;
        // Shape takes one face and one direction, so a run ends where either changes. Colour and
        // size do not end it, and letters go on joining across them.
        while (end < text.size() && text[end] != '\n' && faces[end] == faces[begin] && m_Levels[end] == m_Levels[begin])
            ++end;
        for (const Fonts::ShapedGlyph& shape :
             Fonts::Shape(text, begin, end, faces[begin], m_Levels[begin] % 2, m_Style.tabularFigures)) {
            m_Glyphs.push_back({shape, faces[begin]});
        }
    }
    // Right-to-left runs arrive in the order seen. PlaceLine searches by character and needs them
    // sorted; a stable sort keeps the order among glyphs of one character.
    std::ranges::stable_sort(m_Glyphs, {}, [](const Glyph& glyph) { return glyph.shape.character; });

    // A character without a glyph of its own, such as one merged into its neighbour's, stays at 0,
    // and Break never cuts before it.
    m_Advances.assign(text.size(), 0);
    for (const Glyph& glyph : m_Glyphs) {
        m_Advances[glyph.shape.character] += glyph.shape.advance * m_Text.looks[glyph.shape.character].scale;
    }
}

TextLayout::Line TextLayout::MakeLine(size_t begin, size_t end) const {
    // Whoever types a space sees the caret move.
    while ((m_Style.wrap || end < m_Text.characters.size()) && end > begin && m_Text.characters[end - 1] == ' ') --end;
    // An empty line, or one of trimmed spaces, is as high as plain text.
    Line line{begin, end, 0, begin == end ? 1.0f : 0.0f};
    for (size_t i = begin; i < end; ++i) {
        line.width += m_Advances[i];
        line.height = std::max(line.height, m_Text.looks[i].scale);
    }
    line.height *= kLineHeight * m_Style.lineSpacing;
    return line;
}

// Fills each line until a character no longer fits and goes back to the last chance to break; a
// width of 0 breaks at line breaks alone. With advances of 1, "ab cd" in a width of 4 overflows at
// the d, is cut before the c, and `used` restarts at 1 for the c.
TextLayout::Lines TextLayout::Break(float width) const {
    const std::u32string& text = m_Text.characters;
    const bool wraps = width > 0;
    Lines result;
    size_t begin = 0;
    size_t lastChance = 0;
    float used = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            result.lines.push_back(MakeLine(begin, i));
            begin = i + 1;
            used = 0;
            continue;
        }
        if (wraps && i > begin && m_Advances[i] > 0) {
            if (MayBreakBetween(text[i - 1], text[i])) lastChance = i;
            // A space never forces a break; it hangs over the edge and MakeLine trims it.
            if (text[i] != ' ' && used + m_Advances[i] > width + kTolerance) {
                // A chance at or before the line's start is an old one. Then the word itself is
                // cut, which Fit tries to avoid.
                const size_t end = lastChance > begin ? lastChance : i;
                result.splitsWord |= lastChance <= begin;
                result.lines.push_back(MakeLine(begin, end));
                begin = end;
                used = std::accumulate(&m_Advances[begin], &m_Advances[i], 0.0f);
            }
        }
        used += m_Advances[i];
    }
    // The rest always makes a line, so an empty text has one line and a final line break adds an
    // empty one.
    result.lines.push_back(MakeLine(begin, text.size()));
    for (const Line& line : result.lines) {
        result.extent = {std::max(result.extent.x, line.width), result.extent.y + line.height};
    }
    return result;
}

Vec2 TextLayout::Measure(float width) const {
    return Break(m_Style.wrap ? width / m_Style.size : 0).extent * m_Style.size;
}

// The lines, and the factor by which they were shrunk to fit a room given in ems.
std::pair<TextLayout::Lines, float> TextLayout::Fit(Vec2 room) const {
    // How far the lines must shrink for the room, between kSmallestShrink and 1. A side of the
    // room that is 0 or less sets no limit.
    const auto fittingFactor = [&](const Lines& lines) {
        const Vec2 needed = lines.extent - Vec2(kTolerance, kSpareLeading);
        const auto along = [&](int axis) { return room[axis] > 0 && needed[axis] > 0 ? room[axis] / needed[axis] : 1; };
        return Clamp(std::min(along(0), along(1)), kSmallestShrink, 1);
    };

    if (!m_Style.shrink) return {Break(m_Style.wrap ? room.x : 0), 1};

    // A long translation takes a second line before it gets tiny. What a player types stays on its one line.
    const Lines unbroken = Break(0);
    const float unbrokenFactor = fittingFactor(unbroken);
    if (!m_Style.wrap && (unbrokenFactor > kSmallestShrinkOnOneLine || !m_Style.rich || room.y <= 0))
        return {unbroken, unbrokenFactor};

    Lines lines = Break(room.x);
    float factor = 1;
    // Smaller letters leave more ems to a line, so the text is broken anew at each step. It ends
    // because the needed factor never falls below kSmallestShrink and split words stop counting at
    // kSmallestShrinkToKeepWords.
    while (fittingFactor(lines) < factor || (lines.splitsWord && factor > kSmallestShrinkToKeepWords)) {
        factor *= kShrinkStep;
        lines = Break(room.x / factor);
    }
    // More lines must be worth it: if one line needs a factor of 0.5, several must reach 0.575
    // without splitting a word.
    if (!m_Style.wrap && (lines.splitsWord || factor < unbrokenFactor * kGainWorthALine))
        return {unbroken, unbrokenFactor};
    return {lines, factor};
}

PlacedText TextLayout::Place(const Rect& box) const {
    const auto [fitted, factor] = Fit(box.Size() / m_Style.size);
    PlacedText placed;
    placed.size = m_Style.size * factor;
    placed.lineCount = int(fitted.lines.size());
    const Vec2 extent = fitted.extent * placed.size;
    const Vec2 corner{StartOf(box.min.x, box.max.x, extent.x, int(m_Style.align)),
                      StartOf(box.min.y, box.max.y, extent.y, int(TextVAlign::Bottom) - int(m_Style.verticalAlign))};
    placed.bounds = {corner, corner + extent};

    float top = placed.bounds.max.y;
    for (const Line& line : fitted.lines) {
        const float height = line.height * placed.size;
        // Takes the line height back out, leaving the size of the line's largest letters.
        const float em = height / (kLineHeight * m_Style.lineSpacing);
        // Measured from the line's middle, so extra line spacing spreads evenly above and below.
        // At size 20 and spacing 1 the line is 25 high and the baseline 12.5 + 7 = 19.5 below its
        // top.
        const float baseline = top - height / 2 - (kBaselineDepth - kLineHeight / 2) * em;
        const float left = StartOf(box.min.x, box.max.x, line.width * placed.size, int(m_Style.align));
        PlaceLine(line, {left, baseline}, placed.size, placed);
        top -= height;
    }
    return placed;
}

void TextLayout::PlaceLine(const Line& line, Vec2 pen, float size, PlacedText& placed) const {
    // From the deepest level outwards, each run of that level or deeper is turned round.
    std::vector<size_t> order(line.end - line.begin);
    std::iota(order.begin(), order.end(), line.begin);
    int deepest = 0;
    for (size_t character : order) deepest = std::max<int>(deepest, m_Levels[character]);
    // With levels 1 1 2 2, two Hebrew letters and a number, the first round gives 0 1 3 2 and the
    // second 2 3 1 0: the number stands to the left, its digits in reading order.
    for (int level = deepest; level > 0; --level) {
        const auto isDeep = [&](size_t character) { return m_Levels[character] >= level; };
        for (auto end = order.begin(); end != order.end();) {
            const auto begin = std::find_if(end, order.end(), isDeep);
            end = std::find_if_not(begin, order.end(), isDeep);
            std::reverse(begin, end);
        }
    }

    const auto characterOf = [](const Glyph& glyph) { return size_t(glyph.shape.character); };
    for (size_t character : order) {
        const RichText::Look& look = m_Text.looks[character];
        const float em = size * look.scale;
        // Relies on m_Glyphs being sorted by character. A character may have several glyphs, or
        // none and then draws nothing.
        for (const auto& [shape, face] : std::ranges::equal_range(m_Glyphs, character, {}, characterOf)) {
            placed.glyphs.push_back({face, shape.glyph, shape.character, pen + Vec2(shape.offsetX, shape.offsetY) * em,
                                     shape.advance * em, em, look.italic, look.color});
            pen.x += shape.advance * em;
        }
    }
}
