/*
 * Walks a node tree, parent before children, to log its null component slots, and separately keeps
 * one debug text object alive across scenes.
 */
#include "game/devtools/Diagnostics.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {

std::string PathOf(const Node& node) {
    return node.Parent() ? PathOf(*node.Parent()) + "/" + node.Name() : node.Name();
}

int ReportMissing(const Node& node) {
    int missing = int(std::ranges::count(node.Components(), nullptr, &std::unique_ptr<Component>::get));
    for (int i = 0; i < missing; ++i) Log::Info("{} has a missing component: {}", node.Name(), PathOf(node));
    // The node's own lines are logged by now, so adding the children's totals cannot repeat them:
    // 2 empty slots here and 1 in a child return 3.
    for (const Node* child : node.Children()) missing += ReportMissing(*child);
    return missing;
}

}  // namespace

void DebugTextTest::WhenCreated() {
    if (m_Instance) return GetNode().Destroy();
    m_Instance = this;
    // Only a node without a parent is kept; a child's lifetime is left to its parent.
    if (!GetNode().Parent()) GetNode().KeepAcrossScenes();
}

void FindMissingScripts::Reset() const { Log::Info("Missing components found: {}", ReportMissing(GetNode())); }
