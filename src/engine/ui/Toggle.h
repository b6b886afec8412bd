#pragma once

#include "engine/ui/Control.h"

/// On or off. It paints a switch or a tick box at its left edge.
class Toggle : public Chainable<Toggle, Control> {
public:
    enum class Look { Switch, TickBox };

    bool IsOn() const { return m_IsOn; }
    /// Notifies on a real change.
    void SetOn(bool isOn);
    void SetOnWithoutNotify(bool isOn) { m_IsOn = isOn; }

    void Paint(Painter& painter) override;

    Look look = Look::Switch;
    Signal<bool> onChanged;

protected:
    void WhenPressed() override { SetOn(!m_IsOn); }

private:
    void PaintSwitch(Painter& painter, Color color) const;
    void PaintTickBox(Painter& painter, Color color) const;

    bool m_IsOn = false;
};
