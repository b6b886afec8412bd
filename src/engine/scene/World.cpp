/*
 * Drives components from creation through enabling, starting and visiting to destruction.
 * Reconcile compares a component's flags with its surroundings and runs the hooks that are due,
 * and BuildScope holds that back until the outermost scope closes. Live components pass from
 * awaitingStart into visitLists, which Visit walks. Doom merely queues; RunDestruction retires and
 * frees. Hooks may add to these shared lists while they are being worked through, so the loops
 * take a list out whole or fix its length first.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace {

using ComponentList = std::vector<Ref<Component>>;

int buildDepth = 0;
ComponentList beingBuilt;
ComponentList awaitingStart;
// Indexed by the same numbers as Component::m_Visits, so the length must cover
// Component::kVisitListCount.
ComponentList visitLists[3];
ComponentList doomedComponents;
std::vector<Ref<Node>> doomedNodes;

}  // namespace

Node& WorldRoot() { return World::Root(); }

Node& World::Root() {
    // Held by reference and never deleted, so it outlasts the other statics at exit.
    static Node& root = *new Node("World", nullptr);
    return root;
}

BuildScope::BuildScope() { ++buildDepth; }

// Just the outermost scope acts. When an exception leaves it, no hook runs and the half-built
// components keep m_IsBeingBuilt, so Reconcile passes them over. It may throw because Guarded lets
// a FatalError through.
BuildScope::~BuildScope() noexcept(false) {
    if (--buildDepth > 0) return;
    if (std::uncaught_exceptions() == 0) World::FinishBuilding();
    beingBuilt.clear();
}

void World::Welcome(Component& component) {
    if (buildDepth == 0) return Reconcile(component);
    component.m_IsBeingBuilt = true;
    beingBuilt.push_back(component);
}

void World::FinishBuilding() {
    const ComponentList built = std::exchange(beingBuilt, {});
    // All marks go before the first hook runs, since a hook may touch a later component of the
    // batch and Reconcile would ignore one still marked.
    for (Component* component : built) component->m_IsBeingBuilt = false;
    for (Component* component : built) Reconcile(*component);
}

void World::Reconcile(Component& component) {
    if (component.m_IsBeingBuilt) return;
    const auto isPresent = [&] { return component.m_Node->IsActiveInHierarchy() && !component.m_IsRetired; };
    if (isPresent() && !std::exchange(component.m_IsCreated, true)) {
        Guarded(component, [&] { component.WhenCreated(); });
    }

    // Asked again, because WhenCreated may have switched the node off or retired the component.
    const bool isLive = isPresent() && component.m_IsEnabled;
    // The flag changes before the hook runs, so a hook that leads back here finds the new state
    // and does not repeat it.
    if (std::exchange(component.m_IsLive, isLive) == isLive) return;
    if (!isLive) return Guarded(component, [&] { component.WhenDisabled(); });
    if (component.m_IsStarted) {
        Enlist(component);
    } else {
        awaitingStart.push_back(component);
    }
    Guarded(component, [&] { component.WhenEnabled(); });
}

void World::Enlist(Component& component) {
    for (int list = 0; list < Component::kVisitListCount; ++list) {
        Component::Visit& visit = component.m_Visits[list];
        // A component switched off and on between two passes still has its old entry; isListed
        // keeps it from getting a second.
        if (visit.isWanted && !std::exchange(visit.isListed, true)) visitLists[list].push_back(component);
    }
}

void World::RunStarts() {
    // Starting one component may bring in others, which are started in the same call.
    while (!awaitingStart.empty()) {
        for (Component* component : std::exchange(awaitingStart, {})) {
            // One that is not live is dropped with m_IsStarted still false, so Reconcile queues it
            // again when it is next enabled. A double entry starts once.
            if (!component || !component->m_IsLive || std::exchange(component->m_IsStarted, true)) continue;
            Enlist(*component);
            Guarded(*component, [&] { component->WhenStarted(); });
        }
    }
}

void World::Visit(int list, void (Component::*hook)()) {
    RunStarts();
    ComponentList& components = visitLists[list];
    // The count is fixed, so components enlisted by a hook wait for the next pass. Indexing
    // survives the list growing under the loop.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i];
        if (component && component->m_IsLive) Guarded(*component, [&] { (component->*hook)(); });
    }
    std::erase_if(components, [&](Component* component) {
        if (!component) return true;
        Component::Visit& visit = component->m_Visits[list];
        // Clearing isListed together with the entry lets Enlist add the component again later.
        visit.isListed = visit.isWanted && component->m_IsLive;
        return !visit.isListed;
    });
}

void World::RunPhysicsSteps() { Visit(Component::kPhysicsSteps, &Component::PhysicsStep); }
void World::RunUpdates() { Visit(Component::kUpdates, &Component::Update); }
void World::RunLateUpdates() { Visit(Component::kLateUpdates, &Component::LateUpdate); }

void World::Doom(Node& node) { doomedNodes.push_back(node); }
void World::Doom(Component& component) { doomedComponents.push_back(component); }

void World::Retire(Component& component) {
    // Set before Reconcile, which then sees the component as absent and runs WhenDisabled if it
    // was live, ahead of WhenDestroyed.
    if (std::exchange(component.m_IsRetired, true)) return;
    Reconcile(component);
    if (component.m_IsCreated) Guarded(component, [&] { component.WhenDestroyed(); });
}

// Every hook of a batch runs before anything of it is freed, so teardown code can still reach its neighbours.
void World::RunDestruction() {
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        const std::vector<Ref<Node>> nodes = std::exchange(doomedNodes, {});
        const ComponentList components = std::exchange(doomedComponents, {});
        // Hooks may add components to a doomed node, so the nodes are walked again until a round
        // finds nobody left to retire.
        for (bool hasRetiredAny = true; std::exchange(hasRetiredAny, false);) {
            ComponentList leaving = components;
            for (Node* node : nodes) {
                if (node) node->ForEachComponent([&](Component& component) { leaving.push_back(component); });
            }
            for (Component* component : leaving) {
                if (!component || component->m_IsRetired) continue;
                Retire(*component);
                hasRetiredAny = true;
            }
        }
        // Single components go before the nodes, because m_Node is read here and must still exist.
        for (const Ref<Component>& component : components) {
            if (!component) continue;
            std::erase_if(component->m_Node->m_Components,
                          [target = component.Get()](const auto& own) { return own.get() == target; });
        }
        for (Node* node : nodes) {
            if (!node) continue;
            node->Detach();
            delete node;
        }
    }
}

void World::UnloadScene() {
    for (Node* node : Root().Children()) {
        if (!node->m_IsPersistent) node->Destroy();
    }
    RunDestruction();
}

void World::Clear() {
    // Teardown hooks may create new nodes, so this repeats until the root is empty.
    while (Root().ChildCount() > 0) {
        for (Node* node : Root().Children()) node->Destroy();
        RunDestruction();
    }
    Routines::Resume();
}

void World::NotifyQuit() {
    std::vector<Component*> components = FindActiveComponents<Component>();
    std::ranges::stable_sort(components, {}, &Component::QuitOrder);
    for (Component* component : components) Guarded(*component, [&] { component->WhenQuitting(); });
}

void World::NotifyPause(bool isPaused) {
    for (Component* component : FindActiveComponents<Component>()) {
        Guarded(*component, [&] { component->WhenPaused(isPaused); });
    }
}

void World::Report(const Component& component, const std::exception& failure) {
    // On a reference typeid gives the derived class, so the log names the actual component.
    Log::Error("{} on '{}' failed: {}", TypeName(typeid(component)), component.GetNode().Name(), failure.what());
}
