/*
 * Drives pad menus and the on-screen keyboard with fed input and checks where the selection lands.
 * The fixture builds the pad menus, OpenGrid or Open puts a screen up, and Push, Hold and Press
 * feed the pad while stepping frames, so Selected() is read after the input has been handled. Grid
 * buttons are named by their place, which makes an expected name an expected position. The
 * keyboard tests open a menu on a text field, press South to bring the keyboard up, then read its
 * display or the field.
 */
#include "engine/ui/Kit.h"
#include "game/frame/Events.h"
#include "game/player/ControllerButton.h"
#include "game/player/ControllerScreenUIExtManager.h"
#include "game/player/InputManager.h"
#include "game/player/TouchKeyboardManager.h"
#include "game/player/VirtualKeyboardScreenUI.h"
#include "scenes/screens/PadMenus.h"
#include "tests/support/SceneTest.h"

namespace {

constexpr Vec2 kToRight{1, 0}, kToLeft{-1, 0}, kUpwards{0, 1}, kDownwards{0, -1};

class PadMenuTest : public SceneTest {
protected:
    // The pad is reported as connected before the menus are built, and the build scope lasts until
    // the constructor ends. `root` is declared further down but is already set here, because
    // member initialisers run before the constructor body.
    PadMenuTest() {
        InputManager::Instance();
        InputFeed::PadCount(1);
        const BuildScope scope;
        scenes::BuildPadMenus(root);
    }

    /// Buttons named "x,y", in lines of these lengths.
    ControllerScreenUIExtension& OpenGrid(std::vector<int> lengths, bool isFixed = false) {
        // Each call adds another screen under the root and leaves earlier ones there, so names
        // repeat between grids. Look buttons up through the page of the grid in question, not
        // through the root.
        Widget& page = kit::Column(kit::Screen(root, "Screen", kit::Layer::Screen));
        std::vector<std::vector<Control*>> rows;
        for (const int length : lengths) {
            Widget& row = kit::Row(page);
            std::vector<Control*>& line = rows.emplace_back();
            for (int x = 0; x < length; ++x) {
                // The line is already in `rows`, so its index y is the size less one: the second
                // button of the first line is "1,0".
                line.push_back(&Widget::Create<Button>(row, fmt::format("{},{}", x, rows.size() - 1)).Size(30, 30));
            }
        }
        ControllerScreenUIExtension& menu = scenes::Navigate(page, nullptr);
        // Without fixed rows the menu has only the page to go by. Both ways must give the same
        // moves.
        if (isFixed) scenes::SetMenuRows(menu, rows);
        return Open(menu);
    }
    static ControllerScreenUIExtension& Open(ControllerScreenUIExtension& menu) {
        ControllerScreenUIExtManager::OnOpenScreen(&menu);
        Step(4);
        return menu;
    }
    // Sets both axes, so a new direction fully replaces the old one. The stick stays where it is
    // put after the call; a test that wants it released has to hold {0, 0}.
    static void Hold(Vec2 stick, float seconds = kFrame) {
        InputFeed::Pad(InputFeed::PadAxis::LeftX, stick.x);
        InputFeed::Pad(InputFeed::PadAxis::LeftY, stick.y);
        StepSeconds(seconds);
    }
    // One frame out and one frame centred make a single step. Without the return to centre, a
    // second push the same way would be a held stick and not a new step.
    static std::string Push(Vec2 stick) {
        Hold(stick);
        Hold({0, 0});
        return Selected();
    }
    static void Press(PadButton button) {
        for (const bool isDown : {true, false}) {
            InputFeed::Pad(button, isDown);
            Step(2);
        }
    }
    // Presses the button itself and not through the pad, so the selection stays where it was.
    void PressKey(const std::string& name) { root.Find(name)->Get<Button>()->Press(); }
    static VirtualKeyboardScreenUI& Keyboard() {
        return *ControllerScreenUIExtManager::Instance()->m_VirtualKeyboardScreenUI;
    }
    // An empty name means that the current menu has nothing selected.
    static std::string Selected() {
        const ControllerButton* button = ControllerScreenUIExtManager::Current()->Selected();
        return button ? button->GetNode().Name() : "";
    }

    Node& root = Node::Create("Scene");
};

TEST_F(PadMenuTest, MovesWrapAndPassOverWhatIsHidden) {
    for (const bool isFixed : {true, false}) {
        Node& page = OpenGrid({3, 1, 2}, isFixed).GetNode();
        // Left from the first button wraps to the last one of the last line, and up from x = 1
        // lands on x = 0 because the middle line has one button. Left again goes to the end of the
        // line above.
        EXPECT_EQ(Push(kToLeft), "1,2");
        EXPECT_EQ(Push(kUpwards), "0,1");
        EXPECT_EQ(Push(kToLeft), "2,0");
        page.Find("0,1")->SetActive(false);
        // With its only button hidden the middle line is passed over, and x = 2 is cut to 1, the
        // last place in the line of two.
        EXPECT_EQ(Push(kDownwards), "1,2");
        EXPECT_EQ(Push(kToRight), "0,0");
    }
}

TEST_F(PadMenuTest, ALineRemembersItsPlace) {
    OpenGrid({4, 1}, true).m_CtrlBtnXChangeMethodList = {ECtrlBtnXChangeMethod::RememberIndexX};
    Push(kToRight);
    Push(kToRight);
    // The second line has only x = 0, so the way back up to "2,0" must come from the place
    // remembered for the first line.
    Push(kDownwards);
    EXPECT_EQ(Push(kUpwards), "2,0");
}

TEST_F(PadMenuTest, AHeldStickRepeatsInRealTime) {
    OpenGrid({20});
    // At this scale 0.95 real seconds are under 0.01 game seconds, so repeats counted in game time
    // would not come. The first half second gives one step, and the next 0.45 seconds give five
    // repeats.
    Time::SetScale(0.01f);
    Hold(kToRight, 0.5f);
    EXPECT_EQ(Selected(), "1,0");
    Hold(kToRight, 0.45f);
    EXPECT_EQ(Selected(), "6,0");
}

TEST_F(PadMenuTest, NothingStaysHeldAfterASwingOrAChangeOfScreen) {
    OpenGrid({20});
    // Left wraps to the last of the twenty and right comes back to "0,0". A full second at rest
    // would show any repeat left over from either direction.
    Hold(kToLeft);
    Hold(kToRight);
    Hold({0, 0}, 1);
    EXPECT_EQ(Selected(), "0,0");

    // The stick is still held when the second screen opens and is released only there. The lower
    // menu must not go on repeating once it is current again.
    Hold(kToRight);
    ControllerScreenUIExtension& above = OpenGrid({2});
    Hold({0, 0});
    ControllerScreenUIExtManager::OnCloseScreen(&above);
    StepSeconds(1);
    EXPECT_EQ(Selected(), "1,0");
}

TEST_F(PadMenuTest, TheSelectionStaysInsideTheGrid) {
    OpenGrid({}, true);
    // With no buttons there is no index to move to and nothing for South to press; the selection
    // stays empty.
    for (const Vec2& way : {kToLeft, kToRight, kUpwards, kDownwards}) EXPECT_EQ(Push(way), "");
    Press(PadButton::South);

    ControllerScreenUIExtension& menu = OpenGrid({2}, true);
    menu.m_CtrlBtnXChangeMethodList = {ECtrlBtnXChangeMethod::AlwaysGoIndexYOne};
    EXPECT_EQ(Push(kDownwards), "0,0");

    Node& page = OpenGrid({1, 1, 1}).GetNode();
    // Up from the first line wraps to "0,2". Hiding that button then moves the selection to the
    // nearest line left, with no input.
    Push(kUpwards);
    page.Find("0,2")->SetActive(false);
    Step();
    EXPECT_EQ(Selected(), "0,1");
}

TEST_F(PadMenuTest, TheKeyboardTypesThirtyCharactersIntoItsField) {
    TextField& field = kit::Field(kit::Screen(root, "Screen", kit::Layer::Screen)).Width(200);
    // The é takes two bytes in UTF-8, so this is 29 characters in 30 bytes. Key a still fits only
    // if characters are counted.
    field.SetText(fmt::format("{}é", std::string(28, 'x')));
    std::vector<std::string> entered;
    field.onEndEdit.Add([&](const std::string& text) { entered.push_back(text); });
    Open(scenes::Navigate(field, nullptr));
    Press(PadButton::South);

    // Key a makes thirty characters and Key b is refused, so two backspaces remove the a and the
    // whole é and leave 28. Two presses of Capitals lock it, which gives Q and ! and fills the
    // field again; the space that follows is refused.
    for (const char* key : {"Key a", "Key b", "backspace", "backspace", "Capitals", "Capitals", "Key q", "Key 1"}) {
        PressKey(key);
    }
    PressKey("Space");
    // PressKey left the selection on Key 1, so up wraps to the bottom line and left wraps to its
    // other end.
    EXPECT_EQ(Push(kUpwards), "Capitals");
    EXPECT_EQ(Push(kToLeft), "Done");
    Press(PadButton::South);
    ASSERT_EQ(entered.size(), 1);
    EXPECT_EQ(entered[0], fmt::format("{}Q!", std::string(28, 'x')));
    EXPECT_EQ(Selected(), "Field");
}

TEST_F(PadMenuTest, TheKeyboardStopsWhereItsFieldDoes) {
    TextField& field = kit::Field(kit::Screen(root, "Screen", kit::Layer::Screen)).Width(200).Limit(3);
    Open(scenes::Navigate(field, nullptr));
    Press(PadButton::South);
    for (const char* key : {"Key 1", "Key 2", "Key 3", "Key 4"}) PressKey(key);
    // The bar is the cursor, standing right after the third character; the fourth key added
    // nothing.
    EXPECT_EQ(Keyboard().m_OutputShowText->PlainText().substr(0, 4), "123|");
    PressKey("Done");
    EXPECT_EQ(field.Text(), "123");
}

TEST_F(PadMenuTest, ShiftTakesOneLetterUnlessPressedTwice) {
    struct Case {
        std::vector<const char*> keys;
        const char* typed;
        VirtualKeyboardScreenUI::Shift after;
    };
    using enum VirtualKeyboardScreenUI::Shift;
    // One press of Capitals serves the next key that has a shifted form: Key 1 gives ! and then 1,
    // while Space leaves the shift waiting. A third press unlocks. The case after the locked one
    // also shows that each opening starts from Off: a shift still locked would go to Off, Once and
    // Locked, and type P.
    const Case cases[] = {
        {{"Capitals", "Key p", "Key a"}, "Pa", Off},
        {{"Capitals", "Key 1", "Key 1"}, "!1", Off},
        {{"Capitals", "Space", "Key a", "Key d"}, " Ad", Off},
        {{"Capitals", "Capitals", "Key p", "Key a"}, "PA", Locked},
        {{"Capitals", "Capitals", "Capitals", "Key p"}, "p", Off},
        {{"Capitals"}, "", Once},
    };
    TextField& field = kit::Field(kit::Screen(root, "Screen", kit::Layer::Screen)).Width(200);
    Open(scenes::Navigate(field, nullptr));
    for (const Case& one : cases) {
        // Done returns the selection to the field, so South opens the keyboard again for the next
        // case.
        Press(PadButton::South);
        ASSERT_EQ(Selected(), "Key 1");
        for (const char* key : one.keys) PressKey(key);
        // Read before Done, while the keyboard is still up. The key's own label must show the case
        // that the next press would type.
        EXPECT_EQ(Keyboard().GetShift(), one.after) << one.typed;
        EXPECT_EQ(root.Find("Key a")->GetInChildren<Label>()->Text(), one.after == Off ? "a" : "A") << one.typed;
        PressKey("Done");
        EXPECT_EQ(field.Text(), one.typed);
        field.SetText("");
    }
}

// As a player goes by the picture: the wide keys stand under the keys at their edges, and down and up again comes back.
TEST_F(PadMenuTest, TheKeyboardMovesUpAndDownToTheKeyNearestAcross) {
    TextField& field = kit::Field(kit::Screen(root, "Screen", kit::Layer::Screen)).Width(200);
    Open(scenes::Navigate(field, nullptr));
    Press(PadButton::South);
    const std::pair<Vec2, const char*> moves[] = {
        {kDownwards, "Key q"}, {kDownwards, "Key a"}, {kDownwards, "Key z"}, {kDownwards, "Capitals"},
        {kToRight, "Space"},   {kToLeft, "Capitals"}, {kUpwards, "Key z"},   {kToRight, "Key x"},
        {kToRight, "Key c"},   {kDownwards, "Space"}, {kUpwards, "Key c"},   {kToLeft, "Key x"},
        {kToLeft, "Key z"},    {kToLeft, "Key ?"},    {kDownwards, "Done"},  {kToLeft, "backspace"},
        {kToRight, "Done"},    {kUpwards, "Key ?"},   {kUpwards, "Key '"},   {kUpwards, "Key p"},
    };
    ASSERT_EQ(Selected(), "Key 1");
    // Every move starts from where the last one ended, so the first wrong key ends the test. Left
    // from Key z wraps to Key ?, which stands over Done.
    for (const auto& [way, key] : moves) ASSERT_EQ(Push(way), key);
}

TEST_F(PadMenuTest, TheDpadStepsAsTheStickDoesAndThePressThatTakesUpThePadActs) {
    Node& page = OpenGrid({3, 3}).GetNode();
    int clicks = 0;
    page.Find("2,0")->Get<Button>()->OnClick([&] { ++clicks; });
    Press(PadButton::DpadRight);
    Press(PadButton::DpadDown);
    EXPECT_EQ(Selected(), "1,1");
    // From "1,1" the press steps to "0,1", and the one repeat within 0.6 seconds wraps to "2,0",
    // the end of the line above.
    InputFeed::Pad(PadButton::DpadLeft, true);
    StepSeconds(0.6f);
    InputFeed::Pad(PadButton::DpadLeft, false);
    Step();
    EXPECT_EQ(Selected(), "2,0");

    // With the pad marked inactive, one South press must both make it active again and click the
    // selected button, once.
    InputManager::SetGamepadControllerActive(false);
    Press(PadButton::South);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(InputManager::m_IsControllerActive);
}

TEST_F(PadMenuTest, TheKeyboardCursorBlinksInRealTimeOverAPausedGame) {
    TextField& field = kit::Field(kit::Screen(root, "Screen", kit::Layer::Screen)).Width(200);
    CEventManager::QueueEvent(CEventPlayer_GameDataFinishLoaded());
    Open(scenes::Navigate(field, nullptr));
    Press(PadButton::South);
    Time::SetScale(0);
    Label& shown = *Keyboard().m_OutputShowText;
    const std::string before = shown.Text();
    // Only two moments are compared, so this time has to end in the other phase of the blink.
    StepSeconds(1.1f);
    EXPECT_NE(shown.Text(), before);
}

struct TextListener : Component {
    void WhenEnabled() override { CEventManager::AddListener(this, &TextListener::OnText); }
    void OnText(const CEventPlayer_WaitForKeyboardInput& event) { text = event.m_Text; }

    std::string text;
};

TEST_F(PadMenuTest, HiddenTextIsDeliveredButNotLogged) {
    const auto& listener = root.Add<TextListener>();
    for (const bool isHidden : {false, true}) {
        testing::internal::CaptureStderr();
        EXPECT_TRUE(TouchKeyboardManager::StartInput("", 8, isHidden, true));
        // A second request while the first is open is refused and must not change the first one's
        // limit of 8.
        EXPECT_FALSE(TouchKeyboardManager::StartInput("", 0, false, false));
        InputFeed::Text("secret_word");
        InputFeed::Key(KeyCode::Return, true);
        InputFeed::Key(KeyCode::Return, false);
        Step(3);
        // The text reaches the log only when it is not hidden. Searching for "secret" avoids the
        // underscore, which arrives as a space; the eight characters kept are "secret w".
        EXPECT_EQ(testing::internal::GetCapturedStderr().find("secret") == std::string::npos, isHidden);
        EXPECT_EQ(listener.text, "secret w");
    }
}

}  // namespace
