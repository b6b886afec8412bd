/*
 * Builds the managers that last the whole run, and the splash scene, which is a single Splash
 * component. Start calls BuildPersistentManagers before it loads the first scene, so the managers
 * exist whichever scene that is. The sound and settings managers are wired here by hand, with
 * their sources, presets and callback.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "game/frame/CGameManager.h"
#include "game/frame/GameInstance.h"
#include "game/frame/SoundManager.h"
#include "game/frame/Splash.h"
#include "game/persistence/InventoryBase.h"
#include "game/player/InputManager.h"
#include "game/player/TouchManager.h"
#include "game/settings/GameSettings.h"
#include "game/settings/SettingsRunner.h"
#include "scenes/Scenes.h"
#include "scenes/ads/AdvertKit.h"
#include "scenes/screens/LoadingPages.h"
#include "scenes/templates/Cards.h"

namespace scenes {
namespace {

constexpr int kEffectSources = 16;

// Set to loop but left without a clip: the two music sources get theirs later, while AddLoop fills
// it in at once.
AudioSource& AddMusicSource(Node& node) {
    AudioSource& source = node.Add<AudioSource>();
    source.loop = true;
    return source;
}

// The clip is loaded up front and the source disabled, so the loop stays silent until something
// enables it.
AudioSource& AddLoop(Node& node, std::string_view clipName) {
    AudioSource& source = AddMusicSource(node);
    source.SetClip(Audio::LoadClip(clipName));
    source.SetEnabled(false);
    return source;
}

void BuildSoundManager(Node& root) {
    Node& node = root.AddChild("SoundManager");
    SoundManager& sound = node.Add<SoundManager>();
    sound.m_MusicSrc01 = AddMusicSource(node);
    sound.m_MusicSrc02 = AddMusicSource(node);
    // One source plays one clip at a time, so the list gives room for sixteen overlapping effects.
    for (int i = 0; i < kEffectSources; ++i) sound.m_AudioSrcList.push_back(node.Add<AudioSource>());
    sound.m_ExpIncrease = AddLoop(node, "SFX_ExpLoop");
    sound.m_CoinIncrease = AddLoop(node, "SFX_CoinLoop");
    sound.m_GemIncrease = AddLoop(node, "SFX_GemLoop");
    sound.m_TPIncrease = AddLoop(node, "SFX_PointLoop");
    sound.m_LevelUpExpLoop = AddLoop(node, "SFX_LevelUpLoop");
    sound.m_SprayLoop = AddLoop(node, "SFX_SprayLoop");
}

void BuildSettingsRunner(Node& root) {
    SettingsRunner& runner = root.AddChild("SettingsRunner").Add<SettingsRunner>();
    // A new player's defaults depend on whether rendering is done in software, so the renderer
    // must be known by now.
    runner.defaultSettings = GameSettings::NewPlayerProfile(Renderer::IsSoftware());
    runner.qualitySettings = GameSettings::QualityPresets();
    runner.onApplySettings.Add(GameSettings::ApplyCustomSettings);
}

}  // namespace

void BuildPersistentManagers(Node& root) {
    // This is a pointer to the shared texts, not a copy; Start has already run
    // InventoryBase::Stock.
    root.AddChild("CGameManager").Add<CGameManager>().m_TextSO = &InventoryBase::Texts();
    root.AddChild("GameInstance").Add<GameInstance>();
    BuildSoundManager(root);
    root.AddChild("InputManager").Add<InputManager>();
    root.AddChild("TouchManager").Add<TouchManager>();
    BuildSettingsRunner(root);
    BuildAdvertKit(root);
    BuildLoadingOverlay(root);
    BuildSceneLoader(root);
    BuildCardArt(root);
}

void BuildSplashScene(Node& root) { root.Add<Splash>(); }

}  // namespace scenes
