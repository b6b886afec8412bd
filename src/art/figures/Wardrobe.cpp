/*
 * Draws random clothes and bodies from fixed palettes. RandomWardrobe makes a body and one
 * coloured garment for each style listed, and RandomLook builds such a wardrobe and picks one item
 * of each kind from it. All draws come from the caller's random source in a fixed order, so
 * adding, removing or moving one changes every result after it.
 */
#include "art/figures/Wardrobe.h"

#include <span>

#include "engine/core/Random.h"

namespace art {
namespace {

// Ordered from light to dark: the first kFairSkinCount entries may go with any natural hair
// colour, the others only with dark hair. A new skin must go in on the right side of that border.
constexpr Color kSkins[] = {Rgb(0xFAD7BB), Rgb(0xF3C5A0), Rgb(0xE9B48C), Rgb(0xD9A070),
                            Rgb(0xBE8457), Rgb(0x9A6441), Rgb(0x7C4E34)};
constexpr int kFairSkinCount = 4;
constexpr Color kDarkHair[] = {Rgb(0x2B2530), Rgb(0x3D2B24), Rgb(0x2B2530), Rgb(0x54341F)};
constexpr Color kAnyHair[] = {Rgb(0x2B2530), Rgb(0x5A3A26), Rgb(0x845230), Rgb(0xC2622D),
                              Rgb(0xE3B457), Rgb(0x845230), Rgb(0xC4C2C8)};
constexpr Color kDyedHair[] = {Rgb(0xE87FA6), Rgb(0x3FA9B5), Rgb(0x8B6BD6)};
constexpr Color kBright[] = {kTeal, kCoral,        kGold,         kPlum,         kGood,
                             kBad,  Rgb(0x3F7FD0), Rgb(0xE87FA6), Rgb(0x35507F), Rgb(0xEE8F3A)};
constexpr Color kPale[] = {kPaper, kPaper, Rgb(0xFFE7A8), Rgb(0xCFE8F2), Rgb(0xFBD9D0)};
constexpr Color kSober[] = {Rgb(0x3E5C8F), Rgb(0x5B80B5), kSlate,       Rgb(0x33374F),
                            Rgb(0xB99C6B), Rgb(0x66774A), Rgb(0x8A4A4A)};
constexpr Color kFootwear[] = {kWalnut, kSlate, kBad, Rgb(0x3F7FD0), kOak, kTeal};
constexpr Color kFrames[] = {kInk, kInk, kWalnut, kBad, kPlum};

template <class Style>
std::vector<Garment<Style>> Dye(RandomSource& random, std::initializer_list<Style> styles,
                                std::span<const Color> colors) {
    std::vector<Garment<Style>> garments;
    // Braces evaluate from left to right, so the main colour is always drawn before the trim. A
    // style listed twice gets its own colours each time and is twice as likely to be picked.
    for (Style style : styles) garments.push_back({style, random.Pick(colors), random.Pick(kPale)});
    return garments;
}

Body RandomBody(RandomSource& random, bool isFemale) {
    const int skin = random.Int(0, int(std::size(kSkins)));
    const Color natural = skin < kFairSkinCount ? random.Pick(kAnyHair) : random.Pick(kDarkHair);
    // Int leaves out its upper bound, as the index into kSkins requires, so one woman in six has
    // dyed hair. For men the && skips this draw.
    const Color hair = isFemale && random.Int(0, 6) == 0 ? random.Pick(kDyedHair) : natural;
    // Twelve values cover every pairing of the three brows with the four mouth remainders.
    return {isFemale, kSkins[skin], hair, random.Int(0, 12)};
}

}  // namespace

Wardrobe RandomWardrobe(RandomSource& random, bool isFemale) {
    using enum HairStyle;
    using enum TopStyle;
    using enum BottomStyle;
    using Beard = BeardStyle;
    using Glasses = GlassesStyle;

    Wardrobe wardrobe;
    wardrobe.body = RandomBody(random, isFemale);
    if (isFemale) {
        wardrobe.hair = Dye(random, {Bob, Long, Ponytail, Bun, Pigtails, Curly}, kBright);
        wardrobe.tops = Dye(random, {TShirt, Striped, Hoodie, Jacket, Sweater, Dungarees}, kBright);
        wardrobe.bottoms = Dye(random, {Trousers, Trousers, Skirt, Skirt}, kSober);
    } else {
        wardrobe.hair = Dye(random, {Short, Short, Quiff, Spiky, Curly, Balding, Cap, Beanie}, kBright);
        wardrobe.tops = Dye(random, {TShirt, Striped, Hoodie, Jacket, Sweater, ShirtAndTie}, kBright);
        wardrobe.bottoms = Dye(random, {Trousers, Trousers, Trousers, Shorts}, kSober);
        // Four entries in seven are None. For women the list stays empty, which RandomLook has to
        // check before it picks.
        wardrobe.beards = {Beard::None,      Beard::None,   Beard::None, Beard::None,
                           Beard::Moustache, Beard::Goatee, Beard::Full};
    }
    wardrobe.shoes = Dye(random, {ShoeStyle::Trainers, ShoeStyle::Trainers, ShoeStyle::Boots}, kFootwear);
    wardrobe.glasses = Dye(random, {Glasses::Round, Glasses::Square, Glasses::Shades}, kFrames);
    // Adds six blank entries to the three pairs, so about one person in three wears glasses.
    wardrobe.glasses.resize(9);
    return wardrobe;
}

Look RandomLook(RandomSource& random, bool isFemale) {
    const Wardrobe all = RandomWardrobe(random, isFemale);
    // The last field, which holds a colour for staff, stays empty here.
    return {all.body,
            random.Pick(all.hair),
            random.Pick(all.tops),
            random.Pick(all.bottoms),
            random.Pick(all.shoes),
            all.beards.empty() ? BeardStyle::None : random.Pick(all.beards),
            random.Pick(all.glasses),
            std::nullopt};
}

}  // namespace art
