/*
 * Shows a particle effect by switching on the camera and timing it; `Update` moves the effect if
 * asked, and switches the camera off at the end. The timer and the moving node are shared, so a
 * new effect restarts the time for whatever is still playing.
 */
#include "game/management/UIParticleManager.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Time.h"

namespace {

constexpr float kInstantSpeed = 100;

}  // namespace

void UIParticleManager::WhenCreated() {
    if (m_Camera) m_Camera->SetActive(false);
}

void UIParticleManager::SpawnParticle(int particleType) {
    UIParticleManager& self = *Instance();
    ParticleEmitter& particle = *self.m_ParticleList.at(particleType);
    self.m_Camera->SetActive(true);
    self.m_HasActiveParticle = true;
    self.m_Timer = 0;
    self.m_DeactivateTime = self.m_DeactivateTimeList.at(particleType);
    particle.GetNode().SetActive(true);
    particle.Play();
}

void UIParticleManager::SpawnParticleMove(int particleType, Vec3 movePos, float time) {
    UIParticleManager& self = *Instance();
    // Comes before the start position is read: the same effect, caught halfway, would otherwise
    // take that place as its home.
    self.PutBackMovedParticle();
    SpawnParticle(particleType);
    self.m_CurrentParticleTransform = self.m_ParticleList[particleType]->GetNode();
    self.m_StartPos = self.m_CurrentParticleTransform->Position();
    self.m_TargetPos = self.m_StartPos + movePos;
    self.m_LerpTimer = 0;
    // Progress per second: a time of 0.5 gives 2, so the effect is halfway after 0.25 seconds.
    // Zero or less takes the instant speed, which needs 0.01 seconds.
    self.m_LerpSpeed = time > 0 ? 1 / time : kInstantSpeed;
}

void UIParticleManager::PutBackMovedParticle() {
    if (m_CurrentParticleTransform) m_CurrentParticleTransform->SetPosition(m_StartPos);
    m_CurrentParticleTransform = nullptr;
}

void UIParticleManager::Update() {
    if (!m_HasActiveParticle) return;
    if (m_CurrentParticleTransform) {
        m_LerpTimer += Time::Delta() * m_LerpSpeed;
        m_CurrentParticleTransform->SetPosition(Lerp(m_StartPos, m_TargetPos, m_LerpTimer));
    }
    m_Timer += Time::Delta();
    if (m_Timer < m_DeactivateTime) return;
    PutBackMovedParticle();
    m_HasActiveParticle = false;
    m_Camera->SetActive(false);
}
