#pragma once

#include "engine/core/EnumNames.h"

/// The hands that play: the pad once it is taken up, else a finger once one has touched the screen, else the keys and
/// the mouse. `InputManager::GetHands` answers which.
NAMED_ENUM(EHands, KeysAndMouse, Pad, Touch);
