#pragma once

class Node;

namespace scenes {

// The on-screen panels for giving change and for keying a card payment.
void BuildCounterPanels(Node& root);

}  // namespace scenes
