#pragma once

#include "engine/input/KeyCode.h"
#include "engine/ui/Widget.h"

class TouchLookArea;

/// Holds its keys from finger down to finger up, even if it is hidden or given other keys meanwhile. It goes on the
/// node of any widget, and makes that widget the place to press.
///
/// Told to `LookThrough` an area, a finger that drags from the button looks round as on that area and presses nothing,
/// so the keys wait: they go down and up again when the finger lifts without having dragged, or go down once it has
/// rested for `kRestSeconds`, and stay down until it lifts.
class TouchButton : public Component {
public:
    static constexpr float kRestSeconds = 0.3f;

    ~TouchButton() override { Release(); }

    /// A finger is on it, whether or not its keys are down yet.
    bool IsPressed() const { return m_Fingers > 0; }
    Widget& GetWidget() const { return GetNode().GetOrAdd<Widget>(); }

    std::vector<KeyCode> keys;

    void LookThrough(TouchLookArea& area);

protected:
    void WhenCreated() override;
    void Update() override;

private:
    void Press();
    void Release();
    void Follow(const PointerEvent& event);
    void Lift();

    std::vector<KeyCode> m_HeldKeys;
    Ref<TouchLookArea> m_LookThrough;
    int m_Fingers = 0;
    float m_RestTime = 0;
    bool m_IsLooking = false;
    bool m_IsHeld = false;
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

/// Unseen. A finger that is dragged across it feeds the axes "Mouse X" and "Mouse Y", by the share of the area's width
/// that it goes, so that a swipe across turns the view as far on every screen.
class TouchLookArea : public Chainable<TouchLookArea> {
public:
    TouchLookArea();

    /// Looks by a finger's move of so many window pixels, on the area or from a button over it.
    void Look(Vec2 pixels) const;

    /// Mouse pixels for a drag across the whole width.
    float pixelsAcross = 1280;
};

namespace kit {

/// A round button with an icon that holds a key.
TouchButton& TouchKey(Node& parent, std::string_view icon, KeyCode key, float size = 72);
/// In the lower left corner.
TouchStick& Stick(Node& parent);
/// Fills its parent: add it before the other controls.
TouchLookArea& LookArea(Node& parent);

}  // namespace kit
