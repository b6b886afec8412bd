/*
 * Counts pointer events into hovering and holding, and turns a click into Press(), which reaches
 * WhenPressed() if IsInteractable() agrees at that moment. The caption is read from the labels in
 * the control's own nodes.
 */
#include "engine/ui/Control.h"

#include "engine/ui/Label.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Theme.h"

namespace {

// Searches depth first: the node's own label wins, then the first active child that yields text.
// Once text is found, the remaining children are not searched.
std::string FirstText(const Node& node) {
    Label* label = node.Get<Label>();
    std::string text = label ? label->PlainText() : "";
    for (const Node* child : node.Children()) {
        if (text.empty() && child->IsActive()) text = FirstText(*child);
    }
    return text;
}

}  // namespace

Control::Control() {
    PointerEvents& events = Events();
    // Counted, so with two pointers on the control and one leaving, 2 becomes 1 and it stays
    // hovered.
    events.enter.Add([this](const PointerEvent&) { ++m_Hovering; });
    events.exit.Add([this](const PointerEvent&) { --m_Hovering; });
    events.down.Add([this](const PointerEvent&) { ++m_Holding; });
    events.up.Add([this](const PointerEvent&) { --m_Holding; });
    events.click.Add([this](const PointerEvent&) { Press(); });
}

bool Control::IsInteractable() const {
    return m_IsInteractable && IsEnabled() && GroupEffect::At(&GetNode()).interactable;
}

void Control::Press() {
    if (IsInteractable()) WhenPressed();
}

std::string Control::Caption() const { return FirstText(GetNode()); }

void Control::PaintFrame(Painter& painter, bool isInUse) const {
    const Color rim = isInUse ? Theme::kAccent : IsHovered() ? Theme::kOak : Theme::kLine;
    painter.Box(LocalRect(), LooksEnabled() ? kWhite : Theme::kDisabled, {Theme::kControlRadius, 2, rim});
}
