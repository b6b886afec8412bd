#pragma once

class Node;

namespace scenes {

// The player's state, and what else must be in the shop scene before anything is built in it.
void BuildGameStart(Node& root);

}  // namespace scenes
