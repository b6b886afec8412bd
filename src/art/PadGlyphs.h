#pragma once

#include "engine/render/Sprite.h"
#include "game/persistence/Keybinds.h"

namespace art {

/// A square picture of a pad button. Face buttons are shown by their place, so they suit any make of pad.
Sprite PadGlyph(EGamepadControlBtn button);

}  // namespace art
