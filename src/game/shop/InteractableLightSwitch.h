/*
 * Declares the switch that turns a click into a light toggle.
 */
#pragma once

#include "game/player/InteractableObject.h"

class InteractableLightSwitch : public InteractableObject {
public:
    void OnMouseButtonUp() override;
};
