#pragma once

#include "engine/scene/Node.h"

#include <vector>

/// Sits on the footprint of a piece of furniture and lists the points at which another piece snaps to it.
class ShelfMoveStateValidArea : public Component {
public:
    bool m_CanSnap = true;
    std::vector<Ref<Node>> m_SnapLocList;
};
