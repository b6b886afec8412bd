#pragma once

#include "engine/scene/Component.h"

/// Fades, locks or lets the pointer through all the widgets on and under its node.
class WidgetGroup : public Component {
public:
    float opacity = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

/// What the groups on a node and above it come to.
struct GroupEffect {
    float opacity = 1;
    bool interactable = true;
    bool blocksPointer = true;

    static GroupEffect At(const Node* node);
    /// One step down the tree.
    GroupEffect With(const Node& child) const;
};
