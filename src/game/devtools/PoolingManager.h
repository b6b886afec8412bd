#pragma once

#include "game/frame/CSingleton.h"

enum class PoolObjectType { none, slashHitFX, explosionFX };

// The pool takes the first two.
struct PoolFXDataAsset {
    Template<Node> m_SlashHitFXTemplate, m_ExplosionFXTemplate, m_FlameHitFXTemplate, m_RocketHitFXTemplate,
        m_SonicBlasterFXTemplate, m_BasicHitFXTemplate, m_RobotDestroyedExplosionFXTemplate, m_ShockBurstFXTemplate,
        m_ShockHitFXTemplate, m_FreezeHitFXTemplate, m_FreezeExplosionFXTemplate, m_ChillMissleHitFXTemplate,
        m_EnergyExplodeFXTemplate;
};

// Ready-made copies of two effects. A copy is free while it is inactive; the pools never grow, and outlive the scene.
class PoolingManager : public CSingleton<PoolingManager> {
public:
    using Pool = std::vector<Ref<Node>>;

    static constexpr Vec3 m_DefaultPos{9999, 9999, 0};

    // Null when no copy is free.
    static Node* ActivateObject(PoolObjectType objectType, Vec3 position, Quat rotation, Node* followTarget = nullptr);
    static void DeactivateObject(Node& object);
    static const Pool& PoolOf(PoolObjectType objectType);
    static int FreeCount(PoolObjectType objectType);
    void ParentObjectToGroup(Node& object) { object.SetParent(m_PoolingObjectGroup); }

    PoolFXDataAsset m_PoolFXDataAsset;
    int m_SlashHitFXInitCount = 0;
    int m_ExplosionFXInitCount = 10;

private:
    void WhenStarted() override;
    Routine SpawnInitialPool();
    void Fill(Pool& pool, const Template<Node>& effect, int count);

    static inline Pool m_SlashHitFXList;
    static inline Pool m_ExplosionFXList;
    Ref<Node> m_PoolingObjectGroup;
};
