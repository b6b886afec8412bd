#pragma once

#include <string>

class Node;

namespace scenes {

/// Registers every scene and loads the first: the one named, or else the splash.
void Start(const std::string& firstScene);

void BuildShopScene(Node& root);

}  // namespace scenes
