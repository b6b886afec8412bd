#pragma once

#include "engine/core/Math.h"

class InteractableObject;
class Node;

namespace scenes {

// In metres: the paper on a shelf's or rack's rail, and a card's price ticket.
inline const Vec2 kRailLabelSize{0.32f, 0.074f};
inline const Vec2 kCardLabelSize{0.11f, 0.04f};

// Gives a price tag the paper that stays when its widget is culled, and a rim for when it is aimed at. It starts
// hidden.
void AddTagPaper(InteractableObject& tag, Vec2 size);

// The spawner of all price labels, with its templates.
void BuildLabelSpawner(Node& parent);

}  // namespace scenes
