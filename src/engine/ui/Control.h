#pragma once

#include "engine/ui/Widget.h"

/// A widget that the player operates.
class Control : public Widget {
public:
    Control();

    /// False also under a group that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool isInteractable) { m_IsInteractable = isInteractable; }
    /// Looks as if the pointer were on it: for pad menus.
    void SetHighlighted(bool isHighlighted) { m_IsHighlighted = isHighlighted; }
    /// Does what a click does, unless the control is not interactable.
    void Press();

    /// What the player reads on it.
    virtual std::string Caption() const;

protected:
    virtual void WhenPressed() {}
    bool IsHovered() const { return (m_Hovering > 0 || m_IsHighlighted) && IsInteractable(); }
    /// A field or a closed list, with a rim that answers to the pointer.
    void PaintFrame(Painter& painter, bool isInUse) const;
    /// A group that is locked while it fades does not turn grey.
    bool LooksEnabled() const { return m_IsInteractable; }
    bool IsHeld() const { return m_Holding > 0 && IsInteractable(); }

private:
    bool m_IsInteractable = true;
    bool m_IsHighlighted = false;
    int m_Hovering = 0;
    int m_Holding = 0;
};
