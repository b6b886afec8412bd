#pragma once

#include "engine/core/Math.h"
#include "tools/drive/Command.h"

class Node;

/// Finds nodes and controls for the commands.
namespace lookup {

/// The active nodes with a component of that class, or of one derived from it, oldest first.
std::vector<Node*> NodesWith(const std::string& className);
/// By id, by class or by name; the last two may be numbered, as in "Shelf#2". "A/B" is a B inside A.
Node& NodeNamed(const std::string& text);

Json VisibleItems();
bool IsTextVisible(const std::string& text);
/// Where to press the control with that label or node name, in window pixels from the top left. "A/B" is the control B
/// nearest in the tree to the label or node A, such as the button of one list row.
Vec2 ClickPoint(const std::string& text);

}  // namespace lookup

inline Json ToJson(Vec3 v) { return {v.x, v.y, v.z}; }
