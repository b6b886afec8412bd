/*
 * Builds small shop fixtures and markers: two bins, a hanging sign, a light switch, an arrow, a
 * glowing rack bay, a plain plate and a dashed tile. Each function returns a cached model; those
 * that take a size or colour build their cache key from it. Solid things are painted and partly
 * shaded by height, while the markers use glow or see-through materials. Both bins share the
 * recycling mark.
 */
#include "art/furniture/Fixtures.h"

#include "art/Svg.h"
#include "engine/render/Material.h"

#include <fmt/format.h>

namespace art {
namespace {

// Three arrowheads that chase each other, on the plane z = 0.
void AddRecyclingMark(MeshBuilder& b, Vec3 centre, float radius, Color color) {
    for (const float roll : {0.f, 120.f, 240.f}) {
        // The scale makes the numbers below fractions of the radius. Each pass draws one side of
        // the mark, its bar overlapping the arrowhead by 0.005.
        const auto turn = b.At(centre, {0, 0, roll}, Vec3(radius));
        b.Panel({-0.22f, -0.62f, 0}, {0.75f, 0.26f}, color);
        b.Triangle({0.15f, -0.3f, 0}, {0.68f, -0.62f, 0}, {0.15f, -0.94f, 0}, color);
    }
}

}  // namespace

const Model& ShopBin() {
    return Cached("ShopBin", [](MeshBuilder& b) {
        b.Lathe({}, {{0.22f, 0}, {0.235f, 0.05f}}, kSlate, 8);
        // Each outline begins where the one before it ended, so the colour changes without a gap.
        b.Lathe({}, {{0.235f, 0.05f}, {0.265f, 0.76f}}, kTeal, 8);
        b.Lathe({}, {{0.265f, 0.76f}, {0.29f, 0.77f}, {0.29f, 0.84f}, {0.22f, 0.9f}, {0.19f, 0.89f}}, kPaper, 8);
        // Goes down inside the rim to a floor at 0.6, which makes the bin look hollow without
        // modelling its full depth.
        b.Lathe({}, {{0.19f, 0.89f}, {0.17f, 0.6f}, {0, 0.6f}}, kInk, 8);
        for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
            const auto side = b.At({}, {0, yaw, 0});
            // The wall has eight flat sides, whose distance from the axis is the radius times cos
            // 22.5 degrees. Over a height of 0.71 that distance grows by 0.03 * 0.924 = 0.028, a
            // slope of 2.24 degrees. At 0.48 the side is 0.234 away, so the mark lies 0.004 in
            // front of it.
            const auto lean = b.At({0, 0.48f, -0.238f}, {-2.24f, 0, 0});
            AddRecyclingMark(b, {}, 0.085f, kPaper);
        }
        b.ShadeByHeight(0, 0.4f);
    });
}

const Model& StreetBin() {
    return Cached("StreetBin", [](MeshBuilder& b) {
        const Color green = Darker(kGood, 0.22f);
        b.Box({0, 0.55f, 0}, {1.04f, 0.84f, 0.64f}, green, 0.03f);
        b.Box({0, 0.98f, 0}, {1.1f, 0.07f, 0.7f}, Darker(green, 0.25f), 0.015f);
        {
            // The origin is the hinge at the back edge, so the lid is drawn towards -z and turns
            // about that edge. The braces end this tilt before the wheels are added.
            const auto lid = b.At({0, 1.03f, 0.33f}, {9, 0, 0});
            b.Box({0, 0, -0.33f}, {1.08f, 0.05f, 0.68f}, kSlate, 0.02f);
            b.Box({0, 0.01f, -0.69f}, {0.4f, 0.025f, 0.05f}, kSteel);
        }
        for (const float x : {-0.42f, 0.42f}) {
            for (const float z : {-0.22f, 0.22f})
                b.Rod({x - 0.025f, 0.075f, z}, {x + 0.025f, 0.075f, z}, 0.075f, kInk, 8);
        }
        AddRecyclingMark(b, {0, 0.6f, -0.322f}, 0.2f, kPaper);
        b.ShadeByHeight(0, 0.5f);
    });
}

const Model& HangingSign(Color color) {
    return Cached(fmt::format("HangingSign {} {}", color.r, color.g), [&](MeshBuilder& b) {
        const Vec2 size(kSignSize);
        b.Extrude({0, 0, -0.012f}, RoundedOutline(size, 0.05f), 0.016f, kPaper);
        // Smaller in outline but deeper than the pale plate, so it stands out and leaves a border
        // of 0.015.
        b.Extrude({0, 0, -0.013f}, RoundedOutline(size - 0.03f, 0.038f), 0.022f, color);
        const Vec3 nail{0, size.y / 2 + 0.14f, -0.012f};
        // Two strings run from the sign's top edge to the one nail, 0.14 above it.
        for (const float x : {-0.17f, 0.17f}) b.Rod({x, size.y / 2 - 0.005f, nail.z}, nail, 0.004f, kWalnut, 4);
        b.Sphere(nail, 0.016f, kGold, 6);
    });
}

const Model& LightSwitch() {
    return Cached("LightSwitch", [](MeshBuilder& b) {
        // Set forward by half its depth, so that z = 0 is the wall and the switch stands out
        // towards -z.
        b.Box({0, 0, -kSwitchSize.z / 2}, kSwitchSize, kPaper, 0.006f);
        b.Extrude({0, 0.058f, -kSwitchSize.z}, StarOutline(0.026f, 0.017f, 8), 0.004f, kGold);
        b.Panel({0, -0.03f, -kSwitchSize.z - 0.001f}, {0.066f, 0.098f}, kSlate);
        const auto rocker = b.At({0, -0.03f, -kSwitchSize.z}, {12, 0, 0});
        // Tilted by 12 degrees, so that one end stands out further. The dark panel behind is 0.012
        // larger each way and shows as a gap round it.
        b.Box({}, {0.054f, 0.086f, 0.024f}, kCoral, 0.004f);
    });
}

const Model& HintArrow() {
    return Cached("HintArrow", [](MeshBuilder& b) {
        b.Use(GlowMaterial());
        // The tip is at the origin and points down, so the arrow can be placed right at its
        // target. The second outline starts at this cone's rim and adds the shaft.
        b.Lathe({}, {{0, 0}, {0.13f, 0.17f}}, kGold, 8);
        b.Lathe({}, {{0.13f, 0.17f}, {0.055f, 0.17f}, {0.055f, 0.34f}, {0, 0.34f}}, Mix(kGold, kCoral, 0.35f), 8);
    });
}

const Model& BayGlow(Vec3 size) {
    return Cached(fmt::format("BayGlow {}x{}x{}", size.x, size.y, size.z), [&](MeshBuilder& b) {
        constexpr float kLine = 0.014f;
        constexpr float kZ = -0.003f;
        // A size of 0.52 by 0.344 gives an opening of 0.5 by 0.249 that starts 0.014 above the
        // origin.
        const Vec2 opening{size.x - 0.02f, size.y - 0.095f};
        const float middle = 0.014f + opening.y / 2;
        b.Use(ShadeMaterial());
        // The bay goes from its front at z = 0 back to `size.z`: a glowing floor and back, with a
        // bright frame just before the opening.
        b.Tile({0, 0.002f, size.z / 2}, {opening.x, size.z}, Alpha(kGold, 0.45f));
        b.Panel({0, middle, size.z}, opening, Alpha(kGold, 0.35f));
        for (const float side : {-0.5f, 0.5f}) {
            // The upright bars are longer by one line width, so that they fill the corners that
            // the level ones leave open.
            b.Panel({side * opening.x, middle, kZ}, {kLine, opening.y + kLine}, kGold);
            b.Panel({0, middle + side * opening.y, kZ}, {opening.x, kLine}, kGold);
        }
    });
}

const Model& Plate(Vec2 size, Color color) {
    return Cached(fmt::format("Plate {}x{} {} {}", size.x, size.y, color.g, color.b),
                  [&](MeshBuilder& b) { b.Panel({}, size, color); });
}

const Model& Dashes() {
    return Cached("Dashes", [](MeshBuilder& b) {
        Svg dash(16, 16);
        dash.Background(Alpha(kPaper, 0)).Rect(3, 2, 10, 12, kPaper, 2);
        // A copy, so that the texture isn't set on the shared material that other models use.
        const MaterialPtr material = ShadeMaterial()->Clone();
        // The texture repeats, so coordinates beyond 0 to 1 give a row of dashes. The clear margin
        // in each 16 by 16 tile makes the gaps: 6 across and 4 down.
        material->texture = dash.ToTexture(2, {.repeat = true});
        b.Use(material);
        b.Tile({}, {1, 1});
    });
}

}  // namespace art
