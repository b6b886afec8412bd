#include "scenes/Scenes.h"

#include "art/monsters/MonsterArt.h"
#include "art/sound/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "game/frame/CGameManager.h"
#include "game/frame/LoadingScreen.h"
#include "game/management/PauseScreen.h"
#include "game/persistence/CSaveLoad.h"
#include "game/persistence/InventoryBase.h"
#include "game/settings/Languages.h"
#include "scenes/ads/AdvertKit.h"
#include "scenes/developer/DeveloperScenes.h"
#include "scenes/screens/PadMenus.h"

namespace scenes {
namespace {

// Every scene has a menu navigation of its own.
void Register(const std::string& name, Scenes::Builder build) {
    Scenes::Register(name, [build](Node& root) {
        BuildPadMenus(root);
        build(root);
    });
}

void RegisterScenes() {
    Register(kSplashScene, BuildSplashScene);
    Register(kTitleScene, BuildTitleScene);
    Register(kShopScene, BuildShopScene);
    Register("Customizer", BuildCustomizerScene);
    Register("Catalogue", BuildCatalogueScene);
    Register("Effects", BuildEffectsScene);
    Register(kAdsTestScene, BuildAdsTestScene);
}

// The developer scenes have no game data to wait for.
void UncoverDeveloperScene(const std::string& name) {
    if (name != kSplashScene && name != kTitleScene && name != kShopScene) LoadingScreen::FinishLoading();
}

}  // namespace

void Start(const std::string& firstScene) {
    Audio::SetClipProvider(art::MakeSound);
    CSaveLoad::RemoveLeftovers();
    Application::SetCloseGuard(PauseScreen::MayCloseWindow);
    InventoryBase::Stock();  // a broken content table stops the game here, not in the middle of play
    art::RegisterMonsterPictures();
    Languages::Restore();
    RegisterScenes();
    {
        // Ahead of the splash, so that the game can also begin in any other scene.
        const BuildScope scope;
        BuildPersistentManagers(Node::Create("Managers"));
    }
    Scenes::LoadNow(firstScene.empty() ? kSplashScene : firstScene);
    UncoverDeveloperScene(Scenes::Current());
}

}  // namespace scenes
