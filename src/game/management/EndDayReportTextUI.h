#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiFwd.h"

#include <string>

/// One figure of the day's report. Its node stays hidden until it starts to count.
class EndDayReportTextUI : public Component {
public:
    void SetNumber(float start, float end, float lerpTime, Color positiveColor, Color negativeColor,
                   Color neutralColor);
    /// One frame of counting.
    void UpdateLerp();
    void EndLerpInstantly();
    bool IsLerpEnded() const { return m_IsLerpEnded; }

    Ref<Label> m_Text;
    bool m_IsInt = false;
    bool m_IsPrice = false;
    /// The value is in seconds.
    bool m_IsTime = false;
    bool m_IsShowPlusSymbol = false;

private:
    std::string Format(float value) const;

    bool m_IsLerpEnded = false;
    float m_LerpStart = 0;
    float m_LerpTarget = 0;
    float m_LerpTimer = 0;
    float m_LerpTime = 1;
};
