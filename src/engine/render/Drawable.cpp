/*
 * Keeps the enabled drawables in a list that each can leave without a search, and tells whether a
 * node belongs to an enabled on-top component.
 */
#include "engine/render/Drawable.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace {

std::vector<Drawable*> g_Drawables;
std::vector<DrawOnTop*> g_OnTop;

}  // namespace

const std::vector<Drawable*>& Drawable::All() { return g_Drawables; }

Drawable::~Drawable() { Unlist(); }

void Drawable::WhenEnabled() {
    if (m_ListIndex >= 0) return;
    m_ListIndex = static_cast<int>(g_Drawables.size());
    g_Drawables.push_back(this);
}

void Drawable::WhenDisabled() { Unlist(); }

void Drawable::Unlist() {
    if (m_ListIndex < 0) return;
    // The last drawable fills the gap: taking B out of A, B, C, D leaves A, D, C. The index is
    // cleared last, because a drawable at the end of the list replaces itself.
    g_Drawables[m_ListIndex] = g_Drawables.back();
    g_Drawables[m_ListIndex]->m_ListIndex = m_ListIndex;
    g_Drawables.pop_back();
    m_ListIndex = -1;
}

bool DrawOnTop::Covers(const Node& node) {
    return std::ranges::any_of(g_OnTop, [&](const DrawOnTop* top) { return node.IsWithin(top->GetNode()); });
}

void DrawOnTop::WhenEnabled() { g_OnTop.push_back(this); }

void DrawOnTop::WhenDisabled() { std::erase(g_OnTop, this); }

void Drawable::Prefetch(int stage) const {
    if (stage == 0) GetNode().Prefetch();
}
