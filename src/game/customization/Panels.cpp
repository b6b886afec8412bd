/*
 * Lets a window be dragged by a handle and eases a folding window towards its open or closed
 * height, frame by frame.
 */
#include "game/customization/Panels.h"

#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace Customizer {
namespace {

constexpr float kFoldRate = 5;
constexpr float kCloseEnough = 1;

}  // namespace

void DragHandle::WhenStarted() {
    PointerEvents& events = GetNode().Get<Widget>()->Events();
    events.down.Add(
        this, [this](const PointerEvent&) { WindowToDrag->SetSiblingIndex(WindowToDrag->Parent()->ChildCount()); });
    events.drag.Add(this, [this](const PointerEvent& event) {
        Widget& window = *WindowToDrag->Get<Widget>();
        // Pointer movement is in pixels: at a canvas scale of 2, 20 pixels move the window by 10
        // units.
        window.SetAnchoredPosition(window.AnchoredPosition() + event.delta / window.GetCanvas()->Scale());
    });
}

void ExpandableWindow::Update() {
    // Each step covers a share of what remains, a tenth at 0.02 seconds, so without this tolerance
    // it would creep on.
    if (std::abs(CurrentHeight - TargetHeight()) <= kCloseEnough) return;
    SetHeight(Lerp(CurrentHeight, TargetHeight(), kFoldRate * Time::Delta()));
}

void ExpandableWindow::SetHeight(float height) {
    CurrentHeight = height;
    GetNode().Get<Widget>()->Height(height);
}

}  // namespace Customizer
