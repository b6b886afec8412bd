#pragma once

#include "engine/input/KeyCode.h"
#include "engine/ui/Widget.h"

/// Holds its keys from finger down to finger up, even if it is hidden or given other keys meanwhile. It goes on the
/// node of any widget, and makes that widget the place to press.
class TouchButton : public Component {
public:
    ~TouchButton() override { Release(); }

    bool IsPressed() const { return m_Fingers > 0; }
    Widget& GetWidget() const { return GetNode().GetOrAdd<Widget>(); }

    std::vector<KeyCode> keys;

protected:
    void WhenCreated() override;

private:
    void Press();
    void Release();

    std::vector<KeyCode> m_HeldKeys;
    int m_Fingers = 0;
};

/// Feeds the axes "Horizontal" and "Vertical".
class TouchStick : public Chainable<TouchStick> {
public:
    TouchStick();
    ~TouchStick() override { Release(); }

    Vec2 Deflection() const { return m_Deflection; }
    void Paint(Painter& painter) override;

protected:
    void WhenDisabled() override { Release(); }

private:
    void Follow(const PointerEvent& event);
    void Release();

    std::optional<int64_t> m_Finger;
    Vec2 m_Deflection{0};
};

/// Unseen. A finger that is dragged across it feeds the axes "Mouse X" and "Mouse Y".
class TouchLookArea : public Chainable<TouchLookArea> {
public:
    TouchLookArea();

    /// Mouse pixels for each canvas unit.
    float sensitivity = 1;
};

namespace kit {

/// A round button with an icon that holds a key.
TouchButton& TouchKey(Node& parent, std::string_view icon, KeyCode key, float size = 72);
/// In the lower left corner.
TouchStick& Stick(Node& parent);
/// Fills its parent: add it before the other controls.
TouchLookArea& LookArea(Node& parent);

}  // namespace kit
