#pragma once

class Node;

namespace scenes {

/// The pop-up behind every price label.
void BuildSetPriceScreen(Node& root);

}  // namespace scenes
