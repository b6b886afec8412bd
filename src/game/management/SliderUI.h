#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiFwd.h"

using SliderPercentEvent = Signal<float>;

/// A knob that is dragged between two points of a screen canvas, with its value as a number. Bind the first three
/// operations to the knob's pointer events.
class SliderUI : public Component {
public:
    void OnSliderPress(int /*index*/) { FollowPointer(); }
    void OnSliderDrag(int /*index*/) { FollowPointer(); }
    void OnRelease() { m_OnReleaseEvent(); }
    /// Raises no event.
    void SetSliderPosByPercent(float percent);
    void EvaluateText();

    Ref<Node> m_SliderIcon;
    Ref<Node> m_StartPoint;
    Ref<Node> m_EndPoint;
    Ref<Label> m_PercentText;
    /// The number that is shown at the far end.
    float m_PercentMultiplier = 255;
    float m_DecimalAmount = 0;
    float m_Percent = 0;
    SliderPercentEvent m_SliderEvent;
    Signal<> m_OnReleaseEvent;

private:
    void FollowPointer();
};
