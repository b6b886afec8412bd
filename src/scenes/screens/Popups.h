#pragma once

class Node;

namespace scenes {

/// The refusals on the screen, and the money and speech above customers. Needs the player's rig.
void BuildPopups(Node& root);

}  // namespace scenes
