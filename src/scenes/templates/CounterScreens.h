#pragma once

class Node;

namespace scenes {

// Supplies each cash counter with the till's screen and the card terminal's.
void BuildCounterScreenSpawner(Node& parent);

}  // namespace scenes
