#pragma once

#include "engine/core/Random.h"

/// True `percent` times in a hundred.
inline bool RollPercent(int percent) { return Random::Int(0, 100) < percent; }
