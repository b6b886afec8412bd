#pragma once

#include "engine/core/Math.h"

/// The one look of every screen. Lengths are canvas units: pixels at 1280x720.
namespace Theme {

inline constexpr Color kInk = Color::Hex(0x23263A);
inline constexpr Color kPaper = Color::Hex(0xFFF6E5);
inline constexpr Color kTeal = Color::Hex(0x1F9E93);
inline constexpr Color kCoral = Color::Hex(0xF2684B);
inline constexpr Color kGold = Color::Hex(0xF5B83D);
inline constexpr Color kPlum = Color::Hex(0x7A5CC7);
inline constexpr Color kOak = Color::Hex(0xC8935B);
inline constexpr Color kGood = Color::Hex(0x3DAA5C);
inline constexpr Color kBad = Color::Hex(0xD9433F);

inline constexpr Color kAccent = kTeal;
inline constexpr Color kMutedInk = Color::Hex(0x6E6878);
inline constexpr Color kCard = Color::Hex(0xFFFEFA);  // raised on paper
inline constexpr Color kWell = Color::Hex(0xF3E5CA);  // sunk into paper
inline constexpr Color kLine = Color::Hex(0xE2CFAC);
inline constexpr Color kDisabled = Color::Hex(0xE4DCCD);
inline constexpr Color kDisabledInk = Color::Hex(0x948D8A);
inline constexpr Color kGlass = kInk.WithAlpha(0.82f);  // behind text that lies over the world
inline constexpr Color kDim = kInk.WithAlpha(0.6f);

inline constexpr float kSmallText = 16;
inline constexpr float kBodyText = 19;
inline constexpr float kHeadingText = 23;
inline constexpr float kTitleText = 30;

inline constexpr float kControlHeight = 48;
inline constexpr float kControlRadius = 12;
inline constexpr float kPanelRadius = 20;
inline constexpr float kGap = 12;
inline constexpr float kPadding = 20;

/// Ink or white, whichever reads better on the background.
constexpr Color TextOn(Color background) {
    return background.r * 0.3f + background.g * 0.59f + background.b * 0.11f > 0.66f ? kInk : kWhite;
}

}  // namespace Theme
