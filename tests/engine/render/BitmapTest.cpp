/*
 * Puts bitmaps through encoding and decoding and checks the pixels, the refusals and the placement
 * that result.
 */
#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

namespace {

TEST(BitmapTest, NoiseSurvivesAPngRoundTrip) {
    Bitmap noise(61, 47);
    uint32_t state = 1;
    // Unsigned arithmetic wraps, so the noise is the same in each run. It fills alpha too, so
    // colours under transparent pixels must survive as well.
    for (Pixel& pixel : noise.Pixels()) pixel = std::bit_cast<Pixel>(state = state * 1664525 + 1013904223);
    const std::optional<Bitmap> read = Bitmap::Decode(noise.EncodePng());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Width(), 61);
    EXPECT_TRUE(std::ranges::equal(read->Pixels(), noise.Pixels()));
}

TEST(BitmapTest, DamagedAndOversizedPicturesAreRefused) {
    using namespace std::string_literals;
    const std::string png = Bitmap(40, 8).EncodePng();
    // The limit is inclusive and holds for the longer side: 40 passes, 39 does not.
    EXPECT_TRUE(Bitmap::Decode(png, 40));
    EXPECT_FALSE(Bitmap::Decode(png, 39));

    // The s suffix keeps the zero bytes, at which a plain literal would end.
    const std::string hugeJpeg = "\xFF\xD8\xFF\xC0\x00\x0B\x08\xF0\x00\xF0\x00\x01\x01\x11\x00"s;
    for (const std::string& bytes : {""s, "<html>"s, png.substr(0, 10), png.substr(0, 45), hugeJpeg}) {
        EXPECT_FALSE(Bitmap::Decode(bytes)) << bytes.size() << " bytes";
    }
}

TEST(BitmapTest, AnSvgIsCentredInTheSizeAskedFor) {
    const std::optional<Bitmap> square =
        Bitmap::DecodeSvg(R"(<svg width="10" height="10"><rect width="10" height="10" fill="#f00"/></svg>)", 40, 20);
    ASSERT_TRUE(square);
    // The scale is min(40/10, 20/10) = 2, so the square covers x 10 to 30 and leaves x 5 clear.
    EXPECT_EQ(square->Width(), 40);
    EXPECT_EQ(square->At(5, 10).a, 0);
    EXPECT_EQ(square->At(28, 18), (Pixel{255, 0, 0, 255}));
}

}  // namespace
