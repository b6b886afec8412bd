/*
 * Turns the positions and presses of one pointer into enter, exit, down, up, click, drag and wheel
 * events on widgets. MoveTo finds the widget under the pointer and Hover stores it; Press, Release
 * and Scroll look for their listener from that stored hit, so the position must be brought up to
 * date first. The widgets chosen by Press are kept until EndPress, which lets a drag go on outside
 * them.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/Lists.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Surface.h"

namespace {

// Of the window's height: farther than this from the press, it is a drag and no click.
constexpr float kDragDistance = 0.018f;
/// In canvas units, for a widget that follows a press from its first motion: it has shown the way as a drag already.
constexpr float kDragDistanceWhenFollowed = 4;

// The widget and those above it that have events, nearest first.
std::vector<Ref<Widget>> ListenersFrom(Widget* widget) {
    std::vector<Ref<Widget>> listeners;
    for (Node* node = widget ? &widget->GetNode() : nullptr; node; node = node->Parent()) {
        Widget* candidate = node->Get<Widget>();
        if (candidate && candidate->FindEvents()) listeners.push_back(candidate);
        // The walk ends after a widget that is drawn apart, so its ancestors do not hear of the
        // event.
        if (candidate && candidate->IsDrawnApart()) break;
    }
    return listeners;
}

}  // namespace

Widget* Pointer::Listener(bool (PointerEvents::*wants)() const) const {
    for (Widget* widget : ListenersFrom(m_Hit)) {
        if (!(widget->Events().*wants)()) continue;
        // A listener that is not interactable swallows the event; it does not pass on to a widget
        // above.
        return GroupEffect::At(&widget->GetNode()).interactable ? widget : nullptr;
    }
    return nullptr;
}

void Pointer::Send(Widget* widget, PointerEvents::Event PointerEvents::*signal) {
    if (widget) World::Guarded(*widget, [&] { (widget->Events().*signal)(m_Event); });
}

void Pointer::MoveTo(Vec2 position) {
    m_Event.delta = position - std::exchange(m_Event.position, position);
    Hover(Surface::WidgetAt(position, m_Event.pointer != PointerEvent::kMouse));
    if (m_IsPressed && m_Event.delta != Vec2(0)) Drag();
}

void Pointer::Hover(Widget* hit) {
    m_Hit = hit;
    // Widgets on both lists hear nothing, so moving between two children of a panel does not make
    // the panel exit and enter again.
    const std::vector<Ref<Widget>> before = std::exchange(m_Hovered, ListenersFrom(hit));
    for (Widget* widget : before) {
        if (!Contains(m_Hovered, widget)) Send(widget, &PointerEvents::exit);
    }
    for (Widget* widget : m_Hovered) {
        if (!Contains(before, widget)) Send(widget, &PointerEvents::enter);
    }
}

// In a window 1000 high a press may move 18 pixels. If one widget takes both press and drag at
// once, the limit is 4 times the canvas scale.
float Pointer::StrayDistance() const {
    const bool isFollowed = m_Pressed && m_Pressed == m_Dragged && m_Pressed->Events().dragsAtOnce;
    if (isFollowed && m_Pressed->GetCanvas()) return kDragDistanceWhenFollowed * m_Pressed->GetCanvas()->Scale();
    return kDragDistance * float(Screen::Height());
}

void Pointer::Drag() {
    // Once set, this lasts until the next press, so returning to the start does not bring the
    // click back. It comes before the early return because presses without a dragged widget need
    // it too.
    m_Event.hasStrayed |= glm::distance(m_Event.position, m_Event.pressPosition) > StrayDistance();
    if (!m_Dragged || !m_Dragged->GetNode().IsActiveInHierarchy()) return;
    if (!m_IsDragging) {
        if (!m_Event.hasStrayed && !m_Dragged->Events().dragsAtOnce) return;
        m_IsDragging = true;
        Send(m_Dragged, &PointerEvents::dragBegin);
    }
    Send(m_Dragged, &PointerEvents::drag);
}

bool Pointer::Press() {
    m_Event.pressPosition = m_Event.position;
    m_IsPressed = true;
    m_Event.hasStrayed = false;
    // Press and drag may go to different widgets, such as a button and a list round it.
    m_Pressed = Listener(&PointerEvents::WantsPresses);
    m_Dragged = Listener(&PointerEvents::WantsDrags);
    Send(m_Pressed, &PointerEvents::down);
    return m_Pressed || m_Dragged;
}

void Pointer::Release() {
    // Decided before EndPress, which clears `m_Pressed`. The click follows the up event.
    const Ref<Widget> clicked =
        !m_Event.hasStrayed && m_Pressed == Listener(&PointerEvents::WantsPresses) ? m_Pressed : nullptr;
    EndPress();
    Send(clicked, &PointerEvents::click);
}

void Pointer::EndPress() {
    // The fields are cleared before their events go out, and a call without a press sends nothing.
    m_IsPressed = false;
    const Ref<Widget> dragged = std::exchange(m_Dragged, nullptr);
    Send(std::exchange(m_Pressed, nullptr), &PointerEvents::up);
    if (std::exchange(m_IsDragging, false)) Send(dragged, &PointerEvents::dragEnd);
}

void Pointer::Scroll(float notches) {
    m_Event.wheel = notches;
    Send(Listener(&PointerEvents::WantsWheel), &PointerEvents::wheel);
    // Reset so that later events do not carry an old wheel movement.
    m_Event.wheel = 0;
}

void Pointer::Leave() {
    EndPress();
    Hover(nullptr);
}
