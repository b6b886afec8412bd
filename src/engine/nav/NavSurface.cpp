/*
 * Builds the mesh from the fixed colliders in the area and hands it the active cuts before each
 * search, so a moved cut counts from the next path on. The surface enabled last answers
 * Nav::FindPath; with none, the path is empty and marked partial.
 */
#include "engine/nav/NavSurface.h"

#include "engine/nav/NavCut.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Walker.h"
#include "engine/scene/Node.h"

namespace {

Ref<NavSurface> currentSurface;

bool IsFixedSolid(const Collider& collider) {
    const Node& node = collider.GetNode();
    return !collider.IsTrigger() && !node.GetInParents<NavCut>() && !node.GetInParents<RigidBody>() &&
           !node.GetInParents<Walker>();
}

std::vector<Shape> ActiveCuts() {
    std::vector<Shape> shapes;
    for (const NavCut* cut : NavCut::AllActive()) shapes.push_back(cut->WorldShape());
    return shapes;
}

}  // namespace

NavSurface::NavSurface(Vec2 min, Vec2 max, LayerMask layers, float walkerRadius)
    : m_Min(min), m_Max(max), m_Layers(layers), m_WalkerRadius(walkerRadius) {}

NavSurface::~NavSurface() = default;

NavSurface* NavSurface::Current() { return currentSurface; }

void NavSurface::WhenEnabled() { currentSurface = this; }

void NavSurface::WhenStarted() { Rebuild(); }

// If another surface has been enabled since, it stays the current one.
void NavSurface::WhenDisabled() {
    if (currentSurface == this) currentSurface = nullptr;
}

void NavSurface::Rebuild() {
    // Used as half the box's height, so colliders from y = -3 to y = 3 are found.
    constexpr float kStoreyHeight = 3;
    const Vec2 middle = (m_Min + m_Max) / 2.f;
    const Vec2 reach = m_Max - middle;
    std::vector<Shape> solids;
    for (const Collider* collider :
         Physics::OverlapBox({middle.x, 0, middle.y}, {reach.x, kStoreyHeight, reach.y}, Yaw(0), m_Layers)) {
        if (IsFixedSolid(*collider)) solids.push_back(collider->WorldShape());
    }
    m_Mesh = std::make_unique<NavMesh>(m_Min, m_Max, m_WalkerRadius, solids);
    m_Mesh->SetCuts(ActiveCuts());
}

Path NavSurface::FindPath(Vec3 from, Vec3 to, PathEnd end) {
    // A path may be asked for before WhenStarted has built the mesh.
    if (!m_Mesh) Rebuild();
    m_Mesh->SetCuts(ActiveCuts());
    return m_Mesh->FindPath(from, to, end);
}

Path Nav::FindPath(Vec3 from, Vec3 to, PathEnd end) {
    return currentSurface ? currentSurface->FindPath(from, to, end) : Path{{}, true};
}
