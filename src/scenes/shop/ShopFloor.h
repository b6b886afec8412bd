#pragma once

class Node;

namespace scenes {

// The furniture registry, the item pool, deliveries, price labels, the move preview and the starting furniture.
void BuildShopFloor(Node& root);
// The open sign and the light switch beside the door.
void BuildDoorFittings(Node& root);

}  // namespace scenes
