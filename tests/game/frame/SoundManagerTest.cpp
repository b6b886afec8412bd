/*
 * Drives the sound manager with made-up clips and checks which clips start, at what volume and on
 * which source. Effects share a small pool of sources, music fades between two more, and the coin
 * loop has one of its own. The audio engine lists the clips started, and taking that list empties
 * it, so each check covers only what began since the last one.
 */
#include "game/frame/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "game/frame/GameInstance.h"
#include "tests/support/SceneTest.h"

namespace {

using Names = std::vector<std::string>;

// Every clip but "missing" exists and lasts a second.
class SoundManagerTest : public SceneTest {
protected:
    SoundManagerTest() {
        Audio::SetClipProvider([](std::string_view name) -> std::optional<AudioClip> {
            if (name == "missing") return std::nullopt;
            return AudioClip{.name = std::string(name), .sampleCount = 44100};
        });
        // Drops whatever earlier cases have left in the list.
        Audio::TakeStartedClips();
        // Effects are ignored until the loading screen has gone, so most cases need this set.
        GameInstance::m_HasFinishHideLoadingScreen = true;
        // Two sources are enough to fill the pool with two effects and see a third one dropped.
        sound.m_AudioSrcList = {node.Add<AudioSource>(), node.Add<AudioSource>()};
        for (Ref<AudioSource>* source : {&sound.m_MusicSrc01, &sound.m_MusicSrc02, &sound.m_CoinIncrease}) {
            *source = node.Add<AudioSource>();
            (*source)->loop = true;
        }
        sound.m_CoinIncrease->SetClip(Audio::LoadClip("coins"));
        sound.m_CoinIncrease->SetEnabled(false);
    }

    // Volume, mute and the clip provider are shared by the whole program and would otherwise leak
    // into the next test.
    ~SoundManagerTest() override {
        SoundManager::SFXVolume = 1;
        SoundManager::UnMuteAllSound();
        Audio::SetClipProvider({});
    }

    Node& node = Node::Create("Sound");
    SoundManager& sound = node.Add<SoundManager>();
};

TEST_F(SoundManagerTest, EffectsWaitForTheLoadingScreenAndForAFreeSource) {
    GameInstance::m_HasFinishHideLoadingScreen = false;
    SoundManager::PlayAudio("early");
    GameInstance::m_HasFinishHideLoadingScreen = true;
    // At half pitch the one-second clip lasts two seconds. After 1.2 seconds only the source of
    // "quick" is free again, so "later" gets it and the request after that finds none. The time
    // scale of 0 shows that sounds run on while the game is paused.
    SoundManager::PlayAudio("slow", 1, 0.5f);
    SoundManager::PlayAudio("quick");
    SoundManager::PlayAudio("dropped");
    Time::SetScale(0);
    StepSeconds(1.2f);
    SoundManager::PlayAudio("later");
    SoundManager::PlayAudio("dropped too");
    EXPECT_EQ(Audio::TakeStartedClips(), (Names{"slow", "quick", "later"}));
}

TEST_F(SoundManagerTest, AMissingClipOrAnEmptyPoolIsSilent) {
    // Two requests for the same missing clip may report only one error.
    ExpectErrors(1);
    SoundManager::PlayAudio("missing");
    SoundManager::PlayAudio("missing");
    // The pool has channels 0 and 1, so channel 2 does not exist.
    SoundManager::PlayAudioForceChannel("beep", 1, 1, 2);
    Step();
    sound.m_AudioSrcList.clear();
    SoundManager::PlayAudio("beep");
    Step(3);
    EXPECT_EQ(Audio::TakeStartedClips(), Names{});
}

TEST_F(SoundManagerTest, TheMuteSilencesWhatPlaysButNotMusicOrNewEffects) {
    SoundManager::SFXVolume = 0.5f;
    SoundManager::PlayAudio("beep", 0.8f);
    // The effect's own 0.8 times the overall 0.5.
    EXPECT_FLOAT_EQ(sound.m_AudioSrcList[0]->Volume(), 0.4f);
    // The mute acts on sources already playing. The effect started afterwards uses the second
    // source and sounds at 0.5, and the music keeps its 0.3.
    SoundManager::MuteAllSound();
    SoundManager::PlayAudio("beep");
    EXPECT_EQ(sound.m_AudioSrcList[0]->Volume(), 0);
    EXPECT_FLOAT_EQ(sound.m_AudioSrcList[1]->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(sound.m_MusicSrc01->Volume(), 0.3f);
}

TEST_F(SoundManagerTest, MusicCrossFades) {
    // The first blend goes to the second music source, which starts from silence; "night" then
    // goes to the first.
    SoundManager::BlendToMusic("day", 1, true);
    EXPECT_EQ(sound.m_MusicSrc02->Volume(), 0);
    StepSeconds(1);
    // This music is already playing, so the request is ignored and "day" is listed only once at
    // the end.
    SoundManager::BlendToMusic("day", 1, true);
    SoundManager::BlendToMusic("night", 1, true);
    StepSeconds(0.5f);
    // Half way through a one-second blend, both sources stand at half the full music volume of
    // 0.3.
    EXPECT_NEAR(sound.m_MusicSrc01->Volume(), 0.15f, 0.01f);
    EXPECT_NEAR(sound.m_MusicSrc02->Volume(), 0.15f, 0.01f);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(sound.m_MusicSrc01->Volume(), 0.3f);
    EXPECT_TRUE(sound.m_MusicSrc01->IsPlaying());
    EXPECT_FALSE(sound.m_MusicSrc02->IsPlaying());
    EXPECT_EQ(Audio::TakeStartedClips(), (Names{"day", "night"}));
}

TEST_F(SoundManagerTest, QueuedMusicTakesOverWhenTheIntroEnds) {
    SoundManager::SetAndPlayMusic("intro", 0);
    // The first name is the music to wait for. The intro lasts a second, so the theme has not
    // begun at 0.9 but has at 1.1.
    SoundManager::QueueMusic("intro", "theme", 1);
    StepSeconds(0.9f);
    EXPECT_EQ(Audio::TakeStartedClips(), Names{"intro"});
    StepSeconds(0.2f);
    EXPECT_EQ(Audio::TakeStartedClips(), Names{"theme"});
    EXPECT_FALSE(sound.m_MusicSrc01->IsPlaying());
}

TEST_F(SoundManagerTest, ALoopStartsOnceAndStopsAtZeroVolume) {
    SoundManager::SetEnableSound_CoinIncrease(true);
    StepSeconds(2);
    // Switching on a loop that already runs must not restart it, or "coins" would be listed twice.
    SoundManager::SetEnableSound_CoinIncrease(true);
    EXPECT_EQ(Audio::TakeStartedClips(), Names{"coins"});
    EXPECT_TRUE(sound.m_CoinIncrease->IsPlaying());
    // At zero volume a request to switch the loop on stops it instead.
    SoundManager::SFXVolume = 0;
    SoundManager::SetEnableSound_CoinIncrease(true);
    EXPECT_FALSE(sound.m_CoinIncrease->IsPlaying());
}

TEST_F(SoundManagerTest, ALoopEndsWithTheSceneThatStartedIt) {
    SoundManager::SetEnableSound_CoinIncrease(true);
    // Sends the notice of a loaded scene by hand, so the manager's node stays and only its
    // reaction is tested.
    Scenes::Loaded()("Next");
    EXPECT_FALSE(sound.m_CoinIncrease->IsPlaying());
}

}  // namespace
