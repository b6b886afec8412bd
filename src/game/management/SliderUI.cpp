/*
 * Turns the pointer's position into a fraction of the track, then moves the knob, prints the value
 * and tells the listeners.
 */
#include "game/management/SliderUI.h"

#include "engine/input/Input.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

void SliderUI::FollowPointer() {
    SetSliderPosByPercent(
        InverseLerp(m_StartPoint->Position().x, m_EndPoint->Position().x, Input::PointerPosition().x));
    m_SliderEvent(m_Percent);
}

void SliderUI::SetSliderPosByPercent(float percent) {
    m_Percent = percent;
    const float x = Lerp(m_StartPoint->Position().x, m_EndPoint->Position().x, percent);
    m_SliderIcon->SetPosition({x, m_SliderIcon->Position().y, 0});
    EvaluateText();
}

void SliderUI::EvaluateText() {
    // Rounds down to the wanted decimals: 0.25 of 255 is 63.75, shown as 63 with none and as 63.7
    // with one.
    const float scale = std::pow(10.0f, std::max(m_DecimalAmount, 0.0f));
    m_PercentText->SetText(fmt::format("{}", std::floor(m_Percent * scale * m_PercentMultiplier) / scale));
}
