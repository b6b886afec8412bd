/*
 * Describes the look of an item for sale, apart from its size, as plain data that DesignOf returns
 * by value.
 */
#pragma once

#include <string_view>

#include "art/Palette.h"
#include "game/persistence/ContentEnums.h"
#include "game/persistence/EMonsterType.h"

namespace art {

enum class GoodsForm {
    Pack,
    CardBox,
    Can,
    DeckBox,
    Binder,
    Dice,
    Plush,
    Figure,
    Statue,
    BulkBox,
    StarterDeck,
    Sleeves,
    Playmat
};

// What is printed behind the monster.
enum class Backdrop { Rays, Stars, Hills, Peaks, Waves, Clouds, Stripes };

struct GoodsDesign {
    GoodsForm form;
    // Both texts are views, so what they point to must outlive the design.
    std::string_view title;
    std::string_view subtitle;
    Color color;
    Color accent;
    EMonsterType monster = EMonsterType::None;
    Backdrop backdrop = Backdrop::Rays;
};

GoodsDesign DesignOf(EItemType type);

}  // namespace art
