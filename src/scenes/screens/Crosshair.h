#pragma once

class Node;
class PadPointer;

namespace scenes {

/// Its styles are dot, ring, cross and diamond; its colours white, gold, coral, teal, green and plum.
void BuildCrosshair(Node& root);
/// The arrow that a gamepad steers at the cash counter.
PadPointer& BuildPadPointer(Node& root);

}  // namespace scenes
