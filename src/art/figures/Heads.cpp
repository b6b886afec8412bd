/*
 * Shapes the head, face, hands, hair, beard and glasses of a figure from lofted rings and flat
 * patches. Everything but the hands shares the head's space, with y up from the neck and the face
 * on the plane z = kFaceZ. Depth in front of that plane decides what covers what: face layers 1 to
 * 5 take up the first 0.01, shaded lenses lie at 0.012, frames at 0.014 and bangs at 0.02.
 * SculptHair, SculptBeard and SculptGlasses must therefore get a builder that works in the same
 * space as the head.
 */
#include <array>

#include "art/figures/Anatomy.h"

namespace art::anatomy {
namespace {

constexpr float kHeadWidth = 0.152f;
constexpr Vec2 kEye{0.058f, 0.183f};
constexpr Color kMouth = Rgb(0x7A2F35);
constexpr Color kLips = Rgb(0xC9485A);
constexpr Color kPupil = Rgb(0x241C26);

// What is drawn on the face lies in layers, each clear of the one below.
Vec3 OnFace(Vec2 at, int layer) { return {at, kFaceZ + 0.002f * float(layer)}; }

void Eye(MeshBuilder& b, const Body& body) {
    b.Patch(OnFace(kEye, 1), Oval({0.029f, 0.031f}), kWhite);
    b.Patch(OnFace(kEye + Vec2(-0.004f, 0.002f), 2), Oval({0.022f, 0.029f}), kPupil);
    if (body.isFemale) {
        b.Patch(OnFace(kEye, 3),
                {{-0.022f, 0.022f},
                 {-0.008f, 0.034f},
                 {0.016f, 0.032f},
                 {0.042f, 0.026f},
                 {0.028f, 0.01f},
                 {0.01f, 0.024f}},
                kPupil);
    }

    const float thickness = body.isFemale ? 0.008f : 0.013f;
    // Expressions 0, 1 and 2 give the brow's outer end a lift of -0.008, -0.004 and 0. Even the
    // lowest, at 0.183 + 0.046 - 0.008 = 0.221, clears the top of the white at 0.214, so both can
    // use layer 1.
    const float outerLift = 0.004f * float(body.expression % 3) - 0.008f;
    b.Patch(OnFace(kEye + Vec2(0, 0.046f), 1),
            {{-0.026f, 0}, {0.004f, 0.005f}, {0.031f, outerLift}, {0.008f, 0.005f + thickness}, {-0.024f, thickness}},
            body.hair * 0.75f);
}

// Brows go by expression % 3 and mouths by expression % 4, so the values 0 to 11 give each pairing
// once. Remainders 2 and 3 share the closed smile. Layer 3 keeps the lips in front of a full
// beard, and the teeth need layer 4.
void Mouth(MeshBuilder& b, const Body& body) {
    const Color color = body.isFemale ? Mix(kLips, kMouth, 0.35f) : kMouth;
    const Vec2 at{0, 0.098f};
    switch (body.expression % 4) {
        case 0:
            b.Patch(OnFace(at, 3),
                    {{-0.036f, 0.008f}, {-0.022f, -0.016f}, {0, -0.022f}, {0.022f, -0.016f}, {0.036f, 0.008f}}, color);
            return b.Patch(OnFace(at, 4), {{-0.029f, 0.005f}, {-0.023f, -0.005f}, {0.023f, -0.005f}, {0.029f, 0.005f}},
                           kWhite);
        case 1:
            return b.Patch(OnFace(at, 3),
                           {{-0.026f, 0}, {-0.01f, -0.013f}, {0.018f, -0.011f}, {0.038f, 0.011f}, {0.012f, -0.001f}},
                           color);
        default:
            return b.Patch(OnFace(at, 3),
                           {{-0.036f, 0.008f},
                            {-0.018f, -0.012f},
                            {0, -0.016f},
                            {0.018f, -0.012f},
                            {0.036f, 0.008f},
                            {0.012f, -0.003f},
                            {-0.012f, -0.003f}},
                           color);
    }
}

void Face(MeshBuilder& b, const Body& body) {
    const Color flushed = Mix(body.skin, kCoral, 0.22f);
    Symmetric(b, [&] {
        Eye(b, body);
        b.Patch(OnFace({0.076f, 0.13f}, 1), Oval({0.021f, 0.013f}, 6),
                Mix(body.skin, kCoral, body.isFemale ? 0.42f : 0.25f));
        // One half of the nose. Bridge, tip and base have x = 0, so they meet their mirror images
        // and leave no gap; only the wing moves to the side.
        const Vec3 tip{0, 0.136f, kFaceZ + 0.024f}, wing{0.017f, 0.13f, kFaceZ};
        b.Triangle({0, 0.17f, kFaceZ}, tip, wing, flushed);
        b.Triangle(wing, tip, {0, 0.121f, kFaceZ}, flushed);
        const auto ear = b.At({kHeadWidth + 0.004f, 0.165f, 0}, {0, 25, 0});
        b.Extrude({}, Oval({0.022f, 0.034f}, 5), 0.02f, flushed);
    });
    // The light comes from one side for both eyes.
    for (float x : {-kEye.x + 0.004f, kEye.x - 0.004f}) {
        // Drawn outside Symmetric, which would mirror the shift of 0.007. The glints land at x =
        // -0.047 and 0.061, each to the same side of its pupil.
        b.Patch(OnFace({x + 0.007f, kEye.y + 0.009f}, 3), Oval({0.008f, 0.008f}, 4), kWhite);
    }
    Mouth(b, body);
}

// How far down hair reaches at the brow, the temple, the ear, behind the ear and at the nape.
using Hairline = std::array<float, 5>;
constexpr Hairline kCropped{0.285f, 0.235f, 0.2f, 0.12f, 0.085f};
constexpr Hairline kTiedBack{0.28f, 0.2f, 0.185f, 0.1f, 0.08f};

// Folds the five heights round the ring: points 0 to 4 take entries 0 to 4, and points 5 to 9 take
// them in reverse, so both ends of the ring are at the brow. A ring of more than ten points would
// read past the array. The default lowest is under all the hairlines here and changes nothing.
Ring HairRing(const Hairline& heights, float bulk, float lowest = -1) {
    Ring ring = HeadRing(0, kHeadWidth + bulk, kFaceZ + bulk);
    for (size_t i = 0; i < ring.size(); ++i) ring[i].y = std::max(heights[std::min(i, ring.size() - 1 - i)], lowest);
    return ring;
}

// The first ring lies 0.02 inside the head and the second outside it, which gives the hair a dark
// underside. The inner ring stops at 0.1, so long hair that falls to -0.15 slopes inwards to the
// neck. A hairline has to stay below the next ring, at 0.305, or the surface folds over.
void Scalp(MeshBuilder& b, const Hairline& line, Color color, float bulk = 0.018f) {
    b.Loft({HairRing(line, -0.02f, 0.1f), HairRing(line, bulk), HeadRing(0.305f, kHeadWidth + bulk, kFaceZ + bulk),
            HeadRing(0.36f + bulk, 0.11f + bulk, 0.1f + bulk), HeadRing(0.38f + bulk, 0, 0)},
           {color * 0.7f, color, color, Lighter(color, 0.06f)});
}

// What shows below a hat, or is left round a bald crown.
void Fringe(MeshBuilder& b, Color color) {
    constexpr Hairline kTop{0.26f, 0.26f, 0.27f, 0.27f, 0.27f};
    // At the brow both rings have the height 0.26, and their front points are drawn back to z =
    // 0.1, so no hair shows there. Elsewhere the widest part, 0.152 + 0.012, still fits inside the
    // rim of a cap (0.168) or beanie (0.174).
    Ring low = HairRing({0.26f, 0.235f, 0.19f, 0.11f, 0.09f}, 0.012f), high = HairRing(kTop, 0.006f);
    for (Ring* ring : {&low, &high}) ring->front().z = ring->back().z = 0.1f;
    b.Loft({low, high}, {color});
}

// The top edge runs from +x to -x, so lowerEdge must run from -x to +x, or the outline crosses
// itself.
void Bangs(MeshBuilder& b, const std::vector<Vec2>& lowerEdge, Color color) {
    std::vector<Vec2> outline = {{0.112f, 0.31f}, {-0.112f, 0.31f}};
    outline.insert(outline.end(), lowerEdge.begin(), lowerEdge.end());
    b.Patch({0, 0, kFaceZ + 0.02f}, outline, color);
}

void SweptBangs(MeshBuilder& b, Color color) {
    Bangs(b, {{-0.116f, 0.19f}, {-0.07f, 0.243f}, {0, 0.262f}, {0.04f, 0.288f}, {0.08f, 0.255f}, {0.116f, 0.2f}},
          color);
}

// A rough ball of radius 1, stretched by radii. It is full size along its own y, but its widest
// rings are only 0.9, so it ends up slightly slimmer than radii says.
void Tuft(MeshBuilder& b, Vec3 centre, Vec3 radii, Color color, Vec3 euler = {}) {
    const auto placed = b.At(centre, euler, radii);
    b.Loft({LimbRing(-1, 0), LimbRing(-0.5f, 0.9f), LimbRing(0.5f, 0.9f), LimbRing(1, 0)}, {color});
}

// Hangs from its band, full at the top and pointed at the end.
void Tail(MeshBuilder& b, Vec3 root, Vec3 euler, float length, Color hair, Color band) {
    // The ring at 0.6 of the length must stay below the fixed one at -0.08, so length has to
    // exceed about 0.134. The shortest in use, 0.25, puts it at -0.15.
    const auto placed = b.At(root, euler);
    b.Loft({LimbRing(-length, 0), LimbRing(-length * 0.6f, 0.05f), LimbRing(-0.08f, 0.056f), LimbRing(-0.035f, 0.03f),
            LimbRing(0.01f, 0.036f)},
           {hair, hair, hair, band});
}

void Spikes(MeshBuilder& b, Color color) {
    for (Vec2 at :
         {Vec2(0, 0.1f), {-0.08f, 0.07f}, {0.08f, 0.07f}, {0, 0}, {-0.08f, -0.05f}, {0.08f, -0.05f}, {0, -0.1f}}) {
        // The tilt grows with the distance from the middle, so the spikes fan outwards: one at z =
        // 0.1 pitches by 26 degrees. Their feet are sunk below the top of the scalp, which hides
        // the open ends.
        const auto placed = b.At({at.x, 0.345f, at.y}, {at.y * 260, 0, at.x * -330});
        b.Loft({LimbRing(0, 0.058f), LimbRing(0.115f, 0)}, {color});
    }
}

void Curls(MeshBuilder& b, Color color) {
    Scalp(b, {0.28f, 0.21f, 0.19f, 0.11f, 0.09f}, color, 0.04f);
    Symmetric(b, [&] {
        Tuft(b, {0.065f, 0.335f, 0.125f}, Vec3(0.085f, 0.085f, 0.09f), Lighter(color, 0.04f));
        Tuft(b, {0.145f, 0.32f, -0.02f}, Vec3(0.085f, 0.1f, 0.14f), color, {0, 0, 25});
    });
}

void Cap(MeshBuilder& b, const Garment<HairStyle>& cap) {
    b.Loft({HeadRing(0.255f, 0.168f, 0.156f), HeadRing(0.33f, 0.16f, 0.15f), HeadRing(0.385f, 0.1f, 0.1f),
            HeadRing(0.395f, 0, 0)},
           {cap.color});
    b.Patch({0, 0.298f, 0.158f}, StarOutline(0.03f, 0.014f), cap.trim);
    // A pitch of 84 lays the outline almost level, with its y pointing forwards. The back edge, at
    // -0.01, stays inside the cap.
    const auto peak = b.At({0, 0.268f, 0.14f}, {84, 0, 0});
    b.Extrude(
        {}, {{-0.125f, -0.01f}, {-0.11f, 0.085f}, {-0.05f, 0.125f}, {0.05f, 0.125f}, {0.11f, 0.085f}, {0.125f, -0.01f}},
        0.014f, cap.trim);
}

void Beanie(MeshBuilder& b, const Garment<HairStyle>& hat) {
    // The first two rings share one height, which makes a flat underside to the rim. The trim
    // colours that and the turned-up edge, and the hat's own colour takes the rest.
    b.Loft({HeadRing(0.255f, 0.14f, 0.13f), HeadRing(0.255f, 0.174f, 0.162f), HeadRing(0.305f, 0.172f, 0.16f),
            HeadRing(0.385f, 0.125f, 0.12f), HeadRing(0.42f, 0, 0)},
           {hat.trim, hat.trim, hat.color});
    Tuft(b, {0, 0.44f, 0}, Vec3(0.042f), hat.trim);
}

void LensRim(MeshBuilder& b, const std::vector<Vec2>& rim, Color color) {
    const Vec3 centre{kEye.x + 0.003f, kEye.y, kFaceZ + 0.014f};
    for (size_t i = 0; i < rim.size(); ++i) {
        // Each edge of the rim becomes a quad that reaches 18% of the way to the centre, and the
        // remainder joins the last point to the first. The middle stays open for the eye.
        const Vec2 from = rim[i], to = rim[(i + 1) % rim.size()];
        b.Patch(centre, {from, to, to * 0.82f, from * 0.82f}, color);
    }
}

}  // namespace

void SculptHeadAndHands(Sculpture& s, const Body& body) {
    MeshBuilder& b = s.On(kHead);
    const float jaw = body.isFemale ? 0.118f : 0.132f;
    b.Loft({LimbRing(-0.03f, 0.054f), LimbRing(0.05f, 0.052f)}, {body.skin * 0.85f});
    // The jaw ring is 0.122 deep and moved forward by kFaceZ - 0.122, so its front meets the face
    // plane. That keeps the face flat from 0.072 to 0.275, and the drawn features, from 0.076 to
    // 0.247, have to stay within it.
    b.Loft({HeadRing(0.02f, 0, 0, 0.03f), HeadRing(0.028f, 0.078f, 0.08f, 0.035f),
            HeadRing(0.072f, jaw, 0.122f, kFaceZ - 0.122f), HeadRing(0.14f, kHeadWidth, kFaceZ),
            HeadRing(0.275f, kHeadWidth, kFaceZ), HeadRing(0.34f, 0.11f, 0.1f), HeadRing(0.36f, 0, 0)},
           {body.skin});
    Face(b, body);

    s.OnBoth(kHandL, [&](MeshBuilder& hand) {
        // Thins the hand across x. It is still in force when the thumb is placed, so the thumb is
        // thinned too.
        const auto flattened = hand.At({}, {}, {0.72f, 1, 1});
        hand.Loft({LimbRing(-0.105f, 0), LimbRing(-0.085f, 0.04f), LimbRing(-0.03f, 0.047f), LimbRing(0.012f, 0.032f)},
                  {body.skin});
        const auto thumb = hand.At({-0.008f, -0.025f, 0.025f}, {125, 0, 0});
        hand.Loft({LimbRing(0, 0.024f), LimbRing(0.06f, 0)}, {body.skin});
    });
}

// The hair itself takes body.hair. The garment's colour goes to hats and to the bands of tied
// hair, and other styles leave it unused.
void SculptHair(MeshBuilder& b, const Body& body, const Garment<HairStyle>& hair) {
    const Color color = body.hair;
    switch (hair.style) {
        case HairStyle::Short:
            Scalp(b, kCropped, color);
            return Bangs(b,
                         {{-0.112f, 0.27f},
                          {-0.075f, 0.252f},
                          {-0.055f, 0.275f},
                          {-0.01f, 0.248f},
                          {0, 0.275f},
                          {0.055f, 0.255f},
                          {0.112f, 0.28f}},
                         color);
        case HairStyle::Quiff:
            Scalp(b, kCropped, color);
            return Tuft(b, {0.01f, 0.345f, 0.115f}, {0.062f, 0.125f, 0.08f}, Lighter(color, 0.05f), {0, 0, 100});
        case HairStyle::Spiky: Scalp(b, kCropped, color); return Spikes(b, color);
        case HairStyle::Curly: return Curls(b, color);
        case HairStyle::Balding: return Fringe(b, color);
        case HairStyle::Cap: Fringe(b, color); return Cap(b, hair);
        case HairStyle::Beanie: Fringe(b, color); return Beanie(b, hair);
        case HairStyle::Bob:
            Scalp(b, {0.28f, 0.06f, 0.04f, 0.04f, 0.04f}, color, 0.028f);
            return Bangs(b, {{-0.118f, 0.235f}, {-0.03f, 0.25f}, {-0.02f, 0.275f}, {-0.01f, 0.25f}, {0.118f, 0.235f}},
                         color);
        case HairStyle::Long:
            Scalp(b, {0.28f, 0.02f, -0.02f, -0.12f, -0.15f}, color, 0.028f);
            return SweptBangs(b, color);
        case HairStyle::Ponytail:
            Scalp(b, kTiedBack, color);
            Tail(b, {0, 0.3f, -0.165f}, {24, 0, 0}, 0.32f, color, hair.color);
            return SweptBangs(b, color);
        case HairStyle::Bun:
            Scalp(b, kTiedBack, color);
            // The band spans 0.37 to 0.405, and the bun's lower end, 0.44 - 0.062 = 0.378, sits
            // inside it.
            b.Loft({LimbRing(0.37f, 0.06f, -0.05f), LimbRing(0.405f, 0.055f, -0.055f)}, {hair.color});
            Tuft(b, {0, 0.44f, -0.06f}, {0.078f, 0.062f, 0.078f}, color);
            return SweptBangs(b, color);
        case HairStyle::Pigtails:
            Scalp(b, kTiedBack, color);
            Symmetric(b, [&] { Tail(b, {0.165f, 0.28f, -0.04f}, {0, 0, 24}, 0.25f, color, hair.color); });
            return SweptBangs(b, color);
    }
}

// Every style but None begins with the moustache, on layer 5 because it overlaps the mouth and
// teeth. Goatee then adds a tuft and Full a lofted beard.
void SculptBeard(MeshBuilder& b, const Body& body, BeardStyle style) {
    if (style == BeardStyle::None) return;
    Symmetric(b, [&] {
        b.Patch(OnFace({0, 0.114f}, 5),
                {{0, 0.011f}, {0.026f, 0.012f}, {0.052f, -0.012f}, {0.022f, -0.006f}, {0, -0.002f}}, body.hair);
    });
    if (style == BeardStyle::Goatee) Tuft(b, {0, 0.04f, 0.118f}, {0.042f, 0.042f, 0.032f}, body.hair);
    if (style != BeardStyle::Full) return;

    // The back of each ring is sunk into the head.
    std::vector<Ring> rings{HeadRing(-0.015f, 0, 0, 0.08f), HeadRing(0.005f, 0.085f, 0.07f, 0.065f),
                            HeadRing(0.065f, 0.145f, 0.1f, 0.047f),
                            HairRing({0.09f, 0.15f, 0.16f, 0.1f, 0.1f}, 0.001f)};
    // Points 3 to 6 are the back half of the top ring. The other six are drawn in by 2%, from
    // 0.153 to 0.15, so the edge sinks into cheeks that are 0.152 wide.
    for (size_t i = 3; i < 7; ++i) rings.back()[i] *= Vec3(0.5f, 1, 0.3f);
    for (size_t i : {0, 1, 2, 7, 8, 9}) rings.back()[i].x *= 0.98f;
    b.Loft(rings, {body.hair});
}

void SculptGlasses(MeshBuilder& b, const Garment<GlassesStyle>& glasses) {
    if (glasses.style == GlassesStyle::None) return;
    const float z = kFaceZ + 0.014f;
    const std::vector<Vec2> square{{-0.047f, 0.036f}, {0.05f, 0.038f}, {0.046f, -0.036f}, {-0.04f, -0.036f}};
    // The half width of 0.018 overlaps the rims, whose inner edges are 0.011 (round) or 0.014
    // (square) from the middle.
    b.Patch({0, kEye.y + 0.012f, z}, Oblong({-0.018f, -0.004f}, {0.018f, 0.004f}), glasses.color);
    Symmetric(b, [&] {
        LensRim(b, glasses.style == GlassesStyle::Round ? Oval({0.05f, 0.047f}) : square, glasses.color);
        // The dark lens lies 0.002 behind its rim but still in front of the highest face layer.
        if (glasses.style == GlassesStyle::Shades) b.Patch({kEye.x + 0.003f, kEye.y, z - 0.002f}, square, kInk);
        const Vec3 hinge{0.106f, 0.2f, z}, temple{0.15f, 0.2f, 0.088f}, ear{0.158f, 0.195f, 0}, down{0, -0.009f, 0};
        b.Quad(temple, hinge, hinge + down, temple + down, glasses.color);
        b.Quad(ear, temple, temple + down, ear + down, glasses.color);
    });
}

}  // namespace art::anatomy
