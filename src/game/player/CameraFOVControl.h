#pragma once

#include "engine/scene/Node.h"

class Camera;
struct CEventPlayer_GameDataFinishLoaded;

/// Sets the field of view from the player's slider, and draws what is held nearer as the view widens, so that it
/// keeps its size on the screen.
class CameraFOVControl : public Component {
public:
    void Init();
    void UpdateFOV(float fov);
    void UpdateHoldPositionLoc(float fov);
    void StartLerpToFOV(float targetFOV);
    /// Eases back to the slider's field of view.
    void StopLerpFOV() { m_IsLerping = false; }

    std::vector<Ref<Camera>> m_CamList;
    Ref<Node> m_PosLocScalerGrp;
    float m_DefaultFOV = 40;
    float m_LerpSpeed = 5;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Update() override;
    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) { Init(); }

    bool m_IsLerping = false;
    float m_CurrentFOV = 40;
    float m_TargetLerpFOV = 40;
    float m_LerpTimer = 0;
    float m_CurrentFOVSlider = 0;
};
