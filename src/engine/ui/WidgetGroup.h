#pragma once

#include "engine/scene/Component.h"

/// Fades, locks or lets the pointer through all the widgets on and under its node.
class WidgetGroup : public Component {
public:
    float opacity = 1;
    bool interactable = true;
    bool blocksPointer = true;
};
