/*
 * Models a laptop as three meshes and draws the flat pictures that go with it. Each mesh is built
 * once under its own name through Cached, and all share the hinge as their origin, so they fit
 * together without further offsets. The drawing functions fill an Svg from back to front, because
 * later shapes cover earlier ones, and the finished drawing then becomes a sprite.
 */
#include "art/LaptopArt.h"

#include "art/Mascots.h"
#include "art/Palette.h"
#include "art/Svg.h"

namespace art {
namespace {

constexpr float kWidth = 0.45f;
constexpr float kDepth = 0.305f;
constexpr float kLidThickness = 0.012f;
constexpr Color kShell = Lighter(kTeal, 0.12f);

// Rows run from the hinge towards -z, and columns are centred on x = 0: column 0 sits at (0 - 6.5)
// * 0.029 = -0.1885, column 13 at +0.1885. The dark bed lies 0.0005 above the shell's top at y =
// 0, so the two surfaces don't coincide.
void AddKeys(MeshBuilder& b) {
    constexpr int kColumns = 14, kRows = 4;
    constexpr Vec2 kPitch{0.029f, 0.029f};
    b.Tile({0, 0.0005f, -0.0835f}, {0.415f, 0.125f}, Darker(kShell, 0.55f));
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Vec3 place{(float(column) - (kColumns - 1) / 2.0f) * kPitch.x, 0.002f,
                             -0.04f - float(row) * kPitch.y};
            const bool isEnter = row == 2 && column == kColumns - 1;
            // Neither index is negative, so the sum is 0 for the very first key alone.
            b.Box(place, {0.024f, 0.004f, 0.023f}, isEnter ? kCoral : row + column == 0 ? kGold : kPaper);
        }
    }
}

Svg DrawWallpaper() {
    Svg svg(812, 462);
    svg.Background(svg.Linear({{0, Rgb(0x2B2F5E)}, {0.6f, Rgb(0x51449B)}, {1, Rgb(0xB2679A)}}));
    // The remainders scatter the stars without a random source, so the picture is the same every
    // time. For i = 1 the star lands at (325, 233). No star leaves x 8 to 807 or y 60 to 359.
    for (int i = 0; i < 26; ++i) {
        const auto x = float(i * 317 % 800 + 8), y = float(i * 173 % 300 + 60);
        svg.Star(x, y, float(3 + i % 3 * 2), 1.4f, Alpha(kPaper, 0.3f), 4);
    }
    svg.Path("M0 380 Q140 320 300 376 T600 366 T812 340 V462 H0Z", Rgb(0x3C3F7E));
    svg.Path("M0 420 Q220 372 430 416 T812 398 V462 H0Z", Rgb(0x2C3060));
    return svg;
}

void DrawGround(Svg& svg) { svg.Ellipse(80, 110, 76, 7, Alpha(kInk, 0.14f)); }

Svg DrawShop() {
    Svg svg(160, 120);
    DrawGround(svg);
    svg.Rect(22, 24, 116, 86, kBirch, 3).Rect(16, 12, 128, 18, kTeal, 5).Star(80, 21, 7, 3, kGold);
    svg.Rect(30, 56, 58, 42, Rgb(0xBFE6EE), 3).Stroke(kWalnut, 3);
    svg.Rect(98, 56, 30, 54, kTeal, 3).Rect(103, 62, 20, 22, Rgb(0xBFE6EE), 2).Circle(122, 91, 2, kGold);
    for (int i = 0; i < 3; ++i) svg.Rect(37 + 16 * float(i), 76, 12, 18, MascotColor(Mascot(i)), 2);
    // Eight stripes of 16 span x 16 to 144, the width of the sign above. Each circle is centred on
    // its stripe's lower edge, which makes the scallops. They reach y = 57 and so must come after
    // the window and door.
    for (int i = 0; i < 8; ++i) {
        const float x = 16 + 16 * float(i);
        const Color stripe = i % 2 ? kWhite : kCoral;
        svg.Rect(x, 33, 16, 16, stripe).Circle(x + 8, 49, 8, stripe);
    }
    return svg;
}

Svg DrawWarehouse() {
    Svg svg(160, 120);
    DrawGround(svg);
    svg.Polygon({{16, 44}, {80, 16}, {144, 44}, {144, 110}, {16, 110}}, kSteel)
        .Curve("M10 46 L80 14 L150 46", kSlate, 8);
    svg.Circle(80, 37, 7, kGold).Rect(38, 52, 84, 58, kSlate, 2);
    // Slats 5 high at a pitch of 6 let a line of the dark doorway show between them.
    for (int i = 0; i < 3; ++i) svg.Rect(38, 52 + 6 * float(i), 84, 5, kPaper, 1);
    for (const Vec2& box : {Vec2(48, 91), Vec2(71, 91), Vec2(94, 91), Vec2(60, 72)}) {
        svg.Rect(box.x, box.y, 21, 18, kCardboard, 2).Rect(box.x + 8, box.y, 5, 8, kPaper);
    }
    return svg;
}

}  // namespace

const Model& LaptopBase() {
    return Cached("LaptopBase", [](MeshBuilder& b) {
        b.Box({0, -0.009f, -kDepth / 2}, {kWidth, 0.018f, kDepth}, kShell, 0.006f);
        b.Rod({-0.17f, 0.002f, 0}, {0.17f, 0.002f, 0}, 0.008f, kSlate, 8);
        AddKeys(b);
    });
}

const Model& LaptopLid() {
    return Cached("LaptopLid", [](MeshBuilder& b) {
        // Height of the lid's underside, just above the key tops at 0.002 + 0.004 / 2 = 0.004.
        constexpr float kInside = 0.005f;
        b.Box({0, kInside + kLidThickness / 2, -kDepth / 2}, {kWidth, kLidThickness, kDepth}, kShell, 0.005f);
        {
            // The enclosing braces end this scope before the next At; otherwise the two turns
            // would nest.
            const auto outside = b.At({0, kInside + kLidThickness, -kDepth / 2}, {90, 0, 0});
            b.Extrude(Vec3(0), StarOutline(0.06f, 0.028f), 0.003f, kGold);
        }
        // This turn sends local -z down towards the keys, so the Panel, which faces -z, looks out
        // of the lid's underside. Each layer below lies a little further along -z to stay in front
        // of the last.
        const auto inside = b.At({0, kInside, -kDepth / 2}, {-90, 0, 0});
        b.Use(GlowMaterial());
        b.Panel({0, 0, -0.0005f}, {kWidth - 0.026f, kDepth - 0.022f}, kInk);
        b.Gradient({-0.205f, 0.135f, -0.001f}, {0.205f, 0.135f, -0.001f}, {0.205f, -0.135f, -0.001f},
                   {-0.205f, -0.135f, -0.001f}, Rgb(0x2B2F5E), Rgb(0x6A4FA0));
        b.Extrude({0, 0, -0.002f}, StarOutline(0.045f, 0.021f), 0.001f, kGold);
    });
}

const Model& LaptopTrackPad() {
    return Cached("LaptopTrackPad", [](MeshBuilder& b) {
        b.Tile({0, 0.001f, -0.22f}, {0.16f, 0.11f}, Lighter(kShell, 0.4f));
    });
}

Sprite LaptopWallpaper() { return CachedTexture("LaptopWallpaper", DrawWallpaper); }

Sprite QuestionMark() {
    Svg svg(128, 128);
    svg.Rect(22, 14, 84, 100, svg.Linear(Lighter(kPlum, 0.2f), Darker(kPlum, 0.2f)), 14).Text(64, 64, "?", 76, kPaper);
    return svg.ToSprite(2);
}

Sprite ShopPicture() {
    static const Sprite sprite = DrawShop().ToSprite(2);
    return sprite;
}

Sprite WarehousePicture() {
    static const Sprite sprite = DrawWarehouse().ToSprite(3);
    return sprite;
}

}  // namespace art
