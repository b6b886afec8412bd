/*
 * Feeds fingers, a mouse and a virtual stick to the touch components and checks what they move or
 * report. Each test adds the component it needs under one root that already has an InputManager,
 * wires its fields by hand and lets time pass until motion has settled. Expected values are end
 * positions, so they include any glide after the finger lifts.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Kit.h"
#include "game/frame/Events.h"
#include "game/management/SliderManager.h"
#include "game/management/SliderUI.h"
#include "game/player/CRaycastTouch.h"
#include "game/player/InputManager.h"
#include "game/player/JoystickImageFader.h"
#include "game/player/TouchManager.h"
#include "game/player/TouchScroll.h"
#include "tests/support/SceneTest.h"

namespace {

class TouchTest : public SceneTest {
protected:
    TouchTest() {
        m_Root.Add<InputManager>();
        Step();
    }

    // Every phase gets two frames, so that down, move and up are seen apart. The three seconds at
    // the end let gliding and easing come to rest.
    static void Drag(Vec2 from, Vec2 to) {
        InputFeed::FingerDown(1, from);
        Step(2);
        InputFeed::FingerMove(1, to);
        Step(2);
        InputFeed::FingerUp(1, to);
        StepSeconds(3);
    }

    Node& m_Root = Node::Create("Root");
};

struct ReleaseListener : Component {
    void OnReleased(const CEventPlayer_TouchReleased& event) { release = event.m_ReleaseVector; }
    Vec3 release{0};
};

TEST_F(TouchTest, TheCatcherTouchesAPropOnceAndReportsTheDrag) {
    m_Root.AddChild("Camera").Add<Camera>();
    Node& prop = m_Root.AddChild("Prop", {0, 0, 5});
    // The collider is on a child while the target is on its parent, so a hit has to find its way
    // up.
    prop.AddChild("Body").Add<BoxCollider>(Vec3(1));
    int touches = 0;
    prop.Add<TouchTarget>().RaycastHit.Add([&] { ++touches; });

    auto& catcher = m_Root.Add<CRaycastTouch>();
    Widget& area = kit::Group(kit::Screen(m_Root, "Screen", kit::Layer::Hud), "Area");
    area.Events().down.Add([&](const PointerEvent&) { catcher.TouchScreenButton(); });
    auto& listener = m_Root.Add<ReleaseListener>();
    CEventManager::AddListener(&listener, &ReleaseListener::OnReleased);
    Step();

    // The drag starts in the middle of a 1280 by 720 screen, straight over the prop. It is
    // reported as a share of the screen: -640 / 1280 is -0.5 and 180 / 720 is 0.25.
    Drag({640, 360}, {0, 540});
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(listener.release, Vec3(-0.5f, 0.25f, 0));
}

TEST_F(TouchTest, AStripFollowsOrOpposesTheFingerWithinItsBounds) {
    auto& strip = m_Root.AddChild("Strip").Add<TouchScrollHorizontal>();
    strip.m_ScrollIndicator = m_Root.AddChild("Marker");
    strip.m_ScrollIndicatorEnd = m_Root.AddChild("End", {10, 0, 0});
    // The finger moves by -100 and the strip by -40, the same way. After SetScrollingNormal a move
    // of +100 takes the strip from -40 to -120, against the finger.
    Drag({600, 100}, {500, 100});
    EXPECT_NEAR(strip.GetNode().LocalPosition().x, -40, 0.1f);
    strip.SetScrollingNormal();
    Drag({500, 100}, {600, 100});
    EXPECT_NEAR(strip.GetNode().LocalPosition().x, -120, 0.1f);
    // At that rate this drag would carry the strip far past -500, where it stops; the marker then
    // stands exactly at its end point.
    Drag({0, 100}, {1200, 100});
    EXPECT_NEAR(strip.GetNode().LocalPosition().x, -500, 0.1f);
    EXPECT_NEAR(strip.m_ScrollIndicator->Position().x, 10, 0.01f);
}

TEST_F(TouchTest, APagerTurnsAfterATenthOfASetAndStopsAtItsEnds) {
    Node& strip = m_Root.AddChild("Strip");
    strip.Add<LerpSlider>();
    {
        // The strip and the set size are assigned while the build scope is still open.
        const BuildScope scope;
        auto& pager = m_Root.Add<SliderManager>();
        pager.m_Slider = strip;
        pager.m_MaxItemInABox = 2;
    }
    StepSeconds(0.2f);
    // Each drag starts from the page the last one left. 40 is too short and springs back, 70 turns
    // to 800, and 300 more finds no further page; the way back does the same at 0.
    for (const auto& [moved, settled] : {std::pair{40.0f, 0.0f}, {70, 800}, {300, 800}, {-70, 0}, {-300, 0}}) {
        Drag({100, 350}, {100, 350 + moved});
        EXPECT_NEAR(strip.LocalPosition().y, settled, 0.1f) << moved;
    }
}

TEST_F(TouchTest, AKnobStaysOnItsTrack) {
    auto& slider = m_Root.Add<SliderUI>();
    slider.m_StartPoint = m_Root.AddChild("Start", {100, 0, 0});
    slider.m_EndPoint = m_Root.AddChild("End", {300, 0, 0});
    slider.m_SliderIcon = m_Root.AddChild("Knob");
    slider.m_PercentText = kit::Value(m_Root);
    // The track runs from 100 to 300. Halfway is 127.5 of 255, shown as 127 because the fraction
    // is dropped; positions beyond either end are held to it.
    for (const auto& [x, text] : {std::pair{20.0f, "0"}, {200, "127"}, {900, "255"}}) {
        InputFeed::MouseAt({x, 5});
        Step();
        slider.OnSliderDrag(0);
        EXPECT_EQ(slider.m_PercentText->Text(), text);
        EXPECT_EQ(slider.m_SliderIcon->Position().x, Clamp(x, 100, 300));
    }
}

TEST_F(TouchTest, TheStickLightsTheArrowOnItsSide) {
    auto& fader = m_Root.Add<JoystickImageFader>();
    // All four arrows need a group before the first frame, since the fader sets the opacity of
    // each.
    for (auto* arrow : {&fader.topImage, &fader.bottomImage, &fader.leftImage, &fader.rightImage}) {
        *arrow = m_Root.AddChild("Arrow").Add<WidgetGroup>();
    }
    Input::SetVirtualStick({0, 1});
    // Long enough for the fade to finish: half opacity is the brightest the arrow gets with the
    // stick fully up.
    StepSeconds(2);
    EXPECT_NEAR(fader.topImage->opacity, 0.5f, 0.01f);
    EXPECT_NEAR(fader.bottomImage->opacity, 0, 0.01f);
}

TEST_F(TouchTest, FingersAreFoundByTheirIds) {
    // -1 stands for no finger at all.
    EXPECT_EQ(TouchManager::GetTouchFingerID(), -1);
    InputFeed::FingerDown(7, {10, 20});
    InputFeed::FingerDown(3, {30, 40});
    Step();
    EXPECT_EQ(TouchManager::GetTouchFingerID(), 3);
    EXPECT_EQ(TouchManager::GetTouchPositionUsingID(7), Vec3(10, 20, 0));
    // An unknown id gives zero, which a caller cannot tell from a finger in the corner.
    EXPECT_EQ(TouchManager::GetTouchPositionUsingID(9), Vec3(0));
}

}  // namespace
