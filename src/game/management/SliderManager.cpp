#include "game/management/SliderManager.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/player/InputManager.h"
#include "game/player/PrimaryPointer.h"

namespace {

constexpr float kDragGain = 1.5f;

// Which set lies at a position, counted the way the axis runs. A tenth of a set in the drag's direction is enough to
// reach the next one.
int SetAt(float position, float setSize, float moved) {
    return CeilToInt(position / setSize - (moved > 0 ? 0.1f : 0.9f));
}

}  // namespace

void LerpSlider::WhenStarted() { m_StartPos = GetNode().LocalPosition(); }

void LerpSlider::Update() {
    GetNode().SetLocalPosition(Lerp(GetNode().LocalPosition(), m_LerpPos, Time::Delta() * m_LerpSpeed));
}

void LerpSlider::SetTarget(Vec3 target) {
    m_LerpPos = target;
    m_IsLerping = true;
}

void SliderManager::WhenCreated() { m_LerpSlider = m_Slider->Get<LerpSlider>(); }

void SliderManager::WhenStarted() {
    m_SliderStartPos = m_Slider->LocalPosition();
    EvaluateScrollerPosition();
}

// The press that opened the pager must not drag it.
Routine SliderManager::DelayEnable() {
    m_IsEnabled = m_IsMouseDown = false;
    co_await Seconds(0.1f);
    m_IsEnabled = true;
}

void SliderManager::EvaluateScrollerPosition() {
    const auto set = float(m_CurrentBtnSetIndex);
    if (m_ScrollYAxis) return m_LerpSlider->SetLerpPosY(m_ScrollButtonOffsetY * set);
    m_LerpSlider->SetLerpPos(-m_ScrollButtonOffsetX * set);
}

void SliderManager::EvaluateMouseSlider() {
    if (!m_IsEnabled || !m_Slider->IsActive()) return;
    if (InputManager::GetKeyDownAction(EGameAction::InteractLeft)) {
        m_MouseStartPos = Input::PointerPosition();
        m_IsMouseDown = true;
    }
    if (!m_IsMouseDown) return;
    if (!IsPrimaryPointerDown()) {
        m_IsMouseDown = false;
        return EvaluateScrollerPosition();
    }
    const Vec2 moved = Input::PointerPosition() - std::exchange(m_MouseStartPos, Input::PointerPosition());
    m_ScrollYAxis ? DragVertically(moved.y) : DragHorizontally(moved.x);
}

// A finger that rests has no direction, so it leaves the chosen set alone.
void SliderManager::DragVertically(float moved) {
    const float last = m_ScrollButtonOffsetY * float(m_MaxItemInABox - 1);
    const float y = Clamp(m_Slider->LocalPosition().y + kDragGain * moved, m_InitPosY, last);
    m_Slider->SetLocalPosition({m_SliderStartPos.x, y, 0});
    m_LerpSlider->SetLerpPosY(y);
    if (moved != 0) m_CurrentBtnSetIndex = SetAt(y, m_ScrollButtonOffsetY, moved);
}

void SliderManager::DragHorizontally(float moved) {
    const float last = -m_ScrollButtonOffsetX * float(m_MaxItemInABox - 1);
    const float x = Clamp(m_Slider->LocalPosition().x + kDragGain * moved, last, 0);
    m_Slider->SetLocalPosition({x, m_SliderStartPos.y, 0});
    m_LerpSlider->SetLerpPos(x);
    if (moved != 0) m_CurrentBtnSetIndex = -SetAt(x, m_ScrollButtonOffsetX, moved);
}
