/*
 * Keeps a fixed table of workers, each a look with a backdrop colour, and serves looks and
 * portraits from it by index. The table is built on the first call and lives as long as the
 * program, so the references handed out stay valid. The exclamation mark is a separate cached
 * model.
 */
#include "art/figures/StaffLooks.h"

#include <array>

namespace art {
namespace {

constexpr Color kDenim = Rgb(0x41598C);

struct Member {
    Look look;
    Color backdrop;
};

// Fills in what the workers share: walnut shoes, which are boots under a skirt and trainers
// otherwise, and teal as the last field of the look.
Member Staff(Color backdrop, Body body, Garment<HairStyle> hair, Garment<TopStyle> top, Garment<BottomStyle> bottom,
             BeardStyle beard = BeardStyle::None, Garment<GlassesStyle> glasses = {}) {
    const Garment<ShoeStyle> shoes{bottom.style == BottomStyle::Skirt ? ShoeStyle::Boots : ShoeStyle::Trainers,
                                   kWalnut};
    return {{body, hair, top, bottom, shoes, beard, glasses, kTeal}, Lighter(backdrop, 0.55f)};
}

const Member& MemberAt(int index) {
    using enum HairStyle;
    using enum TopStyle;
    using enum BottomStyle;
    // BeardStyle and GlassesStyle stay qualified because both have a None, which would clash.
    static const std::array kStaff{
        Staff(kGold, {false, Rgb(0xF3C9A5), Rgb(0xB5562B), 0}, {Cap, kCoral}, {Striped, kCoral}, {Shorts, kDenim}),
        Staff(kPlum, {true, Rgb(0x8D5A3B), Rgb(0xD5D2D8), 1}, {Bun, kGold}, {Sweater, kGold}, {Skirt, kPlum},
              BeardStyle::None, {GlassesStyle::Round, kCoral}),
        Staff(kCoral, {false, Rgb(0xCF9568), Rgb(0x2E2320), 2}, {Beanie, kGold}, {TShirt, kPaper}, {Trousers, kDenim},
              BeardStyle::Full),
        Staff(kWind, {true, Rgb(0xF0CDA8), Rgb(0x23202B), 0}, {Bob}, {Striped, kDenim}, {Trousers, kSlate}),
        Staff(kDenim, {false, Rgb(0xB57B4E), Rgb(0x1F1B22), 1}, {Quiff}, {Hoodie, kPlum}, {Trousers, kInk},
              BeardStyle::None, {GlassesStyle::Square, kInk}),
        Staff(kTeal, {true, Rgb(0xF6D5B8), Rgb(0xE0B25A), 2}, {Ponytail, kCoral}, {TShirt, kCoral}, {Trousers, kDenim}),
        Staff(kOak, {false, Rgb(0xE9B48C), Rgb(0x9C9AA3), 0}, {Balding}, {ShirtAndTie, kPaper, kBad},
              {Trousers, kWalnut}, BeardStyle::Moustache),
        Staff(kGold, {true, Rgb(0x74462E), Rgb(0x2A1D22), 1}, {Curly}, {Jacket, kPlum}, {Trousers, kInk}),
    };
    // Index 8 comes back to the first worker. A negative index wraps as unsigned: -1 gives the
    // last one, but only because the count, 8, is a power of two.
    return kStaff[size_t(index) % kStaff.size()];
}

}  // namespace

const Look& StaffLook(int index) { return MemberAt(index).look; }

TexturePtr StaffPortrait(int index) { return Portrait(MemberAt(index).look, MemberAt(index).backdrop, 256); }

const Model& ExclamationMark() {
    return Cached("ExclamationMark", [](MeshBuilder& b) {
        b.Use(GlowMaterial());
        b.Sphere({0, 0.035f, 0}, 0.035f, kGold);
        // The dot ends at 0.07 and the stroke runs from 0.1 to 0.3. ShadeByHeight covers the same
        // span, so a change of height has to reach both.
        b.Lathe({0, 0.1f, 0}, {{0, 0}, {0.02f, 0.005f}, {0.048f, 0.16f}, {0.035f, 0.19f}, {0, 0.2f}}, kGold, 8);
        b.ShadeByHeight(0, 0.3f, 0.15f);
    });
}

}  // namespace art
