#pragma once

#include "game/player/InputManager.h"

/// The controls as the game ships.
namespace DefaultBinds {

std::vector<KeybindBaseKey> Keys();
std::vector<KeybindBaseGamepadControl> PadButtons();
std::vector<GameActionBaseKeyData> KeyboardActions();
std::vector<GameActionBaseKeyData> GamepadActions();

}  // namespace DefaultBinds
