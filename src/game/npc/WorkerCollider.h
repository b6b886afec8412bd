#pragma once

#include "engine/scene/Component.h"

/// Where the player aims to talk to a worker.
// PENDING(WorkerCollider): only what the player controller calls, and none of it does anything yet.
class WorkerCollider : public Component {
public:
    void OnMousePress() {}
    void OnRaycasted() {}
    void OnRaycastEnded() {}
};
