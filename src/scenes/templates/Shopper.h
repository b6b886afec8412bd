#pragma once

class Customer;
class Node;

namespace scenes {

// `person` picks the skin, hair colour, height and the colours of the wardrobe; what is worn changes with each visit.
Customer& BuildShopper(Node& node, bool isFemale, int person);

}  // namespace scenes
