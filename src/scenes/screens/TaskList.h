#pragma once

class Node;

namespace scenes {

/// The task cards, at the right edge below the HUD.
void BuildTaskList(Node& root);

}  // namespace scenes
