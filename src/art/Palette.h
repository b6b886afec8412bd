#pragma once

#include "engine/core/Math.h"

// The colours that everything in the game is painted with.
namespace art {

// 0xRRGGBB.
constexpr Color Rgb(unsigned hex, float alpha = 1) { return Color::Hex(hex, alpha); }
constexpr Color Mix(Color a, Color b, float t) { return Lerp(a, b, t); }
constexpr Color Alpha(Color color, float alpha) { return color.WithAlpha(alpha); }

constexpr Color kInk = Rgb(0x23263A);
constexpr Color kPaper = Rgb(0xFFF6E5);
constexpr Color kTeal = Rgb(0x1F9E93);
constexpr Color kCoral = Rgb(0xF2684B);
constexpr Color kGold = Rgb(0xF5B83D);
constexpr Color kPlum = Rgb(0x7A5CC7);
constexpr Color kOak = Rgb(0xC8935B);
constexpr Color kGood = Rgb(0x3DAA5C);
constexpr Color kBad = Rgb(0xD9433F);

constexpr Color kFire = kCoral;
constexpr Color kEarth = kOak;
constexpr Color kWater = kTeal;
constexpr Color kWind = Rgb(0xA9DC9B);

using ::kWhite;
constexpr Color kWalnut = Rgb(0x7A5238);
constexpr Color kBirch = Rgb(0xE8CB9B);
constexpr Color kCardboard = Rgb(0xCFA26C);
constexpr Color kSteel = Rgb(0xA9B1BF);
constexpr Color kSlate = Rgb(0x4A5068);
constexpr Color kLeaf = Rgb(0x5BA85A);

// Shades lean towards ink and tints towards paper, which keeps them in the family.
constexpr Color Darker(Color color, float amount) { return Mix(color, Alpha(kInk, color.a), amount); }
constexpr Color Lighter(Color color, float amount) { return Mix(color, Alpha(kPaper, color.a), amount); }

}  // namespace art
