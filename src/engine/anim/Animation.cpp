/*
 * Keeps a list of awake components and advances them after the tweens. Wake adds a component, and
 * Step drops those that fell asleep or were switched off, so they must wake again to be advanced.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/Tween.h"
#include "engine/scene/World.h"

#include <vector>

namespace {

std::vector<Ref<Animated>> awake;

}  // namespace

void Animated::Wake() {
    m_IsAwake = true;
    // The flag outlasts Sleep until the next sweep, so waking again before then adds no second
    // entry.
    if (!std::exchange(m_IsListed, true)) awake.push_back(this);
}

void Animation::Step(float gameSeconds, float realSeconds) {
    Tween::AdvanceAll(gameSeconds, realSeconds);

    const auto isRunning = [](const Animated* animated) {
        return animated && animated->m_IsAwake && animated->IsActiveAndEnabled();
    };
    // Advance may wake others and grow the list, hence indices and a count fixed beforehand;
    // newcomers start next step.
    for (size_t i = 0, count = awake.size(); i < count; ++i) {
        Animated* animated = awake[i];
        if (!isRunning(animated)) continue;
        World::Guarded(*animated, [&] { animated->Advance(animated->m_IsUnscaled ? realSeconds : gameSeconds); });
    }
    std::erase_if(awake, [&](Animated* animated) {
        if (animated) animated->m_IsListed = isRunning(animated);
        return !isRunning(animated);
    });
}
