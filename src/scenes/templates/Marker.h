#pragma once

#include "engine/core/Math.h"

#include <string>

class Node;

namespace scenes {

/// A bobbing arrow with its tip at `position`, seen through walls. It starts hidden.
Node& AddMarker(Node& parent, std::string name, Vec3 position);

}  // namespace scenes
