#pragma once

#include "engine/core/FatalError.h"

#include <exception>

class Component;
class Node;

/// Runs the hooks of all components. The frame loop calls the steps; game code has no need of this class.
class World {
public:
    static void RunStarts();
    static void RunPhysicsSteps();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunDestruction();
    static void NotifyQuit();
    static void NotifyPause(bool isPaused);

    /// Destroys at once every node that was not kept across scenes.
    static void UnloadScene();
    /// Destroys at once every node there is.
    static void Clear();

    /// A hook that throws is logged as an error and the frame goes on, so that one mistake cannot cost the player the
    /// day's work.
    template <class Work>
    static void Guarded(const Component& component, Work&& work) {
        try {
            work();
        } catch (const FatalError&) {
            throw;
        } catch (const std::exception& failure) {
            Report(component, failure);
        }
    }

private:
    friend class BuildScope;
    friend class Component;
    friend class Node;
    friend Node& WorldRoot();

    static Node& Root();
    static void Welcome(Component& component);
    static void FinishBuilding();
    /// Runs whichever of the created, enabled and disabled hooks are due.
    static void Reconcile(Component& component);
    static void Enlist(Component& component);
    static void Visit(int list, void (Component::*hook)());
    static void Doom(Node& node);
    static void Doom(Component& component);
    static void Retire(Component& component);
    static void Report(const Component& component, const std::exception& failure);
};
