/*
 * Moves a scroll list and keeps it within its range as rows come and go. Opening can return the
 * list to the top, and a short routine started from Init or OnOpenScreen measures the rows again,
 * as the flags ask. From opening until closing, GameInstance::m_CanDragMainMenuSlider is held
 * false.
 */
#include "game/management/GenericSliderScreen.h"

#include "engine/ui/ScrollList.h"
#include "game/frame/GameInstance.h"

namespace {

constexpr float kPullBeyondEnds = 100;

}  // namespace

void GenericSliderScreen::OnScreenCreated() {
    UIScreenBase::OnScreenCreated();
    if (m_AnimGrp) m_DefaultMinimizedY = m_AnimGrp->OffsetMax().y;
    if (m_List) m_List->overscroll = kPullBeyondEnds;
}

void GenericSliderScreen::Init() {
    UIScreenBase::Init();
    if (m_EvalSliderMaxOnInit) StartRoutine(EvaluateActiveRestockUIScroller());
}

void GenericSliderScreen::RunUpdate() { GameInstance::m_CanDragMainMenuSlider = false; }

void GenericSliderScreen::OnOpenScreen() {
    UIScreenBase::OnOpenScreen();
    if (m_EvalSliderMaxOnOpen) StartRoutine(EvaluateActiveRestockUIScroller());
    if (m_ResetScrollPosOnOpen) ScrollToTop();
    GameInstance::m_CanDragMainMenuSlider = false;
}

void GenericSliderScreen::OnCloseScreen() {
    UIScreenBase::OnCloseScreen();
    GameInstance::m_CanDragMainMenuSlider = true;
}

void GenericSliderScreen::ScrollToTop() { m_List->SetOffset(0); }

Routine GenericSliderScreen::EvaluateActiveRestockUIScroller() {
    co_await Seconds(0.01f);
    if (!m_IsScreenOpen) co_return;
    m_List->LayOutNow();
    // When rows have been hidden the range shrinks, and the old offset may lie past its end.
    if (m_List->Offset() > m_List->MaxOffset()) m_List->SetOffset(m_List->MaxOffset());
}

void GenericSliderScreen::OnPressMinMaximize() {
    m_IsMinimized = !m_IsMinimized;
    const float top = m_IsMinimized ? m_MaximizePosY : m_DefaultMinimizedY;
    m_AnimGrp->SetOffsets(m_AnimGrp->OffsetMin(), {m_AnimGrp->OffsetMax().x, top});
    StartRoutine(EvaluateActiveRestockUIScroller());
}

void GenericSliderScreen::ScrollToUI(Node& targetUI, bool instantSnapToPos, float offsetY) {
    m_List->LayOutNow();
    const Widget* widget = targetUI.Get<Widget>();
    const Vec3 lowerEdge = targetUI.ToWorld({0, widget ? widget->LocalRect().min.y : 0, 0});
    const float depth = -m_List->Content().GetNode().ToLocal(lowerEdge).y;
    // The offset that puts the row's lower edge at the bottom of the view. With the edge 900 below
    // the content's top, a list 600 high and offsetY 20, it is 320, which leaves the edge 580
    // down, 20 above the bottom.
    const float offset = depth - m_List->GetSize().y + offsetY;
    if (instantSnapToPos) return m_List->SetOffset(offset);
    m_List->GlideTo(offset);
}

void GenericSliderScreen::ScrollToUIDelayed(Node& targetUI, bool instantSnapToPos, float offsetY) {
    StartRoutine(DelayScroll(targetUI, instantSnapToPos, offsetY));
}

// The Ref is held by value, so it lives on in the routine during the wait and can be tested
// afterwards.
Routine GenericSliderScreen::DelayScroll(Ref<Node> targetUI, bool instantSnapToPos, float offsetY) {
    co_await Seconds(0.02f);
    if (targetUI) ScrollToUI(*targetUI, instantSnapToPos, offsetY);
}
