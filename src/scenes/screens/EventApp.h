#pragma once

class Node;

namespace scenes {

/// The event app with its format picker and fee editor. It comes after the laptop.
void BuildEventApp(Node& root);

}  // namespace scenes
