/*
 * Moves a widget under the blocker and later back into its old slot. Lift leaves a placeholder of
 * the same size, pivot and position there, FollowPlaceholder copies its position to the lifted
 * node, and PutBack swaps the two again.
 */
#include "game/tutorial/TargetLift.h"

#include "engine/ui/Widget.h"

void TargetLift::Lift(Node& target, Node& blocker) {
    // Only one widget can be lifted at a time, so the former one goes home first.
    PutBack();
    const Widget& widget = *target.Get<Widget>();
    Widget& placeholder = Widget::Create(*target.Parent(), "Placeholder").Blocking().Flex(widget.FlexShare());
    placeholder.Size(widget.GetSize().x, widget.GetSize().y).SetPivot(widget.Pivot());
    placeholder.GetNode().SetSiblingIndex(target.SiblingIndex());
    placeholder.GetNode().SetLocalPosition(target.LocalPosition());
    m_Placeholder = placeholder;
    m_Lifted = target;
    target.SetParent(&blocker);
}

void TargetLift::FollowPlaceholder() const {
    if (m_Lifted && m_Placeholder) m_Lifted->SetPosition(m_Placeholder->GetNode().Position());
}

void TargetLift::PutBack() {
    const Ref<Node> target = std::exchange(m_Lifted, nullptr);
    const Ref<Widget> placeholder = std::exchange(m_Placeholder, nullptr);
    if (!placeholder) return;
    Node& slot = placeholder->GetNode();
    // A missing target does not stop the placeholder from being removed.
    if (target) {
        target->SetParent(slot.Parent());
        target->SetSiblingIndex(slot.SiblingIndex());
    }
    slot.SetActive(false);
    slot.Destroy();
}

Widget* TargetLift::PlaceOf(const Node& node) const {
    return m_Lifted && node.IsWithin(*m_Lifted) ? m_Placeholder.Get() : node.Get<Widget>();
}
