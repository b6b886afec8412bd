#pragma once

#include "game/frame/CSingleton.h"

class ParticleEmitter;

/// Plays particle effects over the screens, one kind at a time.
class UIParticleManager : public CSingleton<UIParticleManager> {
public:
    static void SpawnParticle(int particleType);
    /// The effect travels by `movePos` in `time` seconds, and is put back when it ends.
    static void SpawnParticleMove(int particleType, Vec3 movePos, float time);

    /// Draws the particles; on only while one plays.
    Ref<Node> m_Camera;
    std::vector<Ref<ParticleEmitter>> m_ParticleList;
    /// How many seconds each kind lasts.
    std::vector<float> m_DeactivateTimeList;

private:
    void WhenCreated() override;
    void Update() override;
    void PutBackMovedParticle();

    bool m_HasActiveParticle = false;
    float m_Timer = 0;
    float m_DeactivateTime = 3;
    float m_LerpTimer = 0;
    float m_LerpSpeed = 1;
    Vec3 m_StartPos{0};
    Vec3 m_TargetPos{0};
    /// Set while a particle is moving.
    Ref<Node> m_CurrentParticleTransform;
};
