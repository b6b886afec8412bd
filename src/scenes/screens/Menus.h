#pragma once

class Node;

namespace scenes {

void BuildPauseMenu(Node& root);
// The title and the shop each have these two.
void BuildSaveSlots(Node& root);
void BuildSettings(Node& root);

}  // namespace scenes
