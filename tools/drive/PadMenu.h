#pragma once

#include <string>

/// Works a menu with the pad's left stick, as a player would.
namespace padMenu {

/// Moves the highlight to the control with that node name or caption, or to that entry of the open dropdown. "A/B" is
/// the B nearest in the tree to the label or node A.
void Select(const std::string& target);

}  // namespace padMenu
