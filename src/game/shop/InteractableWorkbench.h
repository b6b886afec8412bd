#pragma once

#include "game/player/InteractableObject.h"

// PENDING(InteractableWorkbench): bundling cards.
class InteractableWorkbench : public InteractableObject {};
