#pragma once

#include "engine/scene/Component.h"
#include "game/persistence/Keybinds.h"

/// One row of the binding pages.
// PENDING(KeybindSetting): only what the input manager calls when a capture ends.
class KeybindSetting : public Component {
public:
    void OnFinishSetKeybind(KeyCode /*keycode*/) {}
    void OnFinishSetGamepadKeybind(EGamepadControlBtn /*controlBtn*/) {}
};
