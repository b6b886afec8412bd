#pragma once

class Node;

namespace scenes {

// The workers and their manager. After the shop floor and the customers.
void BuildStaff(Node& root);

}  // namespace scenes
