#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Eases its node towards a place in the parent's frame, which is the origin until one is set.
class LerpSlider : public Component {
public:
    void SetLerpPos(float posX) { SetTarget({posX, m_StartPos.y, 0}); }
    void SetLerpPosY(float posY) { SetTarget({m_StartPos.x, posY, 0}); }
    /// Only clears the flag: the node still arrives.
    void StopLerp() { m_IsLerping = false; }

    float m_LerpSpeed = 7;
    bool m_IsLerping = false;

private:
    void WhenStarted() override;
    void Update() override;
    void SetTarget(Vec3 target);

    Vec3 m_StartPos{0};
    Vec3 m_LerpPos{0};
};

/// Pages through a strip of button sets: the strip follows a drag, and settles on a whole set.
class SliderManager : public Component {
public:
    /// Sends the strip to the current set.
    void EvaluateScrollerPosition();
    void EvaluateMouseSlider();
    void EvaluateItemSliderChanged() {}

    /// It needs a `LerpSlider`.
    Ref<Node> m_Slider;
    bool m_ScrollYAxis = true;
    // The size of one set.
    float m_ScrollButtonOffsetX = 1800;
    float m_ScrollButtonOffsetY = 800;
    /// How far a vertical strip can be pulled before its first set.
    float m_InitPosY = -50;
    int m_MaxItemInABox = 12;
    int m_CurrentBtnSetIndex = 0;

private:
    void WhenCreated() override;
    void WhenEnabled() override { StartRoutine(DelayEnable()); }
    void WhenStarted() override;
    void Update() override { EvaluateMouseSlider(); }
    Routine DelayEnable();
    void DragVertically(float moved);
    void DragHorizontally(float moved);

    Ref<LerpSlider> m_LerpSlider;
    Vec3 m_SliderStartPos{0};
    Vec2 m_MouseStartPos{0};
    bool m_IsMouseDown = false;
    bool m_IsEnabled = false;
};
