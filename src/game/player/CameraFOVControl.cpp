/*
 * Turns the player's slider into a field of view, eases between that and a requested target, and
 * passes the result to the listed cameras and to the node that scales what is held. Update
 * compares the slider each frame and runs Init on a change, as the load event also does. Starting
 * or stopping a lerp only sets state; the next Update moves the timer.
 */
#include "game/player/CameraFOVControl.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/frame/CEventManager.h"
#include "game/frame/CGameManager.h"
#include "game/frame/Events.h"

namespace {

constexpr float kSliderRange = 20;
/// What is held is laid out for this field of view.
constexpr float kHoldLayoutFOV = 40;
constexpr float kDepthLostPerDegree = 0.02f;

}  // namespace

void CameraFOVControl::WhenEnabled() { CEventManager::AddListener(this, &CameraFOVControl::OnGameDataFinishLoaded); }

void CameraFOVControl::WhenDisabled() {
    CEventManager::RemoveListener(this, &CameraFOVControl::OnGameDataFinishLoaded);
}

void CameraFOVControl::Init() {
    m_CurrentFOVSlider = CGameManager::Instance()->m_CameraFOVSlider;
    // With a default of 40, a slider at 0.5 gives 40 + 20 * 0.5 = 50.
    m_CurrentFOV = m_DefaultFOV + kSliderRange * m_CurrentFOVSlider;
    // Blending with the current timer keeps a running ease in place when the slider changes under
    // it.
    UpdateFOV(Lerp(m_CurrentFOV, m_TargetLerpFOV, m_LerpTimer));
}

void CameraFOVControl::Update() {
    if (CGameManager::Instance()->m_CameraFOVSlider != m_CurrentFOVSlider) Init();

    const float goal = m_IsLerping ? 1 : 0;
    if (m_LerpTimer == goal) return;
    m_LerpTimer = MoveTowards(m_LerpTimer, goal, Time::Delta() * m_LerpSpeed);
    UpdateFOV(Lerp(m_CurrentFOV, m_TargetLerpFOV, m_LerpTimer));
}

void CameraFOVControl::UpdateFOV(float fov) {
    for (Camera* camera : m_CamList) camera->fieldOfView = fov;
    UpdateHoldPositionLoc(fov);
}

void CameraFOVControl::UpdateHoldPositionLoc(float fov) {
    // A field of view of 40 gives a depth scale of 1, and 60 gives 1 - 20 * 0.02 = 0.6.
    m_PosLocScalerGrp->SetLocalScale({1, 1, 1 - (fov - kHoldLayoutFOV) * kDepthLostPerDegree});
}

void CameraFOVControl::StartLerpToFOV(float targetFOV) {
    m_TargetLerpFOV = targetFOV;
    m_IsLerping = true;
}
