/*
 * Counts the progress of one card, prints it as current/maximum and refreshes the optional detail
 * line each frame. The number text changes when an amount is counted or the card is opened.
 */
#include "game/tutorial/TutorialSubGroup.h"

#include "engine/ui/Label.h"

#include <fmt/core.h>

void TutorialSubGroup::AddTaskValue(float currentValue, ETutorialTaskCondition tutorialTaskCondition) {
    if (tutorialTaskCondition != m_TutorialData.tutorialTaskCondition) return;
    m_TutorialData.value += currentValue;
    m_CurrentValue += currentValue;
    EvaluateValueText();
    // Set here and never cleared: with a maximum of 3, going from 3 back to 2 lowers the number
    // shown but leaves the card finished.
    if (m_CurrentValue >= m_MaxValue) m_IsTaskFinish = true;
}

void TutorialSubGroup::OpenScreen() {
    EvaluateValueText();
    GetNode().SetActive(true);
}

void TutorialSubGroup::EvaluateValueText() {
    m_NumberText->SetText(m_IsInt ? fmt::format("{}/{}", RoundToInt(m_CurrentValue), RoundToInt(m_MaxValue))
                                  : fmt::format("{}/{}", m_CurrentValue, m_MaxValue));
    m_NumberText->SetActive(m_ShowValue);
}

void TutorialSubGroup::Update() {
    if (!m_DetailText) return;
    const std::string detail = m_Detail ? m_Detail() : std::string();
    // Compared first so that SetText runs only when the wording changes, not every frame.
    if (m_DetailText->Text() != detail) m_DetailText->SetText(detail);
    m_DetailText->SetActive(!detail.empty());
}
