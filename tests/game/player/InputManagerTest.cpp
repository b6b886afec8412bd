/*
 * Drives InputManager with simulated keys, pad and fingers and checks what gameplay would be told.
 * A test sets the feed, then Ask hands a question to the Asker component and steps one frame, so
 * the answer is taken while the frame runs. Inputs stay down until they are released, and presses
 * count for the frame in which they arrive, so the number and order of steps matter. Tests of
 * saved binds rebuild the world to see what a restart makes of them.
 */
#include "game/player/InputManager.h"

#include "game/persistence/CSettingData.h"
#include "tests/support/SceneTest.h"

namespace {

using Base = EGameBaseKey;
using Pad = EGamepadControlBtn;

/// Asks in the middle of a frame, as gameplay does.
struct Asker : Component {
    // The first frame after a restart comes before any question, and calling an empty
    // std::function would throw. A question stays set, so later steps ask it again.
    void Update() override { answer = question && question(); }

    std::function<bool()> question;
    bool answer = false;
};

class InputManagerTest : public SceneTest {
protected:
    InputManagerTest() { Restart(); }

    // Clearing the world takes the old nodes with it, so the manager and the asker are made again
    // and m_Asker is replaced. The input feed is not reset here; a test that needs released inputs
    // has to do that itself.
    void Restart() {
        World::Clear();
        InputManager::Instance();
        m_Asker = Node::Create("Asker").Add<Asker>();
        Step();
    }
    // The binds must be written before the restart, which then shows how they are taken up again.
    void SaveAndRestart() {
        CSettingData::instance.SaveSettingData();
        Restart();
    }
    // Steps exactly one frame, so an input fed just before the call is new in the frame that
    // answers.
    bool Ask(std::function<bool()> question) {
        m_Asker->question = std::move(question);
        Step();
        return m_Asker->answer;
    }
    bool IsDown(EGameAction action) {
        return Ask([=] { return InputManager::GetKeyDownAction(action); });
    }

    Ref<Asker> m_Asker;
};

TEST_F(InputManagerTest, TheModeFollowsWhatWasLastUsedUnlessThePadIsDisabled) {
    InputFeed::PadCount(1);
    InputFeed::Key(KeyCode::Tab, true);
    EXPECT_TRUE(IsDown(EGameAction::OpenLaptop));
    EXPECT_FALSE(InputManager::m_IsControllerActive);

    // Tab is still down but no longer newly pressed, so this answer must come from the pad.
    InputFeed::Pad(PadButton::Select, true);
    EXPECT_TRUE(IsDown(EGameAction::OpenLaptop));
    EXPECT_TRUE(InputManager::m_IsControllerActive);

    // Disabling the pad stops it from taking over the mode, yet its button press still answers the
    // action.
    InputManager::SetIsControllerDisabledSetting(true);
    InputFeed::Pad(PadButton::East, true);
    EXPECT_TRUE(IsDown(EGameAction::Throw));
    EXPECT_FALSE(InputManager::m_IsControllerActive);
}

TEST_F(InputManagerTest, OneAnswerTellsWhichHandsPlay) {
    struct Case {
        const char* what;
        bool isPadPlugged, isTouched, isKeyUsedLast;
        EHands hands;
    };
    // In these rows a plugged pad wins unless a key was used after it. Without the pad, an earlier
    // touch decides for Touch, even when a key came last; otherwise keys and mouse play.
    const Case cases[] = {
        {"nothing yet", false, false, false, EHands::KeysAndMouse},
        {"a finger", false, true, false, EHands::Touch},
        {"a pad", true, false, false, EHands::Pad},
        {"a pad after a finger", true, true, false, EHands::Pad},
        {"the keys beside a pad", true, false, true, EHands::KeysAndMouse},
        {"the keys beside a pad after a finger", true, true, true, EHands::Touch},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        InputFeed::Reset();
        Restart();
        // The finger is lifted again before the step, so later frames depend on the touch being
        // remembered. Touch, pad and key get separate steps, which makes their order in time
        // certain.
        if (test.isTouched) {
            InputFeed::FingerDown(1, {300, 300});
            InputFeed::FingerUp(1, {300, 300});
            Step();
        }
        if (test.isPadPlugged) InputFeed::PadCount(1);
        Step();
        if (test.isKeyUsedLast) InputFeed::Key(KeyCode::W, true);
        Step();
        EXPECT_EQ(InputManager::GetHands(), test.hands);
        EXPECT_EQ(InputManager::IsTouchMode(), test.hands == EHands::Touch);
        EXPECT_EQ(InputManager::IsKeysAndMouseMode(), test.hands == EHands::KeysAndMouse);
        EXPECT_EQ(InputManager::m_IsControllerActive, test.hands == EHands::Pad);
    }
}

TEST_F(InputManagerTest, APadButtonHeldInKeyboardModeAnswersNoHoldQuery) {
    InputFeed::PadCount(1);
    InputFeed::Key(KeyCode::W, true);
    EXPECT_TRUE(IsDown(EGameAction::MoveForward));
    InputFeed::Pad(PadButton::South, true);
    // Lets the frame of the press pass while the asker still repeats the question about
    // MoveForward, so that what follows concerns a held button.
    Step();
    const auto isConfirmHeld = [] { return InputManager::GetKeyHoldAction(EGameAction::MenuConfirm); };
    EXPECT_FALSE(Ask(isConfirmHeld));
    EXPECT_FALSE(InputManager::m_IsControllerActive);

    // The button was not pressed again: switching the mode is enough to make the same hold count.
    InputManager::SetGamepadControllerActive(true);
    EXPECT_TRUE(Ask(isConfirmHeld));
}

TEST_F(InputManagerTest, ThePutKeyIsPItsReboundKeyAndItsPadButton) {
    // Rebinding adds G without taking P away. Releasing one key before the next is tried keeps the
    // first from answering for the second.
    InputManager::UpdateKeybind(Base::P, KeyCode::G);
    for (const KeyCode key : {KeyCode::P, KeyCode::G}) {
        InputFeed::Key(key, true);
        EXPECT_TRUE(Ask(InputManager::IsPutKeyHeld));
        InputFeed::Key(key, false);
        EXPECT_FALSE(Ask(InputManager::IsPutKeyHeld));
    }
    InputFeed::PadCount(1);
    InputFeed::Pad(PadButton::R2, true);
    EXPECT_TRUE(Ask(InputManager::IsPutKeyHeld));
    EXPECT_FALSE(Ask(InputManager::IsTakeKeyHeld));
}

TEST_F(InputManagerTest, TheWorldMissesOnlyTheReleaseOfAPressThatAMenuUsed) {
    InputFeed::PadCount(1);
    // The round with the menu comes first on purpose: the second uses the same button and would
    // fail if the mark outlived the release. The five steps show that the mark lasts as long as
    // the button is held.
    for (const bool isUsedByMenu : {true, false}) {
        InputFeed::Pad(PadButton::East, true);
        Step();
        if (isUsedByMenu) InputManager::MarkHeldButtonsUsedByMenu();
        Step(5);
        InputFeed::Pad(PadButton::East, false);
        EXPECT_EQ(Ask([] { return InputManager::GetKeyUpInWorld(EGameAction::Throw); }), !isUsedByMenu);
    }
}

TEST_F(InputManagerTest, AStickPushCountsOnceUntilItReturnsOrSwingsOver) {
    InputFeed::PadCount(1);
    const auto push = [this](float deflection, bool side) {
        InputFeed::Pad(InputFeed::PadAxis::LeftX, deflection);
        return Ask([=] { return !InputManager::GetLeftAnalogUp(0, side) && InputManager::GetLeftAnalogDown(0, side); });
    };
    // As far as the stick is pushed, not as far as the dead zone stretches it.
    EXPECT_TRUE(push(0.6f, true));
    // Easing back to 0.3 does not end the push, so going out to 0.6 again is no new one.
    EXPECT_FALSE(push(0.3f, true));
    EXPECT_FALSE(push(0.6f, true));
    EXPECT_FALSE(push(0.9f, true));
    EXPECT_FALSE(push(0.5f, true));
    EXPECT_FALSE(push(0.9f, true));
    // Swinging to the other side counts at once, without a stop at the centre.
    EXPECT_TRUE(push(-0.9f, false));
    // Back at rest the push is over, and the same deflection counts anew.
    EXPECT_FALSE(push(0, false));
    EXPECT_TRUE(push(-0.9f, false));
}

TEST_F(InputManagerTest, ACapturedKeyMovesThePlayerUntilItIsUndone) {
    InputManager::OnPressKeybindButton(nullptr, false, Base::W, Base::None);
    // Two keys arrive in the same frame, and the capture takes one of them, here I.
    InputFeed::Key(KeyCode::K, true);
    InputFeed::Key(KeyCode::I, true);
    Step(2);
    EXPECT_EQ(InputManager::GetBaseKeycodeBind(Base::W), KeyCode::I);
    EXPECT_TRUE(InputManager::HasKeybindChanges());
    EXPECT_EQ(Input::RawAxis("Vertical"), 1);

    InputManager::UndoKeybind();
    Step();
    EXPECT_FALSE(InputManager::HasKeybindChanges());
    EXPECT_EQ(Input::RawAxis("Vertical"), 0);
}

TEST_F(InputManagerTest, UnpluggingThePadEndsItsCaptureWithTheBindUnchanged) {
    InputFeed::PadCount(1);
    InputManager::OnPressKeybindButton(nullptr, true, Base::JStick_L1, Base::None);
    // No button is pressed during these frames, so the capture is still waiting when the pad goes
    // away.
    Step(3);
    EXPECT_TRUE(InputManager::Instance()->m_IsUpdatingGamepadKeybind);
    InputFeed::PadCount(0);
    Step();
    EXPECT_FALSE(InputManager::Instance()->m_IsUpdatingGamepadKeybind);
    EXPECT_EQ(InputManager::GetBaseGamepadBtnBind(Base::JStick_L1), Pad::L1);
    EXPECT_FALSE(InputManager::HasKeybindChanges());
}

TEST_F(InputManagerTest, UnknownCodesInTheFileCountAsUnboundAndTheDefaultsAnswer) {
    // Both codes lie outside what the enums name. They are saved as they are, and after the
    // restart the lookups answer with the defaults F and O.
    InputManager::UpdateKeybind(Base::F, KeyCode(70000));
    InputManager::UpdateGamepadKeybind(Base::JStick_Cancel, Pad(99));
    SaveAndRestart();
    EXPECT_EQ(InputManager::GetBaseKeycodeBind(Base::F), KeyCode::F);
    EXPECT_EQ(InputManager::GetBaseGamepadBtnBind(Base::JStick_Cancel), Pad::O);

    InputFeed::Key(KeyCode::F, true);
    EXPECT_TRUE(IsDown(EGameAction::Throw));
    InputFeed::PadCount(1);
    InputFeed::Pad(PadButton::East, true);
    EXPECT_TRUE(IsDown(EGameAction::Throw));
}

TEST_F(InputManagerTest, AStoredLayoutLeavesSavedBindsAloneButALaterChangeApplies) {
    InputManager::OnKeyboardTypeUpdated(1);
    EXPECT_EQ(InputManager::GetBaseKeycodeBind(Base::W), KeyCode::Z);
    InputManager::UpdateKeybind(Base::W, KeyCode::I);
    SaveAndRestart();

    InputManager::OnKeyboardTypeUpdated(1);
    InputManager::OnKeyboardTypeUpdated(1);
    EXPECT_EQ(InputManager::GetBaseKeycodeBind(Base::W), KeyCode::I);
    InputManager::OnKeyboardTypeUpdated(0);
    EXPECT_EQ(InputManager::GetBaseKeycodeBind(Base::W), KeyCode::W);
    EXPECT_EQ(InputManager::GetBaseKeycodeBind(Base::Q), KeyCode::Q);
}

}  // namespace
