/*
 * Lists the garments on offer in constant tables, one for each kind, and puts looks together from
 * them. `Outfit` picks by index and `Wearing` swaps one garment in a look, so a caller can start
 * from the first and go through a table with the second.
 */
#pragma once

#include "art/figures/Figure.h"

// The parts on offer in the customizer and the catalogue. The names of clothes are terms.
namespace scenes::rack {

template <class Style>
struct Entry {
    const char* name;
    art::Garment<Style> garment;
};

using art::HairStyle, art::TopStyle, art::BottomStyle, art::ShoeStyle, art::GlassesStyle;

// `Outfit` picks by position and defaults to the first entry, so reordering changes looks
// elsewhere. An entry without a colour keeps the default of `Garment`.
inline constexpr Entry<HairStyle> kHair[] = {
    {"Ponytail", {HairStyle::Ponytail, art::kCoral}},
    {"Bob", {HairStyle::Bob}},
    {"Long hair", {HairStyle::Long}},
    {"Bun", {HairStyle::Bun, art::kGold}},
    {"Pigtails", {HairStyle::Pigtails, art::kPlum}},
    {"Curls", {HairStyle::Curly}},
    {"Quiff", {HairStyle::Quiff}},
    {"Cap", {HairStyle::Cap, art::kBad}},
    {"Beanie", {HairStyle::Beanie, art::kGold}},
};
inline constexpr Entry<TopStyle> kTops[] = {
    {"Hoodie", {TopStyle::Hoodie, art::kCoral}},
    {"T-shirt", {TopStyle::TShirt, art::kTeal}},
    {"Stripes", {TopStyle::Striped, art::kBad}},
    {"Jacket", {TopStyle::Jacket, art::kPlum}},
    {"Shirt and tie", {TopStyle::ShirtAndTie, art::kTeal}},
    {"Sweater", {TopStyle::Sweater, art::kGold}},
    {"Dungarees", {TopStyle::Dungarees, art::kGood}},
};
inline constexpr Entry<BottomStyle> kBottoms[] = {
    {"Trousers", {BottomStyle::Trousers, art::kSlate}},
    {"Shorts", {BottomStyle::Shorts, art::kOak}},
    {"Skirt", {BottomStyle::Skirt, art::kPlum}},
};
inline constexpr Entry<ShoeStyle> kShoes[] = {
    {"Trainers", {ShoeStyle::Trainers, art::kTeal}},
    {"Boots", {ShoeStyle::Boots, art::kWalnut}},
};
// Going without is an entry too, so it can be offered like the others.
inline constexpr Entry<GlassesStyle> kGlasses[] = {
    {"No glasses", {GlassesStyle::None}},
    {"Round glasses", {GlassesStyle::Round, art::kInk}},
    {"Square glasses", {GlassesStyle::Square, art::kBad}},
    {"Shades", {GlassesStyle::Shades, art::kInk}},
};

// With the first bottoms and shoes, and no glasses.
inline art::Look Outfit(const art::Body& body, int hair = 0, int top = 0) {
    // The indices are not checked and must lie within the tables. `Outfit({}, 7, 1)` gives the cap
    // and the T-shirt.
    return {body, kHair[hair].garment, kTops[top].garment, kBottoms[0].garment, kShoes[0].garment, {}, {}, {}};
}

// Takes the look by value, so the caller's own stays as it was. `Style` is deduced from the slot
// and from the entry, so shoes in the slot for hair do not compile.
template <class Style>
art::Look Wearing(art::Look look, art::Garment<Style> art::Look::*slot, const Entry<Style>& entry) {
    look.*slot = entry.garment;
    return look;
}

}  // namespace scenes::rack
