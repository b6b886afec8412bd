/*
 * Adds street and shop props to a mesh builder that the caller owns, so that many can share one
 * model. Parts go on the builder's paint; functions that call Use for another material return to
 * it with UsePaint, or the next prop would take the wrong one. Glows are separate from their
 * lamps, so a caller can add them to another model, and both read the same height constants to
 * stay aligned. Placements from At are held in named locals and last for the enclosing scope.
 */
#include "art/Props.h"

#include <algorithm>
#include <cmath>

#include "art/Prints.h"

namespace art {
namespace {

constexpr Color kIron = Rgb(0x2F3B48);
constexpr Color kLampLight = Rgb(0xFFE9B0);
constexpr Color kFestive[] = {kCoral, kGold, kTeal, kPaper, kPlum};
constexpr float kLanternHeight = 3.3f;
constexpr float kPendantDrop = 0.68f;

// The factor 4 * share * (1 - share) is 0 at both ends and 1 halfway, so `sag` is the drop at the
// middle. A quarter of the way along, the line hangs by 0.75 of it.
Vec3 OnSaggingLine(Vec3 from, Vec3 to, float sag, float share) {
    return glm::mix(from, to, share) - Vec3(0, 4 * sag * share * (1 - share), 0);
}

void AddTwoSided(MeshBuilder& b, Vec3 p, Vec3 q, Vec3 r, Color color) {
    b.Triangle(p, q, r, color);
    // Swapping two corners reverses the winding, which makes the face visible from behind.
    b.Triangle(p, r, q, color);
}

// A flat ribbon passes for a cord, at a third of the cost.
void AddCord(MeshBuilder& b, Vec3 from, Vec3 to, Color color) {
    const Vec3 up(0, 0.012f, 0);
    b.Quad(from + up, to + up, to, from, color);
    b.Quad(to + up, from + up, from, to, color);
}

}  // namespace

void AddTree(MeshBuilder& b, Color leaves) {
    b.Cylinder({0, 0, 0}, 0.62f, 0.07f, Rgb(0xB9B0A4), 8);
    b.Disc({0, 0.08f, 0}, 0.52f, Rgb(0x5E4634), 8);
    // The trunk reaches 2.7 and the main crown starts at 2.4, which hides the trunk's end.
    b.Cone({0, 0, 0}, 0.17f, 0.1f, 2.7f, kWalnut, 5);
    b.Ellipsoid({0, 3.7f, 0}, {1.35f, 1.3f, 1.35f}, leaves, 8);
    b.Sphere({0.85f, 3.1f, 0.3f}, 0.9f, Darker(leaves, 0.1f), 6);
    b.Sphere({-0.8f, 3.2f, -0.4f}, 0.95f, Lighter(leaves, 0.12f), 6);
    b.Sphere({0.2f, 4.6f, -0.3f}, 0.8f, Lighter(leaves, 0.2f), 6);
}

void AddStreetLamp(MeshBuilder& b) {
    b.Lathe({0, 0, 0}, {{0.15f, 0}, {0.12f, 0.6f}, {0.055f, 0.75f}, {0.04f, 3.15f}, {0.16f, kLanternHeight}}, kIron, 6);
    b.Cone({0, kLanternHeight, 0}, 0.14f, 0.23f, 0.42f, Rgb(0xE9EEEA), 6);
    b.Cone({0, kLanternHeight + 0.42f, 0}, 0.32f, 0, 0.24f, kIron, 6);
}

void AddStreetLampGlow(MeshBuilder& b) {
    b.Use(GlowMaterial());
    // Slightly wider than the lamp's pale glass, so that it covers the glass when added.
    b.Cone({0, kLanternHeight, 0}, 0.15f, 0.24f, 0.41f, kLampLight, 6);
    b.Use(HaloPrint());
    // Four panels make two crossed planes, each with a face on both sides, so the halo shows from
    // all round.
    for (float yaw : {0.f, 90.f, 180.f, 270.f}) {
        const auto side = b.At({0, kLanternHeight + 0.2f, 0}, {0, yaw, 0});
        b.Panel({0, 0, 0}, {1.9f, 1.9f}, Rgb(0xB98A44));
    }
    b.UsePaint();
}

void AddBench(MeshBuilder& b) {
    for (float x : {-0.7f, 0.7f}) {
        b.Box({x, 0.21f, -0.17f}, {0.06f, 0.42f, 0.06f}, kIron);
        b.Box({x, 0.44f, 0.24f}, {0.06f, 0.88f, 0.06f}, kIron);
    }
    for (float z : {-0.14f, 0.09f}) b.Box({0, 0.44f, z}, {1.7f, 0.05f, 0.2f}, kOak);
    for (float y : {0.62f, 0.8f}) b.Box({0, y, 0.19f}, {1.7f, 0.14f, 0.04f}, kOak);
}

void AddFlowerBox(MeshBuilder& b, float length, Color box, Color blossom) {
    b.Box({0, 0.14f, 0}, {length, 0.28f, 0.28f}, box);
    // A length of 1.2 gives three clumps, at x = -0.4, 0 and 0.4. A short box still gets two.
    const int clumps = std::max(2, static_cast<int>(length / 0.34f));
    for (int i = 0; i < clumps; ++i) {
        const float x = length * ((i + 0.5f) / clumps - 0.5f), lift = 0.04f * (i % 2);
        b.Ellipsoid({x, 0.32f + lift, 0}, {0.25f, 0.17f, 0.18f}, i % 2 ? kLeaf : Darker(kLeaf, 0.15f), 5);
        b.Sphere({x - 0.06f, 0.45f + lift, -0.07f}, 0.05f, blossom, 3);
        b.Sphere({x + 0.09f, 0.38f + lift, -0.14f}, 0.045f, Lighter(blossom, 0.55f), 3);
    }
}

void AddPottedPlant(MeshBuilder& b, Color pot) {
    b.Cone({0, 0, 0}, 0.085f, 0.12f, 0.18f, pot, 7);
    for (int leaf = 0; leaf < 9; ++leaf) {
        // Steps of 137 degrees keep the nine leaves from lining up: no two point within 16 degrees
        // of each other. The tilt cycles through 18, 40 and 62.
        const auto turned = b.At({0, 0.17f, 0}, {18.f + 22 * (leaf % 3), leaf * 137.f, 0});
        const Color green = Mix(Darker(kLeaf, 0.2f), kWind, (leaf % 4) / 6.f);
        AddTwoSided(b, {0, 0, 0}, {-0.06f, 0.2f, 0}, {0.06f, 0.2f, 0}, green);
        AddTwoSided(b, {0, 0.37f, 0.07f}, {-0.06f, 0.2f, 0}, {0.06f, 0.2f, 0}, green);
    }
}

void AddCar(MeshBuilder& b, Color paint) {
    b.Box({0, 0.58f, 0}, {3.6f, 0.66f, 1.6f}, paint, 0.16f);
    b.Extrude({0, 0.9f, 0}, {{-1.5f, 0}, {0.95f, 0}, {0.45f, 0.52f}, {-1.25f, 0.52f}}, 1.38f, Rgb(0x587A9C));
    b.Box({-0.4f, 1.44f, 0}, {1.82f, 0.08f, 1.44f}, kPaper, 0.035f);
    // Slightly wider than the glass block, so that the pillar stands out from it on both sides.
    b.Box({-0.35f, 1.15f, 0}, {0.12f, 0.52f, 1.41f}, paint);
    b.Box({0, 0.36f, 0}, {3.72f, 0.12f, 1.4f}, kSteel);
    for (float side : {-1.f, 1.f}) {
        b.Box({1.79f, 0.65f, side * 0.48f}, {0.05f, 0.15f, 0.24f}, kPaper);
        b.Box({-1.79f, 0.65f, side * 0.48f}, {0.05f, 0.13f, 0.24f}, kBad);
        for (float x : {-1.1f, 1.1f}) {
            // The opposite turns point the wheel's axis outward on either side. The tyre then ends
            // at 0.83, just outside the body's 0.8, with the hub disc beyond it.
            const auto axle = b.At({x, 0.32f, side * 0.62f}, {side * 90, 0, 0});
            b.Cylinder({0, 0, 0}, 0.33f, 0.21f, kInk, 10);
            b.Disc({0, 0.22f, 0}, 0.17f, kSteel, 8);
        }
    }
}

void AddPavementSign(MeshBuilder& b) {
    for (float yaw : {0.f, 180.f}) {
        const auto side = b.At({0, 0, 0}, {0, yaw, 0});
        // This lean is applied within `side`, so the half turn gives the second board the opposite
        // lean.
        const auto leaning = b.At({0, 0, -0.24f}, {13, 0, 0});
        b.Box({0, 0.53f, 0}, {0.68f, 1.06f, 0.03f}, kOak);
        b.Picture({0, 0.57f, -0.02f}, {0.58f, 0.87f}, ChalkboardPrint());
    }
}

void AddTrophy(MeshBuilder& b) {
    b.Box({0, 0.03f, 0}, {0.13f, 0.06f, 0.13f}, kInk);
    // The last point drops back to the axis below the rim, which closes the cup with a shallow
    // hollow.
    b.Lathe({0, 0.06f, 0}, {{0.05f, 0}, {0.015f, 0.05f}, {0.02f, 0.1f}, {0.08f, 0.16f}, {0.095f, 0.28f}, {0, 0.26f}},
            kGold, 7);
}

void AddPendantLamp(MeshBuilder& b, Color shade) {
    b.Cone({0, -0.42f, 0}, 0.012f, 0.012f, 0.42f, kInk, 3);
    b.Lathe({0, -kPendantDrop, 0}, {{0.29f, 0}, {0.22f, 0.15f}, {0.05f, 0.26f}, {0, 0.32f}}, shade, 10);
    // This profile runs from the axis outward, the reverse of the shade's, so that the lining
    // faces down.
    b.Lathe({0, -kPendantDrop, 0}, {{0, 0.03f}, {0.29f, 0}}, kPaper, 10);
}

void AddPendantGlow(MeshBuilder& b) {
    b.Use(GlowMaterial());
    // Set 0.004 lower than the lining, so that the two don't meet at the rim.
    b.Lathe({0, -kPendantDrop - 0.004f, 0}, {{0, -0.07f}, {0.17f, -0.045f}, {0.27f, 0}}, kLampLight, 10);
    b.UsePaint();
}

void AddHangingCard(MeshBuilder& b, int index, float drop) {
    constexpr Vec2 kSize(0.45f, 0.63f);
    b.Cone({0, -drop, 0}, 0.005f, 0.005f, drop, kWalnut, 3);
    for (float yaw : {0.f, 180.f}) {
        // The card's top edge is at the cord's end: a drop of 0.5 puts its centre at -0.815.
        const auto side = b.At({0, -drop - kSize.y / 2, 0}, {0, yaw, 0});
        b.Picture({0, 0, -0.002f}, kSize, MascotCardPrint(index));
    }
}

void AddAwning(MeshBuilder& b, float width, Color stripe) {
    constexpr float kReach = 0.95f, kFall = 0.42f, kValance = 0.12f;
    // Setting the lowest bit makes the count odd, so that both edges get the stripe colour, and at
    // least one. A width of 2 gives 7 stripes.
    const int stripes = static_cast<int>(width / 0.3f) | 1;
    const float step = width / stripes;
    for (int i = 0; i < stripes; ++i) {
        const float left = i * step - width / 2, right = left + step;
        const Color color = i % 2 ? kPaper : stripe;
        const Vec3 a(left, 0, 0), c(right, 0, 0), d(right, -kFall, -kReach), e(left, -kFall, -kReach);
        b.Quad(a, c, d, e, color);
        b.Quad(c, a, e, d, color);
        const Vec3 down(0, -kValance, 0), f = d + down, g = e + down, in(step / 4, -0.07f, 0);
        // The flap narrows to half a stripe at its foot and hangs 0.07 below the valance, which
        // gives the edge its teeth.
        const Vec3 h = f + in * Vec3(-1, 1, 1), j = g + in;
        b.Quad(e, d, f, g, color);
        b.Quad(d, e, g, f, color);
        b.Quad(g, f, h, j, color);
        b.Quad(f, g, j, h, color);
    }
    for (float x : {-width / 2, width / 2}) AddTwoSided(b, {x, 0, 0}, {x, -kFall, -kReach}, {x, -kFall, 0}, stripe);
}

void AddFramed(MeshBuilder& b, Vec2 centre, Vec2 size, const MaterialPtr& print, Color frame) {
    // The frame's back lies at z = 0, and the picture is 0.005 in front of its face.
    b.Box({centre, -0.012f}, {size + 0.09f, 0.024f}, frame);
    b.Picture({centre, -0.029f}, size, print);
}

void AddBunting(MeshBuilder& b, Vec3 from, Vec3 to, float sag) {
    // Ends 3.1 apart get ten flags, and neighbours share a point on the line. Under 0.3 the count
    // is zero and nothing is drawn.
    const int flags = static_cast<int>(glm::distance(from, to) / 0.3f);
    for (int i = 0; i < flags; ++i) {
        const Vec3 left = OnSaggingLine(from, to, sag, static_cast<float>(i) / flags);
        const Vec3 right = OnSaggingLine(from, to, sag, (i + 1.f) / flags);
        AddTwoSided(b, left, right, (left + right) / 2.f - Vec3(0, 0.26f, 0), kFestive[i % std::size(kFestive)]);
    }
}

void AddStringLights(MeshBuilder& b, Vec3 from, Vec3 to, float sag) {
    const int spans = static_cast<int>(glm::distance(from, to) / 0.45f);
    for (int i = 0; i < spans; ++i) {
        const Vec3 left = OnSaggingLine(from, to, sag, static_cast<float>(i) / spans);
        const Vec3 right = OnSaggingLine(from, to, sag, (i + 1.f) / spans);
        AddCord(b, left, right, kIron);
        // The bulb needs the glow material, and the paint must be back before the next length of
        // cord.
        b.Use(GlowMaterial());
        b.Lathe((left + right) / 2.f, {{0, -0.1f}, {0.04f, -0.06f}, {0, 0.01f}}, kLampLight, 4);
        b.UsePaint();
    }
}

void AddPane(MeshBuilder& b, Vec2 min, Vec2 max, float z) {
    // Only the glints are drawn: a tint over the whole sheet would cost a second pass over half the screen.
    const Vec2 size = max - min;
    const auto at = [&](float x, float y) { return Vec3(min + size * Vec2(x, y), z); };
    b.Use(ShadeMaterial());
    // Each glint is a slanting band from the top edge to the left one, in shares of the pane. The
    // first covers 0.34 to 0.5 of the top and meets the left side between 0.5 and 0.66 of the
    // height.
    for (const Vec2& glint : {Vec2(0.34f, 0.16f), Vec2(0.56f, 0.05f)}) {
        const float near = glint.x, far = glint.x + glint.y;
        const Color color = Alpha(kWhite, 0.13f);
        b.Quad(at(near, 1), at(far, 1), at(0, 1 - far), at(0, 1 - near), color);
        b.Quad(at(far, 1), at(near, 1), at(0, 1 - near), at(0, 1 - far), color);
    }
    b.UsePaint();
}

void AddFrame(MeshBuilder& b, Vec2 min, Vec2 max, float z, float barWidth, float depth, Color color) {
    const float front = z - depth / 2, back = z + depth / 2;
    // The uprights take the full height and the rails fit between them, so the corners don't
    // overlap. Both sides must be longer than two bar widths.
    b.BoxBetween({min, front}, {min.x + barWidth, max.y, back}, color);
    b.BoxBetween({max.x - barWidth, min.y, front}, {max, back}, color);
    b.BoxBetween({min.x + barWidth, min.y, front}, {max.x - barWidth, min.y + barWidth, back}, color);
    b.BoxBetween({min.x + barWidth, max.y - barWidth, front}, {max.x - barWidth, max.y, back}, color);
}

}  // namespace art
