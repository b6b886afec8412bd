#include "engine/ui/Label.h"
#include "game/frame/CGameManager.h"
#include "game/tutorial/IntroHandler.h"
#include "scenes/Scenes.h"
#include "tests/support/SceneTest.h"

namespace {

constexpr char kWelcome[] = "Welcome to the shop!";
constexpr float kFrameSeconds = 1.0f / 60;

class IntroTest : public SceneTest {
protected:
    IntroTest() {
        CGameManager::m_InitLoaded = false;
        Preferences::Remove(IntroHandler::kPlayedKey);
        scenes::Start(kShopScene);
    }

    // What is typed so far; the rest is there, but unseen.
    static std::string Welcome() {
        Label& welcome = *FindComponent<IntroHandler>()->welcomeText;
        if (!welcome.GetNode().IsActive()) return "";
        const std::string& text = welcome.Text();
        return text.substr(0, text.find("<color"));
    }

    // The first frames of a loaded machine: each is long, and the player sees little or nothing of it.
    static void StepSlowly(int frames, float seconds) {
        for (int frame = 0; frame < frames; ++frame) Application::Step(seconds);
    }
};

TEST(TimeTest, ASceneIsShownOnceItsFramesReachTheScreenAtPace) {
    struct Case {
        std::vector<float> frames;
        bool isShown;
    };
    const Case cases[] = {
        {{kFrameSeconds, kFrameSeconds}, false},
        {{kFrameSeconds, kFrameSeconds, kFrameSeconds}, true},
        {{0.9f, 1.1f, 0.7f, 0.9f}, false},
        {{kFrameSeconds, kFrameSeconds, 0.9f, kFrameSeconds, kFrameSeconds}, false},
        {{0.9f, 0.8f, kFrameSeconds, 0.3f, kFrameSeconds}, true},
        {std::vector<float>(20, 0.5f), true},
    };
    for (const auto& [frames, isShown] : cases) {
        Time::BeginScene();
        for (const float seconds : frames) Time::BeginFrame(seconds);
        EXPECT_EQ(Time::IsSceneShown(), isShown) << frames.size() << " frames";
    }
}

// Frames that nobody saw take nothing from the flight or the welcome, which a newcomer then sees whole.
TEST_F(IntroTest, SlowFirstFramesLeaveTheWholeIntroToBeSeen) {
    StepSlowly(15, 0.9f);
    EXPECT_EQ(Welcome(), "") << "typed while nothing was seen";
    std::vector<std::string> typed;
    for (int frame = 0; frame < 12 * 60 && (typed.empty() || typed.back() != kWelcome); ++frame) {
        Step();
        const std::string welcome = Welcome();
        if (!welcome.empty() && (typed.empty() || typed.back() != welcome)) typed.push_back(welcome);
    }
    ASSERT_GE(typed.size(), 3u) << "typed letter by letter";
    EXPECT_LT(typed.front().size(), typed.back().size());
    EXPECT_EQ(typed.back(), kWelcome);
}

}  // namespace
