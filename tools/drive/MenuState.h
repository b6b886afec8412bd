#pragma once

#include "tools/drive/Command.h"

/// What the settings have really done to the engine and the game.
Json SettingsState();
/// The node name of the control that the pad has selected, or an empty text.
Json SelectedControl();
/// The pad's highlight: whether it is `shown`, and whether the pictures of the `confirm` button on it and of the
/// `back` button on the close button are.
Json HighlightState();
