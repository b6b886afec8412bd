/*
 * Starts the scripted scene: it asks for 60 frames a second unless the settings have their own
 * rate enabled, then fires the init signal.
 */
#include "game/tutorial/cutscene/GameManager.h"

#include "engine/platform/Application.h"
#include "engine/scene/Time.h"
#include "game/settings/SettingsRunner.h"

namespace Cutscene {

void GameManager::TimeScale(float time) { Time::SetScale(time); }

void GameManager::WhenStarted() {
    constexpr int kFrameRate = 60;
    const bool hasChosenRate = SettingsRunner::Instance && SettingsRunner::Instance->enableFps;
    if (!hasChosenRate) Application::SetTargetFrameRate(kFrameRate);
    m_InitAllBehavior();
}

}  // namespace Cutscene
