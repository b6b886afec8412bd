#pragma once

#include "art/figures/Figure.h"

// What people hold, and what hangs round them. Each returns its new node.
namespace art {

// In the left hand; its origin is the middle of the bag.
Node& AddShoppingBag(const Figure& figure);
// Where a fan of cards rises from the left hand, and one card in the right.
Node& AddFanGrip(const Figure& figure);
Node& AddSingleCard(const Figure& figure);

// Green fumes and flies, for as long as the node is active.
Node& AddSmell(Node& person);
// A burst of sparkles and bubbles, each time the node is activated.
Node& AddFreshness(Node& person);

}  // namespace art
