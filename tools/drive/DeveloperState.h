#pragma once

#include "tools/drive/Command.h"

// The developer scenes. Each is null outside its own.

/// `character`, `zoom`, `camera` (its position under the pivot), `yaw`, `shares` (the proportional sliders) and `top`
/// (how tall the figure stands).
Json CustomizerState();
/// `shown` (the names of the models that show, by category) and `waving`.
Json OptionsState();
/// `index`, `explosions` and `slashes` (the positions of the copies that are out), `mover`, `goal` and `arrived`.
Json EffectsState();
