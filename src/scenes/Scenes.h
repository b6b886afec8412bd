#pragma once

#include <string>

class Node;

namespace scenes {

/// Registers every scene and loads the first: the one named, or else the splash.
void Start(const std::string& firstScene);

/// What lasts the whole run: the game manager, sound, input, settings and the loading pages.
void BuildPersistentManagers(Node& root);
void BuildSplashScene(Node& root);
void BuildTitleScene(Node& root);
void BuildShopScene(Node& root);

}  // namespace scenes
