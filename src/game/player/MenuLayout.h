#pragma once

#include "game/player/ControllerScreenUIExtension.h"

/// The controls that show under a node, as lines in reading order. A scrolling list counts as one block, wherever it
/// is scrolled to, and a part with a navigation of its own is left out.
std::vector<ControllerBtnList> ReadMenuLayout(Node& root);

/// The first that does something other than close the screen; failing that, the first that shows.
ControllerButton* FirstUsefulButton(const std::vector<ControllerBtnList>& lines, const Control* close);
