/*
 * Spawns a screen from its template under one shared parent and ties it to a target to follow. A
 * manager must exist before either spawner is called.
 */
#include "game/shop/WorldCanvasUIManager.h"

#include "game/frame/effects/FollowObject.h"
#include "game/shop/UI_CashCounterScreen.h"
#include "game/shop/UI_CreditCardScreen.h"

namespace {

template <class T>
T* SpawnFollowing(const Template<T>& build, Node* parent, Node* followTarget) {
    T& screen = Spawn(build, parent);
    // Takes on the target's pose at once, so the screen does not depend on the follower's first
    // update to be in place.
    screen.GetNode().MatchPose(*followTarget);
    screen.m_FollowObject->SetFollowTarget(followTarget);
    screen.m_FollowObject->SetEnabled(true);
    return &screen;
}

}  // namespace

UI_CashCounterScreen* WorldCanvasUIManager::SpawnCashCounterScreenUI(Node* followTarget) {
    return SpawnFollowing(Find()->m_UICashCounterScreenTemplate, Find()->m_UIParentGrp, followTarget);
}

UI_CreditCardScreen* WorldCanvasUIManager::SpawnCreditCardScreenUI(Node* followTarget) {
    return SpawnFollowing(Find()->m_UICreditCardScreenTemplate, Find()->m_UIParentGrp, followTarget);
}
