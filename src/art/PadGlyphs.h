#pragma once

#include "engine/render/Sprite.h"
#include "game/persistence/Keybinds.h"

namespace art {

/// A square picture of a pad button. A face button carries the letter of the common pad and a notch at its place.
Sprite PadGlyph(EGamepadControlBtn button);
/// A stick that is moved every way, for the pointer that it steers.
Sprite PadStickGlyph(bool isRight);

}  // namespace art
