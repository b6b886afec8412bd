#pragma once

class Node;

namespace scenes {

/// The player: body, head, camera, the places where things are held, and the controller with its hints and crosshair.
void BuildPlayerRig(Node& root);

}  // namespace scenes
