#pragma once

#include "engine/scene/Node.h"

/// Hangs an arrow over the thing that the current task is about, for the tasks whose thing has no marker of its own.
class TaskPointer : public Component {
public:
    /// Beside the laptop's hint, for a task that needs an order.
    Ref<Node> m_LaptopMarker;

private:
    void Update() override;

    Ref<Node> m_Target;
};
