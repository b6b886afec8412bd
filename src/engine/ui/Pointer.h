#pragma once

#include "engine/ui/Widget.h"

/// Follows the mouse or one finger across the widgets, and tells them what it does.
class Pointer {
public:
    explicit Pointer(int64_t id) { m_Event.pointer = id; }

    void MoveTo(Vec2 position);
    /// Tells whether a widget took the press.
    bool Press();
    void Release();
    void Scroll(float notches);
    /// Ends a press without a click, and hovers over nothing.
    void Leave();

    bool IsPressed() const { return m_IsPressed; }
    Widget* Hit() const { return m_Hit; }

private:
    Widget* Listener(bool (PointerEvents::*wants)() const) const;
    void Send(Widget* widget, PointerEvents::Event PointerEvents::*signal);
    void Hover(Widget* hit);
    void Drag();
    /// How far in pixels the press may move and still click.
    float StrayDistance() const;
    void EndPress();

    PointerEvent m_Event;
    Ref<Widget> m_Hit;
    std::vector<Ref<Widget>> m_Hovered;
    Ref<Widget> m_Pressed;
    Ref<Widget> m_Dragged;
    bool m_IsPressed = false;
    bool m_IsDragging = false;
};
