#pragma once

class Node;

namespace scenes {

// The questions before a full box is binned and before furniture is sold. Hands them to the player's controller.
void BuildConfirmScreens(Node& root);

}  // namespace scenes
