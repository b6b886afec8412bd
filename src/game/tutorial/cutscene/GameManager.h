#pragma once

#include "engine/core/Signal.h"
#include "game/frame/CSingleton.h"

class Animator;

namespace Cutscene {

/// The hub of a scripted scene: its parts sign up here for the start and for ticks.
class GameManager : public CSingleton<GameManager> {
public:
    static void TimeScale(float time);
    static void LogAnalytic(const std::string& text) { Log::Info("{}", text); }

    Signal<> m_InitAllBehavior;
    Signal<> m_TickUpdate;
    Signal<> m_FixedTickUpdate;
    Ref<Animator> Player;

private:
    void WhenStarted() override;
    void Update() override { m_TickUpdate(); }
    void PhysicsStep() override { m_FixedTickUpdate(); }
};

}  // namespace Cutscene
