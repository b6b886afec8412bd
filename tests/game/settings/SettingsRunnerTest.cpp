/*
 * Feeds stored text to the settings runner, changes settings one by one or as a viewed batch, and
 * checks what reaches the renderer, the frame limit, the mixer and the preferences. StartWith
 * clears the world, writes the text and builds a new runner, so a second call within a test plays
 * the part of a restart. Renderer quality, master volume and screen size are global and outlive a
 * world, which is why the fixture's destructor puts them back.
 */
#include "game/settings/SettingsRunner.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "game/settings/GameSettings.h"
#include "tests/support/SceneTest.h"

namespace {

class SettingsRunnerTest : public SceneTest {
protected:
    ~SettingsRunnerTest() override {
        Renderer::Quality() = {};
        Audio::SetMasterVolume(1);
        Screen::SetSize({1280, 720});
    }

    // A fresh start of the game with that text stored.
    SettingsRunner& StartWith(const std::string& stored) {
        World::Clear();
        Preferences::SetString(SettingsRunner::DefaultSaveKey, stored);
        // The scope stays open until the function returns, so the runner already has its default
        // profile and its mixer when the scope closes.
        const BuildScope scope;
        SettingsRunner& runner = Node::Create("Settings").Add<SettingsRunner>();
        runner.defaultSettings = GameSettings::ShippedProfile();
        runner.audioMixerConfigs = {mixer};
        return runner;
    }

    static std::string Stored() { return Preferences::GetString(SettingsRunner::DefaultSaveKey); }

    std::shared_ptr<AudioMixer> mixer = std::make_shared<AudioMixer>();
};

TEST_F(SettingsRunnerTest, UnreadableTextLoadsAndStoresTheShippedProfile) {
    // Among the texts are JSON cut off after a key, an array where an object belongs and a field
    // of the wrong type. The store is read back as well, since the unusable text must have been
    // replaced there too.
    for (const char* text : {"", "{\"fpsIndex\":", "[1]", "{\"fullscreen\":\"yes\"}"}) {
        EXPECT_EQ(StartWith(text).GetAppliedSettings(), GameSettings::ShippedProfile()) << text;
        EXPECT_EQ(SettingsProfile::FromJson(Stored()), GameSettings::ShippedProfile());
    }
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(Renderer::Quality().shadows, ShadowMode::Hard);
    EXPECT_EQ(Renderer::Quality().shadowDistance, 10);
    EXPECT_EQ(Renderer::Quality().samples, 1);
}

TEST_F(SettingsRunnerTest, StoredValuesAreRepaired) {
    // The repair differs by field: a resolution of -3 ends one past the last supported entry, a
    // texture index of -2 becomes 0, 1e30 ends at 8 samples and a volume of 7 is cut to 1.
    SettingsRunner& runner = StartWith(R"({"fullscreen":false, "resolutionIndex":-3, "refreshRateIndex":-1,
        "textureResolutionIndex":-2, "antiAliasingIndex":1e30, "masterVolume":7, "customFloat":[1,1,1], "other":1})");
    EXPECT_EQ(runner.GetResolution(), int(runner.SupportedScreenResolution().size()));
    EXPECT_EQ(Renderer::Quality().mipLimit, 0);
    EXPECT_EQ(Renderer::Quality().samples, 8);
    EXPECT_EQ(runner.GetMasterVolume(), 1);
    EXPECT_EQ(runner.GetCustomFloat(0), 0);
    EXPECT_EQ(Application::TargetFrameRate(), SettingsRunner::kNoLimit);
}

TEST_F(SettingsRunnerTest, SingleSettingsApplyAndSurviveARestart) {
    SettingsRunner& runner = StartWith("");
    int applies = 0;
    runner.onApplySettings.Add([&] { ++applies; });
    runner.SetBrightness(0.75f);
    runner.SetAudioMixerVolume(0, 0);
    runner.SetCustomInteger(5, 3);
    runner.SetCustomInteger(-1, 3);
    runner.SetCustomFloat(10, 1);
    runner.SetAudioMixerVolume(1, 0);
    runner.enableFps = false;
    runner.SetFps(0);
    // Only the first three setters count. Custom slots -1 and 10 are out of range, the fixture
    // supplies no mixer 1, and SetFps is turned off by enableFps.
    EXPECT_EQ(applies, 3);
    EXPECT_EQ(Renderer::Quality().brightness, 1);
    // A volume of 0 has no finite value in decibels, so silence is expected at a floor of -80.
    EXPECT_NEAR(mixer->decibels, -80, 0.01f);

    // Copied because StartWith clears the world that the runner lives in; the runner reference
    // must not be used after that.
    const SettingsProfile before = runner.GetAppliedSettings();
    EXPECT_EQ(StartWith(Stored()).GetAppliedSettings(), before);
}

TEST_F(SettingsRunnerTest, SwitchingBackRestoresTheFrameLimitAndTheShadowDetail) {
    SettingsRunner& runner = StartWith("");
    runner.SetVsync(true);
    EXPECT_EQ(Application::TargetFrameRate(), SettingsRunner::kNoLimit);
    runner.SetVsync(false);
    EXPECT_EQ(Application::TargetFrameRate(), 60);

    runner.SetShadowMode(0);
    runner.SetShadowDistance(2);
    runner.SetShadowResolution(2);
    // In mode 0 the two choices are only remembered. The renderer keeps its 10 until mode 2 brings
    // both into force.
    EXPECT_EQ(Renderer::Quality().shadowDistance, 10);
    runner.SetShadowMode(2);
    EXPECT_EQ(Renderer::Quality().shadowDistance, 75);
    EXPECT_EQ(Renderer::Quality().shadowResolution, 2048);
}

TEST_F(SettingsRunnerTest, ViewedChangesWaitForApplyOrUndo) {
    SettingsRunner& runner = StartWith("");
    runner.GetNotAppliedSettings().antiAliasingIndex = 2;
    runner.RegisterSettingsChange();
    EXPECT_TRUE(runner.IsDirty());
    // The undo has to drop the anti-aliasing choice, or the apply below would carry it along and
    // the samples would not stay at 1.
    runner.UndoSettings();
    runner.GetNotAppliedSettings().textureResolutionIndex = 1;
    EXPECT_EQ(Renderer::Quality().mipLimit, 0);
    runner.ApplySettings();
    EXPECT_EQ(Renderer::Quality().mipLimit, 1);
    EXPECT_EQ(Renderer::Quality().samples, 1);
    EXPECT_FALSE(runner.IsDirty());
}

TEST_F(SettingsRunnerTest, AWindowResizedByHandIsAdopted) {
    SettingsRunner& runner = StartWith("");
    StepSeconds(0.5f);
    EXPECT_EQ(runner.GetDropdownResolutionOptions().at(runner.GetResolution()), "1280x720");
    Screen::SetSize({1111, 700});
    // No setter is called here: the runner has to notice the new size by itself within this time
    // and store it under kLastOption.
    StepSeconds(1.5f);
    EXPECT_EQ(SettingsProfile::FromJson(Stored())->resolutionIndex, SettingsProfile::kLastOption);
}

}  // namespace
