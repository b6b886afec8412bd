/*
 * Feeds raw key, text, touch and pad events into the input feed, steps a frame and checks what the
 * game can then read. Events wait in the feed until the step, which turns them into the state of
 * that one frame, so each check has to come after a step.
 */
#include "engine/input/Input.h"

#include "tests/support/SceneTest.h"

namespace {

class Inputs : public SceneTest {
protected:
    /// Steps a frame and spells the key's state: "d"own, "h"eld, "u"p.
    static std::string Next(KeyCode key) {
        // The step comes first, as events fed since the last frame show only after it.
        Step();
        return std::string(Input::KeyDown(key) ? "d" : "") + (Input::KeyHeld(key) ? "h" : "") +
               (Input::KeyUp(key) ? "u" : "");
    }
};

TEST_F(Inputs, EdgesLastOneFrameAndAShortTapGivesBoth) {
    InputFeed::Key(KeyCode::P, true);
    EXPECT_EQ(Next(KeyCode::P), "dh");
    EXPECT_TRUE(Input::KeyDown(KeyCode::P));
    EXPECT_EQ(Next(KeyCode::P), "h");
    InputFeed::Key(KeyCode::P, false);
    EXPECT_EQ(Next(KeyCode::P), "u");

    // Press and release within one frame: both edges and the held state show together, and nothing
    // is left for the next frame.
    InputFeed::Key(KeyCode::P, true);
    InputFeed::Key(KeyCode::P, false);
    EXPECT_EQ(Next(KeyCode::P), "dhu");
    EXPECT_EQ(Next(KeyCode::P), "");
    // Codes outside the known keys read as not held.
    EXPECT_FALSE(Input::KeyHeld(KeyCode(99999)) || Input::KeyHeld(KeyCode(-1)));
}

TEST_F(Inputs, KeysAndTextOfOneFrameKeepTheirOrder) {
    InputFeed::Key(KeyCode::Digit8, true);
    InputFeed::Text("8");
    InputFeed::Key(KeyCode::Digit8, false);
    InputFeed::Key(KeyCode::Period, true);
    InputFeed::Key(KeyCode::Digit8, true);
    InputFeed::KeyRepeat(KeyCode::Digit8);
    // Period is still down, so this second press adds no keystroke, unlike the repeat of Digit8;
    // nor does the unknown key.
    InputFeed::Key(KeyCode::Period, true);
    InputFeed::Key(KeyCode(99999), true);
    // The two bytes of é arrive in separate pieces and are joined into one text.
    InputFeed::Text("\xC3");
    InputFeed::Text("\xA9!");
    Step();
    std::string spelt;
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        spelt +=
            keystroke.key == KeyCode::None ? "'" + keystroke.text + "' " : std::string(EnumName(keystroke.key)) + " ";
    }
    EXPECT_EQ(spelt, "Digit8 '8' Period Digit8 Digit8 'é!' ");
    Step();
    EXPECT_TRUE(Input::Keystrokes().empty());
}

TEST_F(Inputs, OnlyAFingerThatNoControlClaimedPressesTheMouse) {
    InputFeed::FingerDown(1, {10, 20});
    Input::ClaimTouch(1);
    EXPECT_EQ(Next(KeyCode::MouseLeft), "");

    InputFeed::FingerDown(2, {300, 400});
    EXPECT_EQ(Next(KeyCode::MouseLeft), "dh");
    EXPECT_EQ(Input::PointerPosition(), Vec2(300, 400));
    // Finger 1 was claimed, so lifting it must not release the button that finger 2 holds.
    InputFeed::FingerUp(1, {10, 20});
    EXPECT_EQ(Next(KeyCode::MouseLeft), "h");
    InputFeed::FingerUp(2, {300, 400});
    EXPECT_EQ(Next(KeyCode::MouseLeft), "u");
}

TEST_F(Inputs, AxesHaveTheirScalesAndPullingThePadLetsGo) {
    InputFeed::PadCount(1);
    InputFeed::Pad(InputFeed::PadAxis::LeftX, 0.1f);
    InputFeed::Pad(InputFeed::PadAxis::RightY, 1);
    InputFeed::Pad(PadButton::South, true);
    InputFeed::MouseMotion({20, 0});
    Step();
    EXPECT_EQ(Input::RawAxis("LJoystick X"), 0);
    // A full stick is scaled by the frame's length, while 20 units of mouse motion give 1 whatever
    // the frame.
    EXPECT_FLOAT_EQ(Input::RawAxis("RJoystick Y"), kFrame);
    EXPECT_FLOAT_EQ(Input::RawAxis("Mouse X"), 1);

    InputFeed::PadCount(0);
    Step();
    // Without the pad no release event will come, so the held button gets its up edge here.
    EXPECT_TRUE(Input::PadUp(PadButton::South));
    EXPECT_EQ(Input::RawAxis("RJoystick Y") + Input::RawAxis("Mouse X"), 0);
}

}  // namespace
