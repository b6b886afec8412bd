#pragma once

#include "game/devtools/EffectsDemo.h"
#include "game/devtools/PoolingManager.h"

namespace scenes {

// Each plays once and removes itself.
std::vector<EffectsDemo::Effect> DemoEffects();
// These go on playing while they are out of the pool, so that one sees which are.
PoolFXDataAsset PooledEffects();

}  // namespace scenes
