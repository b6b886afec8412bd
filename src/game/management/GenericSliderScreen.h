#pragma once

#include "engine/ui/UiFwd.h"
#include "game/frame/UIScreenBase.h"

/// The base of the laptop's list screens. The wheel, a dragging mouse and a finger move the list, and its range
/// follows the rows that are shown.
///
/// A derived screen fills its rows in `Init`, calls that again from `OnOpenScreen`, and calls `ScrollToTop` when it
/// changes the page.
class GenericSliderScreen : public UIScreenBase {
public:
    Ref<ScrollList> m_List;
    /// The panel whose upper edge `OnPressMinMaximize` moves.
    Ref<Widget> m_AnimGrp;
    float m_MaximizePosY = -100;
    bool m_ResetScrollPosOnOpen = true;
    bool m_EvalSliderMaxOnInit = true;
    bool m_EvalSliderMaxOnOpen = false;

    /// Brings a row to `offsetY` above the list's lower edge, as far as the range allows.
    void ScrollToUI(Node& targetUI, bool instantSnapToPos, float offsetY = 0);
    void ScrollToUIDelayed(Node& targetUI, bool instantSnapToPos, float offsetY = 0);
    void OnPressMinMaximize();

protected:
    void OnScreenCreated() override;
    void Init() override;
    void RunUpdate() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;

    void ScrollToTop();
    /// Measures the rows once they have settled, and pulls the list back into its range.
    Routine EvaluateActiveRestockUIScroller();

private:
    Routine DelayScroll(Ref<Node> targetUI, bool instantSnapToPos, float offsetY);

    float m_DefaultMinimizedY = 0;
    bool m_IsMinimized = false;
};
