/*
 * Keeps the tree of nodes and two things derived from it: world poses and activity. Poses are
 * lazy: a setter marks the node and its descendants stale, and the next read recomputes from the
 * parent down. Activity is eager: a change spreads through the subtree at once, then `World`
 * brings the affected components into line. Reparenting touches both, so it reads the old world
 * pose first and refreshes activity last.
 */
#include "engine/scene/Node.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace {

int nextNodeId = 1;

/// An axis that is scaled to nothing cannot be undone; it keeps `fallback`.
Vec3 Unscale(Vec3 value, Vec3 scale, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(scale[axis]) > 1e-12f) fallback[axis] = value[axis] / scale[axis];
    }
    return fallback;
}

}  // namespace

Node::Node(std::string name, Node* parent)
    : m_Id(nextNodeId++),
      m_Name(std::move(name)),
      m_Parent(parent),
      m_IsActiveInHierarchy(!parent || parent->m_IsActiveInHierarchy) {
    if (parent) parent->m_Children.push_back(this);
}

// Children go before components, both from last to first. The destructor does not take the node
// out of its parent's list; whoever deletes it must do that, as the loop here does.
Node::~Node() {
    Expire();
    for (; !m_Children.empty(); m_Children.pop_back()) delete m_Children.back();
    while (!m_Components.empty()) {
        // Out of the list before it dies, so a search of the node from its destructor cannot find
        // it.
        const std::unique_ptr<Component> last = std::move(m_Components.back());
        m_Components.pop_back();
    }
}

Node& Node::Create(std::string name) { return WorldRoot().AddChild(std::move(name)); }

Node& Node::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
    Node* child = new Node(std::move(name), this);
    child->m_LocalPosition = localPosition;
    child->m_LocalRotation = localRotation;
    return *child;
}

void Node::Destroy() { World::Doom(*this); }

void Node::KeepAcrossScenes() {
    SetParent(nullptr);
    // Set after `SetParent`, which clears the flag when the parent changes.
    m_IsPersistent = true;
}

void Node::SetLayer(int layer) {
    if (std::exchange(m_Layer, layer) == layer) return;
    for (const auto& component : m_Components) {
        if (component->m_WatchesMoves) component->WhenLayerChanged();
    }
}

void Node::SetLayer(std::string_view name) { SetLayer(Layers::Id(name)); }

void Node::SetActive(bool isActive) {
    m_IsActive = isActive;
    RefreshActivity();
}

// All flags change first, so that every hook sees the finished state.
void Node::RefreshActivity() {
    // Reads the parent, so this must not be called on the root.
    const bool isActive = m_IsActive && m_Parent->m_IsActiveInHierarchy;
    if (isActive == m_IsActiveInHierarchy) return;
    std::vector<Component*> affected;
    SpreadActivity(isActive, affected);
    for (Component* component : affected) World::Reconcile(*component);
}

void Node::SpreadActivity(bool isActive, std::vector<Component*>& affected) {
    m_IsActiveInHierarchy = isActive;
    for (const auto& component : m_Components) {
        // Ends the routines before any disabled hook runs. Delayed calls have their own epoch and
        // go on.
        if (!isActive) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (Node* child : m_Children) {
        // A child that is switched off itself was inactive before and stays so, and with it
        // everything below.
        if (child->m_IsActive) child->SpreadActivity(isActive, affected);
    }
}

void Node::SetParent(Node* parent, Keep keep) {
    if (!parent) parent = &WorldRoot();
    if (parent == m_Parent) return;
    // Without this check the subtree would become a ring, cut off from the root.
    if (parent->IsWithin(*this)) return Log::Error("'{}' cannot become a child of itself.", m_Name);

    // Must come before the move, since these follow the parent. Reading the position also makes
    // the pose fresh, so that `MarkMoved` below does reach the children and watchers.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    Detach();
    m_Parent = parent;
    m_IsPersistent = false;
    parent->m_Children.push_back(this);
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPose(position, rotation);
        // World scale divided by local scale is what the new parent contributes, which depends on
        // the rotation just set. With world scale 2 under a parent of scale 4, the node first
        // measures 8, `inherited` is 8 / 2 = 4 and the local scale becomes 2 / 4 = 0.5.
        const Vec3 inherited = Unscale(WorldScale(), m_LocalScale, Vec3(0));
        SetLocalScale(Unscale(scale, inherited, m_LocalScale));
    }
    RefreshActivity();
}

void Node::Detach() { RemoveFirst(m_Parent->m_Children, this); }

Node* Node::Find(std::string_view name) const {
    // Depth first: a grandchild under the first child is found before the second child.
    for (Node* child : m_Children) {
        if (child->m_Name == name) return child;
        if (Node* found = child->Find(name)) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const { return IndexOf(m_Parent->m_Children, this); }

void Node::SetSiblingIndex(int index) {
    Detach();
    std::vector<Node*>& siblings = m_Parent->m_Children;
    // The node is already out of the list, so the count is that of the others. Of three siblings,
    // moving one to index 9 clamps to 2, which is the end.
    siblings.insert(siblings.begin() + ClampInt(index, 0, Count(siblings)), this);
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(m_LocalPosition, position) != position) MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    if (std::exchange(m_LocalRotation, rotation) != rotation) MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_LocalScale, scale) != scale) MarkMoved();
}

void Node::SetLocalPose(Vec3 position, Quat rotation) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
}

// Below a stale node everything is stale already, so a second move in a row costs nothing.
void Node::MarkMoved() {
    // Watchers therefore hear of the first move after a read and of no more until the pose is read
    // again.
    if (std::exchange(m_IsPoseStale, true)) return;
    for (Node* child : m_Children) child->MarkMoved();
    if (!m_HasWatchers) return;
    for (const auto& component : m_Components) {
        if (component->m_WatchesMoves) component->WhenMoved();
    }
}

void Node::UpdateWorldPose() const {
    m_WorldMatrix = Compose(m_LocalPosition, m_LocalRotation, m_LocalScale);
    m_WorldRotation = m_LocalRotation;
    if (const Node* parent = Parent()) {
        // `WorldMatrix` refreshes the parent, so it must run before the parent's rotation is read
        // directly below. It also keeps the rule that no node is fresh under a stale parent.
        m_WorldMatrix = parent->WorldMatrix() * m_WorldMatrix;
        m_WorldRotation = parent->m_WorldRotation * m_LocalRotation;
    }
    m_IsPoseStale = false;
    ++m_PoseVersion;
}

const Mat4& Node::WorldMatrix() const {
    if (m_IsPoseStale) UpdateWorldPose();
    return m_WorldMatrix;
}

Quat Node::Rotation() const {
    // Called for its refresh, which updates the rotation too.
    WorldMatrix();
    return m_WorldRotation;
}

unsigned Node::PoseVersion() const {
    WorldMatrix();
    return m_PoseVersion;
}

Vec3 Node::WorldScale() const {
    if (!Parent()) return m_LocalScale;
    const Vec3 inherited = m_Parent->WorldScale();
    if (inherited.x == inherited.y && inherited.y == inherited.z) return m_LocalScale * inherited.x;
    const glm::mat3 axes = glm::mat3_cast(m_LocalRotation);
    // The inherited scale along one of the node's own axes, weighted by the squares of its
    // components. With (2, 1, 1) inherited and a quarter turn about z, local x lies along the
    // parent's y and gets 1, while local y gets 2; at 45 degrees both get 1.5.
    const auto along = [&](int axis) { return glm::dot(axes[axis], axes[axis] * inherited); };
    return m_LocalScale * Vec3(along(0), along(1), along(2));
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    // Recurses to the top first, then undoes one node's position, rotation and scale at a time on
    // the way back. An axis scaled to nothing yields 0.
    const Vec3 inParent = Parent() ? m_Parent->ToLocal(worldPoint) : worldPoint;
    return Unscale(glm::inverse(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale, Vec3(0));
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(Parent() ? m_Parent->ToLocal(position) : position); }

void Node::SetRotation(Quat rotation) {
    // Normalised so that rounding does not build up over repeated conversions.
    SetLocalRotation(glm::normalize(Parent() ? glm::inverse(m_Parent->Rotation()) * rotation : rotation));
}

void Node::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *m_Components.emplace_back(std::move(component));
    // Set before `Welcome`, because hooks may run in there and use `GetNode`.
    added.m_Node = this;
    World::Welcome(added);
    return added;
}

void Node::ForEachComponent(const std::function<void(Component&)>& visit) const {
    for (const auto& component : m_Components) visit(*component);
    for (const Node* child : m_Children) child->ForEachComponent(visit);
}
