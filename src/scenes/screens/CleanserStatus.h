#pragma once

class Node;

namespace scenes {

// After the player.
void BuildCleanserStatus(Node& root);

}  // namespace scenes
