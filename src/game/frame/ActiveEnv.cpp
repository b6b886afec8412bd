/*
 * Reports the current day, counted from one, and activates Env if it is set.
 */
#include "game/frame/ActiveEnv.h"

#include "game/ads/AdsManager.h"
#include "game/persistence/CPlayerData.h"

void ActiveEnv::WhenCreated() {
    AdsManager::Analytics(fmt::format("In Gameplay : {}", CPlayerData::m_CurrentDay + 1));
    if (Env) Env->SetActive(true);
}
