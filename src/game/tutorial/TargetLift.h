#pragma once

#include "engine/scene/Node.h"

class Widget;

/// Holds one widget above the blocker. An unseen placeholder keeps its slot, and tells where it belongs.
class TargetLift {
public:
    void Lift(Node& target, Node& blocker);
    void FollowPlaceholder() const;
    void PutBack();

    /// The placeholder if this node, or one that holds it, is lifted; otherwise the node's own widget.
    Widget* PlaceOf(const Node& node) const;
    Node* Lifted() const { return m_Lifted; }

private:
    Ref<Node> m_Lifted;
    Ref<Widget> m_Placeholder;
};
