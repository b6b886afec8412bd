#pragma once

class Node;

// Opened only with `--scene NAME`. None of them starts a game or writes a save.
namespace scenes {

void BuildCustomizerScene(Node& root);
void BuildCatalogueScene(Node& root);
void BuildEffectsScene(Node& root);

}  // namespace scenes
