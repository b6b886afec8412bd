/*
 * Begins a linear blend into the first track, then requests the title scene.
 */
#include "game/frame/Splash.h"

#include "game/frame/CGameManager.h"
#include "game/frame/DoLoading.h"
#include "game/frame/SoundManager.h"

void Splash::WhenStarted() {
    SoundManager::BlendToMusic("BGM_DAY", 1, true);
    DoLoading::Instance->SplashLoad(kTitleScene);
}
