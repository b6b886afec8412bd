/*
 * Keeps a shared list of the enabled cuts, which each joins and leaves through its enable hooks,
 * and places a cut's box in the world through its node.
 */
#include "engine/nav/NavCut.h"

#include "engine/scene/Node.h"

namespace {

std::vector<const NavCut*> activeCuts;

}  // namespace

void NavCut::SetBox(Vec3 size, Vec3 center) {
    m_Size = size;
    m_Center = center;
}

Shape NavCut::WorldShape() const {
    const Node& node = GetNode();
    return Shape::Box(node.ToWorld(m_Center), m_Size * node.WorldScale() / 2.f, node.Rotation());
}

const std::vector<const NavCut*>& NavCut::AllActive() { return activeCuts; }

void NavCut::WhenEnabled() { activeCuts.push_back(this); }

// The list holds plain pointers, so a cut must leave it before it is destroyed.
void NavCut::WhenDisabled() { std::erase(activeCuts, this); }
