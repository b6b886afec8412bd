#pragma once

class Node;

namespace scenes {

void BuildDayReport(Node& root);

}  // namespace scenes
