#pragma once

class Node;

namespace scenes {

// The customer manager with its pool, and the places that customers and workers walk to.
void BuildCustomers(Node& root);

}  // namespace scenes
