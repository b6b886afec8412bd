#pragma once

class Node;

namespace scenes {

void BuildWorkbenchScreen(Node& root);

}  // namespace scenes
