#pragma once

#include "game/frame/CSingleton.h"
#include "game/persistence/StateEnums.h"

#include <vector>

class ShopRenamer;
class WidgetGroup;
class TutorialSubGroup;
struct CEventPlayer_GameDataFinishLoaded;

/// The task list: it shows the first unfinished card. Progress is saved with the slot.
class TutorialManager : public CSingleton<TutorialManager> {
public:
    /// Safe at any time, also before the shop is named and after the last card. The amount may be negative.
    static void AddTaskValue(ETutorialTaskCondition tutorialTaskCondition, float valueAdd);
    /// Fades the list in or out.
    static void SetGameUIVisible(bool isVisible);
    /// Shows the first unfinished card and stores its position, counted from 1, in the player state.
    void EvaluateTaskVisibility();

    Ref<ShopRenamer> m_ShopRenamer;
    /// Points a new player to the naming spot.
    Ref<Node> m_TutorialTargetIndicator;
    std::vector<Ref<TutorialSubGroup>> m_TutorialSubGroupList;
    Ref<WidgetGroup> m_CanvasGrp;
    /// The task position as of this frame.
    int m_TempShowTutorialIndex = 0;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Update() override;
    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&);
    void CountOnCards(ETutorialTaskCondition condition, float amount);

    bool m_IsVisible = true;
    bool m_HasReplayedTotals = false;
};
