/*
 * Hands a component's enabling, routines and removal on to World and Routines.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace {

Routine CallAfter(float seconds, std::function<void()> call) {
    // The call is held by value in the coroutine, so it outlives the caller during the wait.
    co_await Seconds(seconds);
    call();
}

}  // namespace

void Component::SetEnabled(bool isEnabled) {
    m_IsEnabled = isEnabled;
    World::Reconcile(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Routines::Start(*this, std::move(routine), Routines::WhileInactive::Ends);
}

RoutineHandle Component::CallLater(float seconds, std::function<void()> call) {
    // Unlike a routine from StartRoutine, the wait goes on while the component is inactive.
    return Routines::Start(*this, CallAfter(seconds, std::move(call)), Routines::WhileInactive::GoesOn);
}

void Component::DestroyComponent() { World::Doom(*this); }

void Component::WatchMoves() {
    m_WatchesMoves = true;
    m_Node->m_HasWatchers = true;
}
