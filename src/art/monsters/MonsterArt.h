#pragma once

#include "art/Svg.h"
#include "game/persistence/EMonsterType.h"

struct MonsterData;

namespace art {

// Square, on a transparent background, and made when first drawn. The monster keeps inside the square and stands on a
// line about a twentieth above its lower edge. The few cards that show a place fill the square with a rounded view.
Sprite MonsterPicture(EMonsterType type, int pixels = 320);
// The same monster as a pale, glowing apparition; it reads on white and on black.
Sprite GhostPicture(EMonsterType type, int pixels = 320);

// For prints: 200 units square and centred on the origin.
void DrawMonster(Svg& svg, EMonsterType type);
void DrawGhost(Svg& svg, EMonsterType type);
// Without the glow and the sparkles round it.
void DrawMonsterAlone(Svg& svg, EMonsterType type);

// A clockwise outline to cut that drawing out by. Every corner can be seen from kMonsterHeart.
std::vector<Vec2> MonsterOutline(EMonsterType type, int corners);
constexpr Vec2 kMonsterHeart{0, 22};

std::vector<MonsterData*> EveryMonster();
// Fills every monster's `Icon` and `GhostIcon`.
void RegisterMonsterPictures();

}  // namespace art
