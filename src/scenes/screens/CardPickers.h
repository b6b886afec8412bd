#pragma once

#include <string>
#include <vector>

class Button;
class Label;
class Node;

namespace scenes {

/// The expansion and rarity pickers, which other screens open.
void BuildCardPickers(Node& root);

struct MenuEntry {
    Button& button;
    Label& label;
};
/// A dark button, on which the label can turn yellow. Its node is named after the term.
MenuEntry AddMenuEntry(Node& parent, const std::string& term);
/// The entry of a set that has an album, with the back of its cards.
MenuEntry AddExpansionEntry(Node& parent, int expansionIndex);

}  // namespace scenes
