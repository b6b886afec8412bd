#pragma once

class InputTooltipListDisplay;
class InputTooltipUI;
class Node;

namespace scenes {

/// Fills the content's pictures of the pad buttons. Any scene that shows a hint needs them.
void RegisterPadGlyphs();
/// One hint, as a row. Give it a `touchBtn` if a touch is to press its key.
InputTooltipUI& AddHint(Node& parent);
/// The hints in the lower left corner, and the buttons for placing and for the album along the lower edge.
InputTooltipListDisplay& BuildActionHints(Node& root);

}  // namespace scenes
