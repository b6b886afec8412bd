#pragma once

#include "engine/scene/Node.h"

/// Hangs an arrow over the thing that the current task is about, for the tasks whose thing has no marker of its own.
class TaskPointer : public Component {
    void Update() override;

    Ref<Node> m_Target;
};
