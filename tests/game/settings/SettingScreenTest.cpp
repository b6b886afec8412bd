/*
 * Builds the settings screen with a runner behind it and works its controls by name. The
 * constructor leaves the screen open, so each test starts on a shown screen with the shipped
 * profile, changes values through dropdowns and buttons, and checks events, option lists and which
 * controls can be used.
 */
#include "game/management/SettingScreen.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Kit.h"
#include "game/frame/CGameManager.h"
#include "game/frame/Events.h"
#include "game/player/InputManager.h"
#include "game/settings/GameSettings.h"
#include "game/settings/SettingsRunner.h"
#include "scenes/screens/Menus.h"
#include "tests/support/SceneTest.h"

namespace {

struct CurrencyListener : Component {
    void WhenEnabled() override { CEventManager::AddListener(this, &CurrencyListener::OnUpdated); }
    void OnUpdated(const CEventPlayer_OnMoneyCurrencyUpdated&) { ++count; }

    int count = 0;
};

class SettingScreenTest : public SceneTest {
protected:
    SettingScreenTest() {
        InputManager::Instance();
        {
            const BuildScope scope;
            SettingsRunner& runner = Node::Create("Runner").Add<SettingsRunner>();
            // The runner gets its profile, presets and apply callback before the screen is built
            // and the scope closes. The screen is opened only after that.
            runner.defaultSettings = GameSettings::ShippedProfile();
            runner.qualitySettings = GameSettings::QualityPresets();
            runner.onApplySettings.Add(GameSettings::ApplyCustomSettings);
            scenes::BuildSettings(root);
        }
        SettingScreen::OpenScreen(true);
    }
    // Quality belongs to the renderer and not to the scene, so changes made here would reach later
    // tests.
    ~SettingScreenTest() override { Renderer::Quality() = {}; }

    template <class T>
    T& Named(std::string_view name) {
        return *root.Find(name)->Get<T>();
    }

    Node& root = Node::Create("Scene");
};

TEST_F(SettingScreenTest, ANewCurrencyIsAnnouncedOnceHoweverTheScreenCloses) {
    const auto& listener = root.Add<CurrencyListener>();
    Named<Dropdown>("Currency").SetValue(int(EMoneyCurrencyType::Yen));
    // The call toggles the screen. It is open at the start, so three calls close, open and close
    // it; the second closing has no new currency to announce.
    for (int toggles = 0; toggles < 3; ++toggles) SettingScreen::OpenScreen(true);
    Step(2);
    EXPECT_FALSE(SettingScreen::IsShown());
    EXPECT_EQ(listener.count, 1);
}

TEST_F(SettingScreenTest, CustomIsListedOnceAndOnlyWhileItIsTrue) {
    SettingScreen::Find()->OnPressDisplaySetting();
    // Reads the options afresh on each call, because the entry comes and goes with the settings.
    const auto customCount = [&](const char* name) {
        return std::ranges::count(Named<Dropdown>(name).Options(), "Custom");
    };
    Named<Button>("Reset to defaults").Press();
    EXPECT_EQ(customCount("Quality preset"), 0);
    // Two settings now differ from the preset, yet the list must gain one Custom and not two.
    Named<Dropdown>("Textures").SetValue(1);
    Named<Dropdown>("Shadows").SetValue(0);
    EXPECT_EQ(customCount("Resolution"), 1);
    EXPECT_EQ(customCount("Quality preset"), 1);
    // Shadows at 0 leave nothing for a shadow distance to act on.
    EXPECT_FALSE(Named<Dropdown>("Shadow distance").IsInteractable());

    // Undo takes back both changes, so the preset fits again and there is nothing left to apply.
    Named<Button>("Undo").Press();
    EXPECT_EQ(customCount("Quality preset"), 0);
    EXPECT_FALSE(Named<Button>("Apply").IsInteractable());
}

}  // namespace
