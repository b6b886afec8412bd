/*
 * Checks text from markup to pixels: tags become a look for each character, broken UTF-8 is
 * replaced, long strings are shortened, and styled text is laid out in a box and painted. The
 * layout tests go through Place(), which puts the box's corner at the origin, so glyph positions
 * compare directly with the box's size. They check relations such as order, line count and equal
 * widths, since exact widths depend on the fonts.
 */
#include "engine/text/TextLayout.h"

#include "engine/render/Bitmap.h"
#include "engine/text/TextPainting.h"

#include <gtest/gtest.h>

namespace {

PlacedText Place(std::string_view text, Vec2 box, TextStyle style = {}) {
    return TextLayout(text, style).Place({Vec2(0), box});
}

// Looks run parallel to the characters that are left once the tags are gone. Closing the inner
// colour brings back the outer one for "c", and "d", outside both, has no colour at all.
TEST(RichTextTest, TagsBecomeLooksAndAnythingElseStays) {
    const RichText text = RichText::Parse("<color=#FF000080>a<color=\"green\"><b>b</b></color>c</color>d", {});
    ASSERT_EQ(text.characters, U"abcd");
    EXPECT_EQ(text.looks[0].color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_NE(text.looks[1].color, text.looks[0].color);
    EXPECT_TRUE(text.looks[1].bold);
    EXPECT_EQ(text.looks[2].color, text.looks[0].color);
    EXPECT_FALSE(text.looks[3].color);

    // Comparisons, unknown names, a colour with too few digits, a size without a value and a lone
    // bracket are all ordinary text.
    for (const char* kept : {"1 < 2 > 0", "<shop>", "<color=#12>", "<size=>", "<"})
        EXPECT_EQ(RichText::WithoutTags(kept), kept);
    EXPECT_EQ(RichText::WithoutTags("<b>" + RichText::Escape("<i>x<br>") + "</b>"), "<i>x<br>");
    EXPECT_EQ(RichText::Parse("<b>", {.rich = false}).characters, U"<b>");
}

TEST(RichTextTest, BrokenUtf8IsReplaced) {
    // The four characters take one, two, three and four bytes, so each length of sequence makes
    // the round trip.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé中🂡")), "aé中🂡");
    // A stray continuation byte gives one replacement character. So does a three-byte sequence cut
    // off after two bytes: one for the whole piece, not one for each byte.
    EXPECT_EQ(DecodeUtf8("\x80z\xE4\xB8"), U"\uFFFDz\uFFFD");
    EXPECT_EQ(DecodeUtf8("\xFF"), U"\uFFFD");
}

TEST(RichTextTest, ALongTextKeepsItsEndsAndLosesItsMiddle) {
    EXPECT_EQ(ElideMiddle("/home/kim", 9), "/home/kim");
    // The limit counts characters, with the ellipsis as one of them. Of the nine that remain here,
    // three come from the front and six from the end; of four, as below, one and three.
    EXPECT_EQ(ElideMiddle("/home/kim/saves", 10), "/ho…/saves");
    EXPECT_EQ(ElideMiddle("中中中中中中中/é", 5), "中…中/é");
    EXPECT_EQ(DecodeUtf8(ElideMiddle(std::string(5000, 'd'), 96)).size(), 96);
}

TEST(TextLayoutTest, EveryScriptFindsItsLetters) {
    for (const char* text : {"Façade €", "Привет", "简体中文", "ひらがな", "한국어", "สวัสดี", "مرحبا", "★✓"}) {
        const PlacedText placed = Place(text, {});
        EXPECT_FALSE(placed.glyphs.empty());
        // Glyph 0 is the one that fonts show for a character they lack.
        for (const PlacedGlyph& glyph : placed.glyphs) EXPECT_NE(glyph.glyph, 0u) << text;
    }
}

TEST(TextLayoutTest, ArabicRunsRightToLeftAndItsNumbersDoNot) {
    std::vector<uint32_t> order;
    for (const PlacedGlyph& glyph : Place("سلم 12", {}).glyphs) order.push_back(glyph.character);
    // Glyphs come from left to right, each with the index of its character in the text. The
    // number, 4 and 5, stands leftmost in its own order, then the space, then the three letters
    // backwards.
    EXPECT_EQ(order, (std::vector<uint32_t>{4, 5, 3, 2, 1, 0}));
}

TEST(TextLayoutTest, TextStaysInsideItsBox) {
    for (const char* text :
         {"A rather long line of words", "Donaudampfschifffahrtsgesellschaft", "这是一个需要换行的很长的句子。"}) {
        for (const bool wrap : {false, true}) {
            const PlacedText placed = Place(text, {110, 44}, {.size = 22, .wrap = wrap});
            for (const PlacedGlyph& glyph : placed.glyphs) {
                // Tests the end of each glyph's advance, which covers the right edge and the
                // height. The next check covers the left edge, and the tenth of a unit allows for
                // rounding.
                EXPECT_TRUE((Rect{{-0.1f, 0}, {110.1f, 44}}).Contains(glyph.pen + Vec2(glyph.advance, 0))) << text;
                EXPECT_GE(glyph.pen.x, -0.1f) << text;
            }
        }
    }
}

TEST(TextLayoutTest, BreaksBetweenWordsBeforeShrinkingFar) {
    const TextStyle style{.size = 20, .wrap = true};
    const float wordWidth = TextLayout("cards", style).Measure().x;
    const PlacedText wrapped = Place("cards cards cards", {wordWidth + 1, 200}, style);
    EXPECT_EQ(wrapped.lineCount, 3);
    EXPECT_EQ(wrapped.size, 20);

    // A single word is not split to fit a box that is too narrow for it.
    EXPECT_EQ(Place("cards", {wordWidth * 0.8f, 200}, style).lineCount, 1);
    // Even where wrap is not asked for, two words go on two lines, as one line would have to
    // shrink to about half. Plain text, with rich off, stays on one line.
    EXPECT_EQ(Place("cards cards", {wordWidth + 1, 50}, {.size = 20}).lineCount, 2);
    EXPECT_EQ(Place("cards cards", {wordWidth + 1, 50}, {.size = 20, .rich = false}).lineCount, 1);
}

TEST(TextLayoutTest, TabularFiguresTakeOneWidth) {
    const TextStyle proportional{.size = 24, .bold = true};
    const TextStyle tabular{.size = 24, .bold = true, .tabularFigures = true};
    EXPECT_NE(TextLayout("12:44", proportional).Measure().x, TextLayout("12:11", proportional).Measure().x);
    const float width = TextLayout("00:00PM", tabular).Measure().x;
    for (const char* time : {"12:44PM", "01:11PM", "09:58PM", "07:36PM"}) {
        EXPECT_FLOAT_EQ(TextLayout(time, tabular).Measure().x, width) << time;
    }
    // Only figures get the common width; letters measure the same in both styles.
    EXPECT_EQ(TextLayout("Day", tabular).Measure().x, TextLayout("Day", proportional).Measure().x);
}

TEST(TextPaintingTest, PaintsOnlyInsideTheBox) {
    Bitmap picture(100, 100);
    PaintText(picture, "Pack", {.size = 60}, {50, 10}, {50, 30});
    int inside = 0, outside = 0;
    for (int y = 0; y < 100; ++y) {
        // The condition picks which counter grows, by one for each pixel that is not fully
        // transparent. The minimum inside keeps an empty picture from passing.
        for (int x = 0; x < 100; ++x) (x >= 50 && y >= 10 && y < 40 ? inside : outside) += picture.At(x, y).a > 0;
    }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

}  // namespace
