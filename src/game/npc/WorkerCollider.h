#pragma once

#include "game/npc/Worker.h"

/// Where the player aims to talk to a worker.
class WorkerCollider : public Component {
public:
    void OnMousePress() { m_Worker->OnMousePress(); }
    void OnRaycasted() { m_Worker->HighlightObject(true); }
    void OnRaycastEnded() { m_Worker->HighlightObject(false); }

    Ref<Worker> m_Worker;
};
