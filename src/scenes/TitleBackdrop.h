#pragma once

class Node;

namespace scenes {

// The lit shop at dusk, with its own camera. The left third of the picture is kept quiet for the menu.
void BuildTitleBackdrop(Node& root);

}  // namespace scenes
