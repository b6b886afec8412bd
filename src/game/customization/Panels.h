#pragma once

#include "engine/scene/Node.h"

namespace Customizer {

// On the widget by which a window is dragged.
class DragHandle : public Component {
public:
    Ref<Node> WindowToDrag;

private:
    void WhenStarted() override;
};

// On a window that folds up.
class ExpandableWindow : public Component {
public:
    void setExpandedState() { Expanded = !Expanded; }

    float ExpandedHeight = 0;
    float ClosedHeight = 0;
    bool Expanded = false;

private:
    void WhenStarted() override { SetHeight(TargetHeight()); }
    void Update() override;
    float TargetHeight() const { return Expanded ? ExpandedHeight : ClosedHeight; }
    void SetHeight(float height);

    float CurrentHeight = 0;
};

}  // namespace Customizer
