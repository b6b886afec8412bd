#pragma once

#include "engine/scene/Node.h"

/// The component on the very node that a ray hit; null for a miss.
template <class T>
T* TargetOn(Node* hit) {
    return hit ? hit->Get<T>() : nullptr;
}

/// Changes a target, and ends the old one's hover.
template <class T>
void Retarget(Ref<T>& current, T* aimed) {
    if (current && current != aimed) current->OnRaycastEnded();
    current = aimed;
}

/// Changes a target, and moves the hover from the old one to the new.
template <class T>
void MoveHover(Ref<T>& current, T* aimed) {
    if (current == aimed) return;
    Retarget(current, aimed);
    if (aimed) aimed->OnRaycasted();
}
