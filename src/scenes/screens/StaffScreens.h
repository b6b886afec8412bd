#pragma once

class Node;

namespace scenes {

// After the staff and the laptop.
void BuildStaffApp(Node& root);
void BuildWorkerPopup(Node& root);

}  // namespace scenes
