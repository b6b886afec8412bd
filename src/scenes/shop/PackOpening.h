#pragma once

class Node;

namespace scenes {

/// The stage on which packs are opened, in the player's hands, and its overlay. After the player's rig.
void BuildPackOpening(Node& root);

}  // namespace scenes
