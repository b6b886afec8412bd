/*
 * Counts one figure from a start to a target value. SetNumber arms the count and hides the node;
 * the owner then calls UpdateLerp once a frame until IsLerpEnded. EndLerpInstantly reaches the end
 * through the same step.
 */
#include "game/management/EndDayReportTextUI.h"

#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "game/frame/GameInstance.h"
#include "game/frame/SoundManager.h"

void EndDayReportTextUI::SetNumber(float start, float end, float lerpTime, Color positiveColor, Color negativeColor,
                                   Color neutralColor) {
    m_IsLerpEnded = false;
    m_LerpTimer = 0;
    m_LerpStart = start;
    m_LerpTarget = end;
    // UpdateLerp divides by this time, so zero or less becomes 0.01. A figure that does not change
    // takes half: 0.3 becomes 0.15 seconds.
    m_LerpTime = lerpTime > 0 ? lerpTime : 0.01f;
    if (start == end) m_LerpTime /= 2;
    GetNode().SetActive(false);
    m_Text->SetColor(end > 0 ? positiveColor : end < 0 ? negativeColor : neutralColor);
}

void EndDayReportTextUI::UpdateLerp() {
    // A timer of exactly 0 marks the first step, so the sound is switched on once per count.
    if (m_LerpTimer == 0 && m_LerpStart != m_LerpTarget) SoundManager::SetEnableSound_CoinIncrease(true);
    GetNode().SetActive(true);
    m_LerpTimer += Time::Delta() / m_LerpTime;
    m_Text->SetText(Format(Lerp(m_LerpStart, m_LerpTarget, m_LerpTimer)));
    if (m_LerpTimer < 1) return;
    m_IsLerpEnded = true;
    SoundManager::SetEnableSound_CoinIncrease(false);
}

void EndDayReportTextUI::EndLerpInstantly() {
    // With the timer already at 1, UpdateLerp skips the sound's start and finishes in this call.
    m_LerpTimer = 1;
    UpdateLerp();
}

std::string EndDayReportTextUI::Format(float value) const {
    // Several tables together can play for more than 24 hours in a day.
    if (m_IsTime) return GameInstance::GetTimeString(std::floor(value), false, true, true, false, false, true);
    const std::string sign = m_IsShowPlusSymbol && value > 0 ? "+" : "";
    if (m_IsInt) return sign + std::to_string(FloorToInt(value));
    return sign + (m_IsPrice ? GameInstance::GetPriceString(value) : fmt::format("{:.2f}", value));
}
