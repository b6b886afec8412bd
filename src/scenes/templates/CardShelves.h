/*
 * Declares the builder that turns a furniture type into a card display.
 */
#pragma once

#include "game/player/InteractableObject.h"

namespace scenes {

InteractableObject& BuildCardShelf(Node& node, EObjectType type);

}  // namespace scenes
