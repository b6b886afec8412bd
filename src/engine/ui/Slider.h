#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Theme.h"

/// A number chosen along a track, 0..1 unless given a range.
class Slider : public Chainable<Slider, Control> {
public:
    Slider();

    float Value() const { return m_Value; }
    /// Clamped; notifies on a real change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { m_Value = Allowed(value); }
    /// Does not notify.
    Slider& SetRange(float min, float max, bool wholeNumbers = false);
    float Min() const { return m_Min; }
    float Max() const { return m_Max; }
    bool HasWholeNumbers() const { return m_WholeNumbers; }

    void Paint(Painter& painter) override;

    Color color = Theme::kAccent;
    Signal<float> onChanged;
    Signal<> onReleased;

private:
    float Allowed(float value) const;
    Rect Travel() const;
    void MoveTo(Vec2 screenPoint);

    float m_Value = 0;
    float m_Min = 0;
    float m_Max = 1;
    bool m_WholeNumbers = false;
};
