#pragma once

class Node;

namespace scenes {

// Both outlive the scene that builds them.
void BuildLoadingOverlay(Node& parent);
void BuildSceneLoader(Node& parent);

}  // namespace scenes
