/*
 * Models tops, bottoms, shoes and the apron as coloured lofts and patches, with a separate mesh
 * for each joint in that joint's own space. The public functions fetch joints from the Sculpture
 * and loft the closed shapes before they lay flat details over them; limbs are modelled on the
 * right and mirrored. Details on the chest are stacked by layer number, and pieces that meet at a
 * joint overlap so that they stay joined when it bends.
 */
#include "art/figures/Anatomy.h"

namespace art::anatomy {
namespace {

// Heights from the chest joint. The hem ends 0.83 m above the ground and the top ring of a bottom
// at 0.89 m, so the two overlap by 6 cm.
constexpr float kHem = -0.05f;
constexpr float kArmpit = 0.33f;

// Each layer lies 2 mm further out, which keeps overlapping patches from flickering through each
// other: layer 1 is at 0.114, layer 5 at 0.122.
Vec3 OnChest(Vec2 at, int layer = 1) { return {at, kChestZ + 0.002f * float(layer)}; }

Ring TorsoRing(const Body& body, float y) {
    const float waist = body.isFemale ? 0.132f : 0.16f, bust = body.isFemale ? 0.156f : 0.174f;
    // The width narrows from the hem to the waist at 0.12 and widens again to the armpit. At 0.19
    // a male torso is a third of the way from 0.16 to 0.174, so about 0.165. The depth stays at
    // kChestZ, which keeps the front flat for patches.
    const float width =
        y < 0.12f ? Lerp(0.17f, waist, InverseLerp(kHem, 0.12f, y)) : Lerp(waist, bust, InverseLerp(0.12f, kArmpit, y));
    return TrunkRing(y, width, kChestZ);
}

// Each colour reaches up to its height; the last one also covers the shoulders.
struct Band {
    float upTo;
    Color color;
};

// A colour fills the gap between two rings, so there is one colour fewer than rings: two bands
// give six rings and five colours. Bands must rise, must not be empty, and need one that ends at
// 0.12, or the waist is lost in a straight line from hem to armpit.
void Torso(MeshBuilder& b, const Body& body, const std::vector<Band>& bands, Color collar) {
    std::vector<Ring> rings{TorsoRing(body, kHem)};
    std::vector<Color> colors;
    for (const Band& band : bands) {
        rings.push_back(TorsoRing(body, band.upTo));
        colors.push_back(band.color);
    }
    rings.insert(rings.end(), {TrunkRing(0.408f, 0.178f, 0.092f), TrunkRing(0.436f, 0.078f, 0.07f),
                               TrunkRing(0.452f, 0.05f, 0.048f)});
    colors.insert(colors.end(), {colors.back(), colors.back(), collar});
    b.Loft(rings, colors);
}

void PlainTorso(MeshBuilder& b, const Body& body, Color color, Color collar) {
    Torso(b, body, {{0.12f, color}, {kArmpit, color}}, collar);
}

void ShortSleeves(Sculpture& s, const Body& body, Color color) {
    s.OnBoth(kArmL, [&](MeshBuilder& b) {
        b.Loft({LimbRing(-kUpperArm - 0.025f, 0), LimbRing(-kUpperArm, 0.041f), LimbRing(-0.12f, 0.045f)}, {body.skin});
        // The sleeve starts 15 mm below the end of the bare arm and is wider than it, which hides
        // the join.
        b.Loft({LimbRing(-0.135f, 0.058f), LimbRing(0.012f, 0.056f), LimbRing(0.034f, 0)}, {color});
    });
    s.OnBoth(kForearmL, [&](MeshBuilder& b) {
        b.Loft({LimbRing(-kForearm, 0.032f), LimbRing(0.012f, 0.041f)}, {body.skin});
    });
}

void LongSleeves(Sculpture& s, Color color, Color cuff) {
    s.OnBoth(kArmL, [&](MeshBuilder& b) {
        // The arm closes to a point 35 mm beyond the elbow, so it fills the forearm's open top
        // when the elbow bends.
        b.Loft({LimbRing(-kUpperArm - 0.035f, 0), LimbRing(-kUpperArm, 0.05f), LimbRing(0.012f, 0.056f),
                LimbRing(0.034f, 0)},
               {color});
    });
    s.OnBoth(kForearmL, [&](MeshBuilder& b) {
        // Two rings at the same height, the first of radius 0, close the cuff with a flat disc.
        b.Loft({LimbRing(-kForearm, 0), LimbRing(-kForearm, 0.041f), LimbRing(-kForearm + 0.035f, 0.046f),
                LimbRing(0.015f, 0.05f)},
               {cuff, cuff, color});
    });
}

// A strip from the chest's flat front over its slope to the neck.
void OverShoulder(MeshBuilder& b, float fromX, float toX, Color color) {
    const float lift = 0.005f;
    // The corners follow the slope of the torso, from the flat front at the armpit to the ring of
    // depth 0.092 near 0.41, raised by 5 mm to stay visible.
    b.Quad({toX, 0.411f, 0.092f + lift}, {fromX, 0.411f, 0.092f + lift}, {fromX, kArmpit, kChestZ + lift},
           {toX, kArmpit, kChestZ + lift}, color);
}

void Lapels(MeshBuilder& b, Color color) {
    Symmetric(b, [&] {
        // The negative pitch tips the tops of the lapels back, along the slope to the neck. The
        // tilt lasts as long as `leaning` lives.
        const auto leaning = b.At({0, 0.39f, 0.106f}, {-22, 0, 0});
        b.Patch({}, {{0, 0.03f}, {0.05f, 0.06f}, {0.08f, 0.025f}, {0.045f, -0.025f}}, color);
    });
}

void Hoodie(MeshBuilder& b, const Garment<TopStyle>& top) {
    const Color shade = Darker(top.color, 0.18f);
    // The rings move forward from z -0.075 to -0.02 as they rise, so the hood hangs behind the
    // neck.
    b.Loft({TrunkRing(0.35f, 0.09f, 0.07f, -0.075f), TrunkRing(0.45f, 0.135f, 0.115f, -0.04f),
            TrunkRing(0.465f, 0.07f, 0.06f, -0.02f)},
           {shade, top.trim});
    b.Patch(OnChest({0, 0}), {{-0.09f, 0}, {0.09f, 0}, {0.06f, 0.11f}, {-0.06f, 0.11f}}, shade);
    Symmetric(b, [&] {
        // The cord covers x 0.03 to 0.04 up to the armpit, where the strip over the shoulder takes
        // it on with the same edges.
        b.Patch(OnChest({0.035f, 0}, 2), Oblong({-0.005f, 0.25f}, {0.005f, kArmpit}), top.trim);
        OverShoulder(b, 0.03f, 0.04f, top.trim);
    });
}

void Bib(MeshBuilder& b, float bottom, Color color, Color pocket) {
    // The bib is on layer 4, over the straps on 3 and under the pocket and buttons on 5. The
    // straps start at 0.28, 1 cm below its upper edge, so no gap shows.
    b.Patch(OnChest({0, 0}, 4), {{-0.105f, bottom}, {0.105f, bottom}, {0.078f, 0.29f}, {-0.078f, 0.29f}}, color);
    b.Patch(OnChest({0, 0}, 5), {{-0.04f, 0.235f}, {-0.04f, 0.18f}, {0, 0.16f}, {0.04f, 0.18f}, {0.04f, 0.235f}},
            pocket);
    Symmetric(b, [&] {
        b.Patch(OnChest({0, 0}, 3), Oblong({0.05f, 0.28f}, {0.078f, kArmpit}), color);
        OverShoulder(b, 0.05f, 0.078f, color);
        b.Patch(OnChest({0.062f, 0.275f}, 5), Oval({0.011f, 0.011f}, 4), kGold);
    });
}

void BareShins(Sculpture& s, Color skin, Color socks) {
    s.OnBoth(kShinL, [&](MeshBuilder& b) {
        // Socks cover the lowest 13 cm. The shin closes 5 cm above the knee joint, inside the
        // thigh, to fill the knee when it bends.
        b.Loft({LimbRing(-kShin, 0.041f), LimbRing(-0.22f, 0.048f), LimbRing(0, 0.056f), LimbRing(0.05f, 0)},
               {socks, skin});
    });
}

}  // namespace

void SculptTop(Sculpture& s, const Body& body, const Garment<TopStyle>& top) {
    // This reference stays valid while the sleeves add further joints, because a std::map does not
    // move its values.
    MeshBuilder& b = s.On(kChest);
    const auto [style, color, trim] = top;
    switch (style) {
        case TopStyle::TShirt:
            PlainTorso(b, body, color, trim);
            b.Patch(OnChest({0, 0.235f}), Oval({0.066f, 0.066f}, 10), trim);
            b.Patch(OnChest({0, 0.235f}, 2), StarOutline(0.05f, 0.023f), Darker(color, 0.15f));
            return ShortSleeves(s, body, color);
        case TopStyle::Striped:
            Torso(b, body, {{0.04f, color}, {0.12f, trim}, {0.19f, color}, {0.26f, trim}, {kArmpit, color}}, trim);
            return ShortSleeves(s, body, color);
        case TopStyle::Hoodie:
            PlainTorso(b, body, color, color);
            Hoodie(b, top);
            return LongSleeves(s, color, Darker(color, 0.18f));
        case TopStyle::Jacket:
            PlainTorso(b, body, color, trim);
            // The panel shows as a shirt between the jacket's edges. The flaps on layer 3 begin at
            // 0.036, so they cover its outer 6 mm.
            b.Patch(OnChest({0, 0}), Oblong({-0.042f, kHem}, {0.042f, kArmpit}), trim);
            OverShoulder(b, -0.042f, 0.042f, trim);
            Symmetric(b, [&] {
                b.Patch(OnChest({0, 0}, 3), {{0.036f, 0.17f}, {0.088f, kArmpit}, {0.036f, kArmpit}},
                        Darker(color, 0.25f));
            });
            return LongSleeves(s, color, Darker(color, 0.25f));
        case TopStyle::ShirtAndTie:
            // Here the main colour is the tie's, and the trim colours the shirt and its sleeves.
            PlainTorso(b, body, trim, kWhite);
            b.Patch(OnChest({0, 0}, 2),
                    {{-0.013f, kArmpit}, {-0.028f, 0.13f}, {0, 0.09f}, {0.028f, 0.13f}, {0.013f, kArmpit}}, color);
            OverShoulder(b, -0.013f, 0.013f, color);
            Lapels(b, kWhite);
            return LongSleeves(s, trim, kWhite);
        case TopStyle::Sweater:
            // The first two bands share a colour, but the ring between them shapes the waist. The
            // diamonds span 0.203 to 0.267, within the trim band from 0.19 to 0.28.
            Torso(b, body, {{0.12f, color}, {0.19f, color}, {0.28f, trim}, {kArmpit, color}}, trim);
            for (float x : {-0.06f, 0.f, 0.06f})
                b.Patch(OnChest({x, 0.235f}), {{-0.024f, 0}, {0, -0.032f}, {0.024f, 0}, {0, 0.032f}}, color);
            return LongSleeves(s, color, trim);
        case TopStyle::Dungarees:
            // The main colour is that of the dungarees and the trim that of the shirt beneath. The
            // bib starts 1 cm below the colour change at 0.12 to cover it.
            Torso(b, body, {{0.12f, color}, {kArmpit, trim}}, trim);
            Bib(b, 0.11f, color, Darker(color, 0.2f));
            return ShortSleeves(s, body, trim);
    }
}

void SculptBottom(Sculpture& s, const Body& body, const Garment<BottomStyle>& bottom) {
    const auto [style, color, trim] = bottom;
    s.On(kHips).Loft({TrunkRing(-0.09f, 0.1f, 0.05f), TrunkRing(0, 0.158f, 0.078f), TrunkRing(0.09f, 0.115f, 0.07f)},
                     {color});

    if (style == BottomStyle::Trousers) {
        s.OnBoth(kThighL, [&](MeshBuilder& b) {
            b.Loft({LimbRing(-kThigh - 0.01f, 0.064f), LimbRing(0.04f, 0.08f)}, {color});
        });
        s.OnBoth(kShinL, [&](MeshBuilder& b) {
            // The turn-up is the lowest 4 cm, and the top ring closes inside the thigh to fill a
            // bent knee.
            b.Loft({LimbRing(-kShin + 0.015f, 0.05f), LimbRing(-kShin + 0.055f, 0.052f), LimbRing(0.005f, 0.066f),
                    LimbRing(0.06f, 0)},
                   {Lighter(color, 0.25f), color});
        });
        return;
    }
    // A skirt is two wide legs that overlap, so that it follows a stride and a seat.
    const bool isSkirt = style == BottomStyle::Skirt;
    const float width = isSkirt ? 0.135f : 0.082f;
    s.OnBoth(kThighL, [&](MeshBuilder& b) {
        // The rings begin inside the leg at -0.2, go down to the rim at -0.27 and come up outside,
        // so the dark first colour is the inner side seen from below. The hem band above the rim
        // is 3.5 cm high.
        b.Loft({LimbRing(-0.2f, 0.03f), LimbRing(-0.27f, width), LimbRing(-0.235f, Lerp(width, 0.085f, 0.12f)),
                LimbRing(0.04f, 0.083f)},
               {color * 0.6f, isSkirt ? trim : Lighter(color, 0.25f), color});
        // The bare thigh ends at -0.2, above the rim, where the cloth has already closed in around
        // it.
        b.Loft({LimbRing(-kThigh - 0.01f, 0.055f), LimbRing(-0.2f, 0.064f)}, {body.skin});
    });
    BareShins(s, body.skin, trim);
}

void SculptShoes(Sculpture& s, const Garment<ShoeStyle>& shoes) {
    const bool isBoot = shoes.style == ShoeStyle::Boots;
    const auto sole = [](float y, float grow) {
        Ring ring = LimbRing(y, 0.062f + grow);
        // Stretches a round ring into a foot: twice as deep, moved forward, and wider at the toes.
        // A radius of 0.062 reaches from z -0.076 at the heel to 0.152 at the toe.
        for (Vec3& point : ring) point = {point.z > 0.01f ? point.x * 1.5f : point.x, y, point.z * 2 + 0.038f};
        return ring;
    };
    s.OnBoth(kFootL, [&](MeshBuilder& b) {
        // The foot joint stands 0.07 above the ground (0.8 - 0.02 - 0.36 - 0.35), so the sole at
        // -0.07 rests on it.
        b.Loft({LimbRing(-0.07f, 0), sole(-0.07f, 0), sole(-0.048f, 0.001f), sole(-0.008f, -0.006f),
                LimbRing(isBoot ? 0.075f : 0.03f, isBoot ? 0.068f : 0.05f)},
               {kSlate, isBoot ? Darker(shoes.color, 0.5f) : shoes.trim, shoes.color});
    });
}

void SculptApron(Sculpture& s, Color color) {
    MeshBuilder& chest = s.On(kChest);
    // Moves the bib out by 6 mm while it lives. The apron's strap patches then lie at 0.124, clear
    // of the highest chest layer at 0.122.
    const auto overClothes = chest.At({0, 0, 0.006f});
    Bib(chest, 0, color, kPaper);
    chest.Loft({TrunkRing(-0.01f, 0.174f, 0.124f, -0.006f), TrunkRing(0.025f, 0.17f, 0.124f, -0.006f)},
               {Darker(color, 0.25f)});

    MeshBuilder& hips = s.On(kHips);
    // The pitch swings the lower edge forward, away from the thighs.
    const auto hanging = hips.At({0, 0.075f, 0.123f}, {-9, 0, 0});
    hips.Extrude({},
                 {{-0.115f, 0}, {-0.16f, -0.25f}, {-0.125f, -0.29f}, {0.125f, -0.29f}, {0.16f, -0.25f}, {0.115f, 0}},
                 0.006f, color);
    hips.Patch({0, -0.14f, 0.006f}, Oblong({-0.08f, -0.045f}, {0.08f, 0.04f}), Darker(color, 0.25f));
}

}  // namespace art::anatomy
