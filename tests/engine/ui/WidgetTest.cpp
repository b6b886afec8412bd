/*
 * Works the widgets as a user would: tests feed mouse, key, text and finger input, step a frame so
 * that the interface takes it in, and then read rectangles, events and the input state. Each test
 * builds its widgets on the fixture's canvas, which has one unit to a pixel in a window of 1280 by
 * 720, with y growing upwards. Expected positions are worked out from that size, so a widget
 * placed without an anchor has its centre at 640, 360.
 */
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Kit.h"
#include "engine/ui/TouchControls.h"
#include "engine/ui/Ui.h"
#include "tests/support/SceneTest.h"

namespace {

class WidgetTest : public SceneTest {
protected:
    // The window size and the pointer capture are shared by all tests. The members below are built
    // before this body runs, so the destructor restores the size too, for the canvas of the next
    // test.
    WidgetTest() {
        Screen::SetSize({1280, 720});
        Window::SetPointerCaptured(false);
    }
    ~WidgetTest() override { Screen::SetSize({1280, 720}); }

    static Vec2 CenterOf(const Widget& widget) { return widget.ScreenRect().Center(); }

    // Feeds one frame of mouse input. Calling it again with the button still down makes a drag,
    // and with the button up a release at the given place.
    static void Mouse(bool isDown, Vec2 at) {
        InputFeed::MouseAt(at);
        InputFeed::Key(KeyCode::MouseLeft, isDown);
        Step();
    }

    static void Click(const Widget& widget) {
        // The step brings the layout up to date before the centre is read. Press and release then
        // use that one point, even if the press moves the widget.
        Step();
        const Vec2 at = CenterOf(widget);
        Mouse(true, at);
        Mouse(false, at);
    }

    // Press and release arrive within one frame, so whoever looks only at the state at the end of
    // a frame would miss them.
    static void Tap(KeyCode key) {
        InputFeed::Key(key, true);
        InputFeed::Key(key, false);
        Step();
    }

    static void Type(std::string_view text) {
        InputFeed::Text(text);
        Step();
    }

    // Gives the first item on show with exactly this text, or nothing if there is none.
    static std::optional<Ui::VisibleItem> Visible(std::string_view text) {
        for (const Ui::VisibleItem& item : Ui::VisibleItems()) {
            if (item.text == text) return item;
        }
        return {};
    }

    Button& CountingButton(Node& parent) {
        return kit::PrimaryButton(parent, {}).SetText("Buy").Size(200, 50).OnClick([this] { ++m_Clicks; });
    }

    // The canvas is created under the root, so the root has to be declared first.
    Node& m_Root = Node::Create("Root");
    Canvas& m_Canvas = kit::Screen(m_Root, "Canvas", kit::Layer::Screen);
    int m_Clicks = 0;
};

TEST_F(WidgetTest, AnchorsFollowTheWindowAndKeepAMoveOfTheNode) {
    Widget& corner = Widget::Create(m_Canvas, "Corner").Size(100, 50).At(Anchor::TopRight, {-10, -10});
    Widget& inner = Widget::Create(corner, "Inner").Fill(5);
    Step();
    // The corner widget spans 1170 to 1270 and 660 to 710, ten units in from the top right.
    // Filling it with a margin of 5 gives this rectangle.
    EXPECT_EQ(inner.ScreenRect(), (Rect{{1175, 665}, {1265, 705}}));

    // Moving the node directly must change the anchored offset, from -10 to -30, or the next
    // layout would put the widget back.
    corner.GetNode().SetLocalPosition(corner.GetNode().LocalPosition() - Vec3(20, 0, 0));
    EXPECT_EQ(inner.ScreenRect().min.x, 1155);
    Screen::SetSize({2400, 1080});
    Step();
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-30, -10));
    // The height grew from 720 to 1080, so a unit is now 1.5 pixels. The right edge is 2400 - 30 *
    // 1.5 = 2355, and the width of 100 becomes 150.
    EXPECT_EQ(corner.ScreenRect(), (Rect{{2205, 990}, {2355, 1065}}));

    corner.GetNode().SetParent(&Widget::Create(m_Canvas, "Other").Size(10, 10).At(Anchor::Left).GetNode());
    Step();
    EXPECT_NEAR(corner.ScreenRect().min.x, 2205, 0.01f);
}

TEST_F(WidgetTest, RowsShareRoomAndFollowTheirChildren) {
    Widget& row = Widget::Create(m_Canvas, "Row").AsRow(10, 5).Size(330, 50).At(Anchor::BottomLeft);
    Widget& fixed = Widget::Create(row, "Fixed").Width(60);
    Widget& one = Widget::Create(row, "One").Flex(1);
    // This one sits under a plain node without a widget, and still takes part in the row.
    Widget& two = Widget::Create(row.GetNode().AddChild("Copy"), "Two").Flex(2);
    Step();
    // Of 330, the padding takes 10, the fixed widget 60 and the two gaps 20. The remaining 240 are
    // shared one to two, as 80 and 160.
    EXPECT_EQ(one.ScreenRect(), (Rect{{75, 5}, {155, 45}}));
    EXPECT_EQ(two.ScreenRect(), (Rect{{165, 5}, {325, 45}}));

    one.SetActive(false);
    // An index beyond the last child puts the node at the end. With the hidden widget and its gap
    // gone, 320 - 60 - 10 = 250 is left for the one that stretches.
    fixed.GetNode().SetSiblingIndex(9);
    Step();
    EXPECT_EQ(two.ScreenRect(), (Rect{{5, 5}, {255, 45}}));
    EXPECT_EQ(fixed.ScreenRect().min.x, 265);

    row.RightToLeft();
    Step();
    EXPECT_EQ(fixed.ScreenRect().min.x, 5);
    EXPECT_EQ(two.ScreenRect(), (Rect{{75, 5}, {325, 45}}));
}

TEST_F(WidgetTest, PanelsGrowWithTheirTextAndGridsWrap) {
    Image& panel = kit::Panel(m_Canvas).Width(300);
    Label& text = kit::Value(panel, "Short", kit::kParagraph);
    Widget& grid = kit::Grid(panel, {80, 30}, 0, 10);
    for (int i = 0; i < 4; ++i) Widget::Create(grid, "Cell");
    Step();
    // Three cells of 80 with two gaps of 10 fill the 260 inside the panel, so the fourth starts a
    // second row: 30 + 10 + 30 = 70.
    EXPECT_EQ(grid.GetSize(), Vec2(260, 70));

    const float before = panel.GetSize().y;
    text.SetText("A text that is far too long for one line of this narrow panel");
    Step();
    EXPECT_GT(panel.GetSize().y, before + 20);
    // The grid's top stays below the text's bottom edge, so the longer text has pushed it down
    // instead of running over it.
    EXPECT_LT(grid.ScreenRect().max.y, text.ScreenRect().min.y);
}

TEST_F(WidgetTest, ButtonsClickOnReleaseButNotAfterADrag) {
    const Vec2 at = CenterOf(CountingButton(m_Canvas));
    Mouse(true, at);
    EXPECT_EQ(m_Clicks, 0);
    EXPECT_TRUE(Ui::IsPointerOverControl());
    // A release two pixels off is still a click.
    Mouse(false, at + 2.0f);
    EXPECT_EQ(m_Clicks, 1);

    Mouse(true, at);
    Mouse(true, at + Vec2(60, 0));
    // Coming back to the button does not help: the press became a drag when it moved 60 pixels
    // away.
    Mouse(false, at);
    EXPECT_EQ(m_Clicks, 1);

    Tap(KeyCode::MouseLeft);
    EXPECT_EQ(m_Clicks, 2);
    Window::SetPointerCaptured(true);
    // While the pointer is captured, the same tap at the same place reaches no control.
    Tap(KeyCode::MouseLeft);
    Window::SetPointerCaptured(false);
    EXPECT_EQ(m_Clicks, 2);
}

TEST_F(WidgetTest, TheQueryAgreesWithWhatAClickReaches) {
    Widget& holder = Widget::Create(m_Canvas, "Holder").Size(400, 400).Clip();
    WidgetGroup& group = holder.GetNode().Add<WidgetGroup>();
    Button& button = CountingButton(holder);
    Canvas& above = kit::Screen(m_Root, "Above", kit::Layer::Dialog).Hidden();
    kit::Dim(above);

    // Each entry sets an obstacle or lifts it again. The loop does both in turn, so every obstacle
    // is tried alone and the button is shown to work again afterwards.
    const std::function<void(bool)> obstacles[] = {
        [&](bool is) { button.SetInteractable(!is); }, [&](bool is) { group.interactable = !is; },
        [&](bool is) { group.blocksPointer = !is; },   [&](bool is) { above.SetActive(is); },
        [&](bool is) { button.At(is ? 400 : 0, 0); },
    };
    for (const auto& obstruct : obstacles) {
        for (const bool isObstructed : {true, false}) {
            obstruct(isObstructed);
            m_Clicks = 0;
            Click(button);
            EXPECT_EQ(m_Clicks, !isObstructed) << &obstruct - obstacles;
            EXPECT_EQ(Visible("Buy") && Visible("Buy")->isClickable, !isObstructed) << &obstruct - obstacles;
        }
    }
    // A group that is fully transparent takes its button off the list altogether, not just out of
    // reach.
    group.opacity = 0;
    EXPECT_FALSE(Visible("Buy"));
}

TEST_F(WidgetTest, AWorldButtonIsClickedThroughTheCameraFromItsFrontOnly) {
    m_Root.AddChild("Camera").Add<Camera>();
    Canvas& sign = kit::WorldCanvas(m_Root, "Sign", {300, 100});
    sign.GetNode().SetPose({0.3f, 0.1f, 1}, Yaw(30));
    Button& button = CountingButton(sign);
    Click(button);
    EXPECT_EQ(m_Clicks, 1);
    EXPECT_TRUE(Visible("Buy"));

    // Turned this far, the sign shows the camera its back, where the button is neither listed nor
    // clickable.
    sign.GetNode().SetRotation(Yaw(200));
    Click(button);
    EXPECT_EQ(m_Clicks, 1);
    EXPECT_FALSE(Visible("Buy"));
}

TEST_F(WidgetTest, SlidersNotifyOnRealChangesOnly) {
    Slider& slider = kit::SliderBar(m_Canvas, 0, 100, true);
    std::vector<float> heard;
    slider.onChanged.Add([&](float value) { heard.push_back(value); });
    slider.SetValue(10.2f);
    slider.SetValue(9.8f);
    slider.SetValueWithoutNotify(70);
    Mouse(true, CenterOf(slider));
    Mouse(true, {1200, 50});
    Mouse(false, {1250, 50});
    // Values are rounded, so 10.2 is heard as 10 and 9.8 changes nothing. The silent 70 is not
    // heard, the press at the middle gives 50, and the drag beyond the end stops at 100, where the
    // release adds nothing.
    EXPECT_EQ(heard, (std::vector<float>{10, 50, 100}));
}

TEST_F(WidgetTest, ADropdownOpensInsideTheWindowAndGoesWithItsScreen) {
    Dropdown& choice = kit::Choice(m_Canvas, {"Low", "Medium", "High"}).At(Anchor::Bottom);
    int heard = -1;
    choice.onChanged.Add([&](int index) { heard = index; });
    Click(choice);
    // The field sits at the bottom edge, so its options must open where there is room, or the
    // click on one of them would miss the window.
    ASSERT_TRUE(Visible("High"));
    Click(*Visible("High")->widget);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(choice.Caption(), "High");
    EXPECT_FALSE(Visible("Low"));

    Click(choice);
    m_Canvas.SetActive(false);
    Step();
    EXPECT_FALSE(Visible("Low"));
}

TEST_F(WidgetTest, FieldsEditByCharacterAndShowTagsLiterally) {
    TextField& field = kit::Field(m_Canvas).Width(300).Limit(6);
    std::vector<std::string> ended;
    field.onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    field.SetText("Old");
    Click(field);
    // Typing replaces the old text, and the limit of 6 counts characters, not bytes: "<b>é中x" is
    // kept. Left steps over the x, so Backspace removes the 中.
    Type("<b>é中xyz");
    Tap(KeyCode::Left);
    Tap(KeyCode::Backspace);
    EXPECT_EQ(field.GetLabel().PlainText(), "<b>éx");
    // Escape gives up the edit, so the first text that the listener hears is "Old". The field
    // still counts as being typed in once this frame has run.
    Tap(KeyCode::Escape);
    EXPECT_TRUE(Ui::IsTyping());

    Click(field.Accept(TextField::Content::Decimal));
    // The minus and the letter are dropped, while a comma and repeated points are allowed. That
    // leaves "1,2.3.4", which the limit of 6 cuts to "1,2.3.".
    Type("-1a,2.3.4");
    Mouse(true, {5, 5});
    EXPECT_EQ(ended, (std::vector<std::string>{"Old", "1,2.3."}));
}

TEST_F(WidgetTest, AFieldTakesQuickTypingInItsOrder) {
    TextField& field = kit::Field(m_Canvas).Width(300).Accept(TextField::Content::Decimal);
    Click(field);
    Type("8.6");
    // Each row is one frame's keystrokes, with "<" for Backspace, and starts from the text that
    // the row before left. Taking the text first and the keys after would turn "8.6" into "8.60"
    // instead of "8.06".
    const std::pair<std::vector<std::string>, const char*> kFrames[] = {
        {{"<", "06"}, "8.06"},
        {{"<", "<", "5"}, "8.5"},
    };
    for (const auto& [keystrokes, text] : kFrames) {
        for (const std::string& keystroke : keystrokes) {
            if (keystroke != "<") {
                InputFeed::Text(keystroke);
                continue;
            }
            InputFeed::Key(KeyCode::Backspace, true);
            InputFeed::Key(KeyCode::Backspace, false);
        }
        Step();
        EXPECT_EQ(field.Text(), text);
    }
}

TEST_F(WidgetTest, AListScrollsWithoutClickingItsRowsAndPaintsOnlyWhatShows) {
    ScrollList& list = kit::List(m_Canvas, 0).Size(300, 200);
    std::vector<Button*> rows;
    for (int i = 0; i < 100; ++i) rows.push_back(&CountingButton(list.Content()));
    Step(2);
    Mouse(true, {640, 300});
    Mouse(true, {640, 400});
    // Dragging upwards by 100 pixels scrolls down by 100, and the release over a row must not
    // click it.
    EXPECT_NEAR(list.Offset(), 100, 0.01f);
    Mouse(false, {640, 400});
    EXPECT_EQ(m_Clicks, 0);

    InputFeed::Wheel(-1000);
    StepSeconds(2);
    // A hundred rows of 50 make 5000, of which 200 show, so the wheel is stopped at 4800.
    EXPECT_EQ(list.Offset(), 4800);
    list.Reveal(*rows[10], true);
    // The list shows 260 to 460, and the row is brought flush with its upper edge. The painting
    // below must keep to the same range, give or take a tenth.
    EXPECT_NEAR(rows[10]->ScreenRect().max.y, 460, 0.01f);

    DrawList painting;
    Ui::PaintScreen(painting);
    EXPECT_GE(painting.Min().y, 259.9f);
    EXPECT_LE(painting.Max().y, 460.1f);
}

TEST_F(WidgetTest, AHeldDragPullsAListPastItsEndsAndLettingGoBringsItBack) {
    ScrollList& list = kit::List(m_Canvas, 0).Size(300, 200);
    list.overscroll = 100;
    for (int i = 0; i < 10; ++i) CountingButton(list.Content());
    Step(2);
    const float end = list.MaxOffset();
    ASSERT_GT(end, 0);
    const struct {
        // Ten rows of 50 in a view of 200 make the end 300. Pulls of 300 past either end are held
        // at 100 beyond it, while the one from the middle moves by its full 50.
        float start, pull, held;
    } kCases[] = {{0, -300, -100}, {end, 300, end + 100}, {end / 2, 50, end / 2 + 50}};
    for (const auto& [start, pull, held] : kCases) {
        list.SetOffset(start);
        Mouse(true, {640, 360});
        Mouse(true, {640, 360 + pull});
        StepSeconds(1);
        EXPECT_NEAR(list.Offset(), held, 0.01f) << "held from " << start;
        Mouse(false, {640, 360 + pull});
        StepSeconds(1);
        // Back within the range after letting go; the pull from the middle never left it and stays
        // where it was.
        EXPECT_NEAR(list.Offset(), Clamp(held, 0, end), 0.01f) << "let go from " << start;
    }
    EXPECT_EQ(m_Clicks, 0);
}

TEST_F(WidgetTest, FingersWorkTheStickTheLookAndAKeyAtOnce) {
    kit::LookArea(m_Canvas);
    TouchStick& stick = kit::Stick(m_Canvas);
    Widget& key = kit::TouchKey(m_Canvas, "hand", KeyCode::E).GetWidget();
    Step();
    InputFeed::FingerDown(1, CenterOf(stick));
    InputFeed::FingerDown(2, {1000, 400});
    InputFeed::FingerDown(3, CenterOf(key));
    Step();
    EXPECT_TRUE(Input::KeyDown(KeyCode::E));
    // Fingers do not pass for the left mouse button.
    EXPECT_FALSE(Input::KeyHeld(KeyCode::MouseLeft));

    // Hiding the key while a finger is on it does not release it: it stays held until that finger
    // lifts.
    key.SetActive(false);
    InputFeed::FingerMove(1, CenterOf(stick) + Vec2(0, 300));
    InputFeed::FingerMove(2, {1020, 400});
    Step();
    // The stick's axis stops at 1 however far the finger goes. The other finger's 20 pixels give
    // the look 1, or 0.05 for each pixel.
    EXPECT_FLOAT_EQ(Input::RawAxis("Vertical"), 1);
    EXPECT_FLOAT_EQ(Input::RawAxis("Mouse X"), 1);
    EXPECT_TRUE(Input::KeyHeld(KeyCode::E));

    for (int finger : {1, 2, 3}) InputFeed::FingerUp(finger, {1020, 400});
    Step();
    EXPECT_TRUE(Input::KeyUp(KeyCode::E));
    EXPECT_EQ(Input::RawAxis("Vertical"), 0);
}

// The look area turns the view from the first motion, so a finger that has moved it visibly made no tap; a button keeps
// the usual leeway for a finger that wavers. The reach grows with the canvas.
TEST_F(WidgetTest, AFingerThatMovedTheLookIsNoTapThoughItMayWaverOnAButton) {
    struct Case {
        Vec2i screen;
        bool isLook;
        float pixels;
        bool clicks;
    };
    // At twice the height a unit is two pixels, so 6 pixels are 3 units and still a tap, while 10
    // pixels are 5 units and no longer one.
    for (const Case& c :
         {Case{{1280, 720}, true, 3, true}, Case{{1280, 720}, true, 6, false}, Case{{2560, 1440}, true, 6, true},
          Case{{2560, 1440}, true, 10, false}, Case{{1280, 720}, false, 6, true}}) {
        Screen::SetSize(c.screen);
        m_Clicks = 0;
        Widget& target = c.isLook ? static_cast<Widget&>(kit::LookArea(m_Canvas)) : CountingButton(m_Canvas);
        if (c.isLook) target.Events().click.Add([this](const PointerEvent&) { ++m_Clicks; });
        Step();
        const Vec2 at = CenterOf(target);
        InputFeed::FingerDown(1, at);
        Step();
        InputFeed::FingerMove(1, at + Vec2(c.pixels, 0));
        Step();
        InputFeed::FingerUp(1, at + Vec2(c.pixels, 0));
        Step();
        EXPECT_EQ(m_Clicks, c.clicks ? 1 : 0) << c.screen.y << " high, " << c.pixels << " pixels";
        // Otherwise the next case's target would share the centre with this one.
        target.GetNode().Destroy();
        Step();
    }
}

TEST_F(WidgetTest, AButtonOverTheLookPressesOnATapOrARestAndLooksWhenDraggedFrom) {
    struct Case {
        const char* what;
        float pixels, seconds;
        int presses;
        bool isHeldBeforeLift, looks;
    };
    // A tap presses only on the lift, as until then it could still become a drag. A rest presses
    // while the finger is down, and from then on the finger belongs to the key, so dragging it no
    // longer looks.
    const Case cases[] = {
        {"a tap", 0, 0.05f, 1, false, false},
        {"a waver", 3, 0.05f, 1, false, false},
        {"a rest", 0, 0.5f, 1, true, false},
        {"a drag", 40, 0.05f, 0, false, true},
        {"a drag after a rest", 40, 0.5f, 1, true, false},
    };
    TouchLookArea& look = kit::LookArea(m_Canvas);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TouchButton& button = kit::TouchKey(m_Canvas, "hand", KeyCode::E);
        button.LookThrough(look);
        Step();
        int presses = 0;
        float looked = 0;
        // A key goes down for one frame only, and the look's axis holds one frame's motion, so
        // both are gathered after each step.
        const auto watch = [&] {
            presses += Input::KeyDown(KeyCode::E);
            looked += Input::RawAxis("Mouse X");
        };
        const Vec2 at = CenterOf(button.GetWidget());
        InputFeed::FingerDown(1, at);
        Step();
        for (float time = 0; time < c.seconds; time += kFrame) Step(), watch();
        InputFeed::FingerMove(1, at + Vec2(c.pixels, 0));
        Step();
        watch();
        EXPECT_EQ(Input::KeyHeld(KeyCode::E), c.isHeldBeforeLift);
        InputFeed::FingerUp(1, at + Vec2(c.pixels, 0));
        Step();
        watch();
        // A tap's press may still be held in the frame of the lift, so one more frame passes
        // before the key must be up.
        Step();
        EXPECT_FALSE(Input::KeyHeld(KeyCode::E));
        EXPECT_EQ(presses, c.presses);
        EXPECT_EQ(looked > 0, c.looks);
        button.GetNode().Destroy();
        Step();
    }
}

TEST_F(WidgetTest, ASwipeAcrossTheLookAreaLooksAsFarOnEveryScreen) {
    TouchLookArea& look = kit::LookArea(m_Canvas);
    look.pixelsAcross = 1000;
    for (const Vec2i& screen : {Vec2i(1280, 720), Vec2i(1024, 768), Vec2i(2400, 1080)}) {
        Screen::SetSize(screen);
        Step();
        float looked = 0;
        InputFeed::FingerDown(1, {0.1f * screen.x, 300});
        Step();
        for (int step = 1; step <= 8; ++step) {
            InputFeed::FingerMove(1, {(0.1f + 0.1f * step) * screen.x, 300});
            Step();
            looked += Input::RawAxis("Mouse X");
        }
        InputFeed::FingerUp(1, {0.9f * screen.x, 300});
        Step();
        // The finger crosses 0.8 of the width on each screen. That counts as 800 of the 1000
        // pixels set above, and at 0.05 each makes 40.
        EXPECT_NEAR(looked, 0.8f * 1000 * 0.05f, 0.01f) << screen.x << "x" << screen.y;
    }
}

TEST_F(WidgetTest, ADestroyedTouchButtonLetsGoOfItsKey) {
    Widget& key = kit::TouchKey(m_Canvas, "hand", KeyCode::E).GetWidget();
    InputFeed::FingerDown(1, CenterOf(key));
    Step();
    ASSERT_TRUE(Input::KeyHeld(KeyCode::E));
    // The button goes while the finger is still down, so no lift will ever reach it to release the
    // key.
    key.GetNode().Destroy();
    Step(2);
    EXPECT_FALSE(Input::KeyHeld(KeyCode::E));
    InputFeed::FingerUp(1, {});
    Step();
}

}  // namespace
