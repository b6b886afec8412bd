/*
 * Checks that the face buttons can be told apart without colour, by comparing the grey middles of
 * their glyphs pair by pair.
 */
#include "art/PadGlyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>

namespace {

/// The middle of the picture, in grey: where a face button's own sign stands, seen without its colour.
std::vector<int> GreyMiddle(EGamepadControlBtn button) {
    const Bitmap picture = art::PadGlyph(button).texture->ToBitmap();
    // Takes the middle eighth in each direction: a 64-pixel glyph gives 28 to 35, so 64 values.
    const int side = picture.Width(), from = side * 7 / 16, to = side * 9 / 16;
    std::vector<int> grey;
    for (int y = from; y < to; ++y) {
        for (int x = from; x < to; ++x) {
            const Pixel pixel = picture.At(x, y);
            // Weighs red, green and blue 3 : 6 : 1 and scales by alpha, so a transparent pixel
            // counts as black.
            grey.push_back((pixel.r * 3 + pixel.g * 6 + pixel.b) / 10 * pixel.a / 255);
        }
    }
    return grey;
}

}  // namespace

TEST(PadGlyphsTest, FaceButtonsDifferInTheirMiddleWithoutColour) {
    using enum EGamepadControlBtn;
    const EGamepadControlBtn faces[] = {X, O, Square, Triangle};
    for (const EGamepadControlBtn one : faces) {
        for (const EGamepadControlBtn other : faces) {
            // Skips a button against itself and the mirrored pair, which leaves six comparisons.
            if (one >= other) continue;
            const std::vector<int> a = GreyMiddle(one), b = GreyMiddle(other);
            // Both lists are indexed by the length of the first, so the glyphs must be of one
            // size. Of 64 values, more than 6 must differ by over 80.
            const auto differing = std::ranges::count_if(std::views::iota(size_t(0), a.size()),
                                                         [&](size_t i) { return std::abs(a[i] - b[i]) > 80; });
            EXPECT_GT(differing, int(a.size()) / 10) << EnumName(one) << " and " << EnumName(other);
        }
    }
}
