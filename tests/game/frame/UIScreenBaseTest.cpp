/*
 * Tests how screens open, close and cover one another, with a screen that counts the calls it
 * receives. A screen with an open child does not update; when that child closes, the parent is
 * told and goes on. Three screens are enough to build a chain of parent, child and grandchild.
 */
#include "game/frame/UIScreenBase.h"

#include "game/frame/Events.h"
#include "game/player/TouchManager.h"
#include "tests/support/SceneTest.h"

namespace {

struct CountingScreen : UIScreenBase {
    static CountingScreen& Make() {
        const BuildScope scope;
        Node& node = Node::Create("Screen");
        CountingScreen& screen = node.Add<CountingScreen>();
        screen.m_ScreenGroup = node.AddChild("Group");
        return screen;
    }

    void RunUpdate() override { ++updates; }
    void Init() override {
        UIScreenBase::Init();
        ++inits;
    }
    void OnChildScreenClosed(UIScreenBase*) override { ++childrenClosed; }

    int updates = 0;
    int inits = 0;
    int childrenClosed = 0;
};

class UIScreenBaseTest : public SceneTest {
protected:
    // The screens declared below are members and so exist before this body runs. They must be
    // there first, since the two events that set them up go out only once.
    UIScreenBaseTest() {
        CEventManager::QueueEvent(CEventPlayer_GameDataFinishLoaded());
        CEventManager::QueueEvent(CEventPlayer_FinishHideLoadingScreen());
        Step();
    }

    CountingScreen& phone = CountingScreen::Make();
    CountingScreen& list = CountingScreen::Make();
    CountingScreen& confirm = CountingScreen::Make();
};

TEST_F(UIScreenBaseTest, StartsClosedAndInitialisedAndToggles) {
    EXPECT_EQ(phone.inits, 1);
    EXPECT_FALSE(phone.m_ScreenGroup->IsActive());
    phone.OpenScreen();
    // While button presses are barred, the close request is ignored and the screen stays open.
    TouchManager::m_AllowButtonPress = false;
    phone.CloseScreen();
    TouchManager::m_AllowButtonPress = true;
    EXPECT_TRUE(phone.m_ScreenGroup->IsActive());
    // Opening a screen that is already open closes it.
    phone.OpenScreen();
    EXPECT_FALSE(phone.m_ScreenGroup->IsActive());
}

TEST_F(UIScreenBaseTest, BackClosesTheDeepestChildAndItsParentResumes) {
    phone.OpenScreen();
    phone.OpenChildScreen(&list);
    list.OpenChildScreen(&confirm);
    Step();
    // The press arrives at the outermost screen and is passed down to the innermost, so only the
    // confirm screen closes.
    phone.OnPressBack();
    Step(2);
    EXPECT_FALSE(confirm.IsScreenOpen());
    EXPECT_EQ(list.childrenClosed, 1);
    // The confirm screen ran in the first frame, the list in the two after the press. The phone
    // stayed covered by the list throughout and never updated.
    EXPECT_EQ(std::tie(phone.updates, list.updates, confirm.updates), std::tuple(0, 2, 1));
}

TEST_F(UIScreenBaseTest, AReplacedChildDoesNotUncoverTheParent) {
    phone.OpenScreen();
    phone.OpenChildScreen(&list);
    phone.OpenChildScreen(&confirm);
    // The phone's child is now the confirm screen, so the closing of the list is no concern of the
    // phone's. Taking it as its own child's would set the phone running beneath the confirm
    // screen.
    list.CloseScreen();
    Step();
    EXPECT_EQ(phone.childrenClosed, 0);
    EXPECT_EQ(phone.updates, 0);
}

}  // namespace
