#pragma once

class Node;

namespace scenes {

// After the player, whose hints it hides and shows.
void BuildHud(Node& root);

}  // namespace scenes
