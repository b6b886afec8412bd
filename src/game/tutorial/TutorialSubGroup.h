#pragma once

#include "engine/scene/Node.h"
#include "game/persistence/StateRecords.h"

#include <functional>
#include <string>

class Label;

/// One card of the task list.
class TutorialSubGroup : public Component {
public:
    /// Counts only its own condition. A finished card stays finished.
    void AddTaskValue(float currentValue, ETutorialTaskCondition tutorialTaskCondition);
    void OpenScreen();
    void CloseScreen() { GetNode().SetActive(false); }
    void EvaluateValueText();
    bool IsTaskFinish() const { return m_IsTaskFinish; }

    Ref<Label> m_NumberText;
    /// Optional: a line under the task that says how to do it just now, hidden while it says nothing.
    Ref<Label> m_DetailText;
    std::function<std::string()> m_Detail;
    TutorialData m_TutorialData;
    bool m_ShowValue = true;
    bool m_IsInt = true;
    float m_MaxValue = 1;

private:
    void Update() override;

    bool m_IsTaskFinish = false;
    float m_CurrentValue = 0;
};
