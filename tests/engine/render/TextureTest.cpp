#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace {

// A drawing that can be made at any size: red, of the size it is asked for. Each of its sizes has half the pixels of
// the one before.
TexturePtr Drawing(Vec2i size, std::vector<Vec2i>& drawnAt) {
    return Texture::Drawn(size.x, size.y, [&drawnAt](Vec2i pixels) {
        drawnAt.push_back(pixels);
        return Bitmap(pixels.x, pixels.y, Pixel::From(Color(1, 0, 0)));
    });
}

TEST(TextureTest, ADrawingIsHadAtTheSmallestOfItsSizesThatCoversThePlace) {
    struct Case {
        Vec2 place;
        Vec2i fitting;
    };
    for (const auto& [place, fitting] :
         {Case{{600, 840}, {600, 840}}, Case{{900, 900}, {600, 840}}, Case{{425, 420}, {600, 840}},
          Case{{301, 420}, {424, 594}}, Case{{300, 420}, {300, 420}}, Case{{299.6f, 419.6f}, {300, 420}},
          Case{{-150, 210}, {150, 210}}, Case{{100, 100}, {106, 148}}, Case{{0, 0}, {1, 1}}}) {
        std::vector<Vec2i> drawnAt;
        const TexturePtr picture = Drawing({600, 840}, drawnAt);
        const TexturePtr copy = Texture::Fitting(picture, place);
        EXPECT_EQ(copy->Width(), fitting.x) << place.x << " by " << place.y;
        EXPECT_EQ(copy->Height(), fitting.y) << place.x << " by " << place.y;
        EXPECT_EQ(copy == picture, fitting == Vec2i(600, 840));
        EXPECT_EQ(Texture::Fitting(picture, place), copy) << "shared by all who ask";

        // Drawn when it is first read, at its own size, and only then.
        EXPECT_TRUE(drawnAt.empty());
        const Bitmap drawn = copy->ToBitmap();
        EXPECT_EQ(drawnAt, std::vector<Vec2i>{fitting});
        EXPECT_EQ(Vec2i(drawn.Width(), drawn.Height()), fitting);
    }
}

TEST(TextureTest, APictureThatIsNotADrawingIsItsOwnFit) {
    const TexturePtr bitmap = Texture::FromBitmap(Bitmap(64, 64));
    EXPECT_EQ(Texture::Fitting(bitmap, {16, 16}), bitmap);
    const TexturePtr made = Texture::MadeAside(64, 64, [] { return Bitmap(64, 64); });
    EXPECT_EQ(Texture::Fitting(made, {16, 16}), made);
    EXPECT_EQ(Texture::Fitting(nullptr, {16, 16}), nullptr);

    // Nor is a drawing once it has been given a picture of its own.
    std::vector<Vec2i> drawnAt;
    const TexturePtr replaced = Drawing({64, 64}, drawnAt);
    replaced->SetBitmap(Bitmap(64, 64));
    EXPECT_EQ(Texture::Fitting(replaced, {16, 16}), replaced);
}

}  // namespace
