/*
 * Plays the tutorial's cutscene pieces in a small hand-built scene: a trigger zone that leads into
 * a dialogue, a run of riddles, and the manager that sets the frame rate. The fixture supplies the
 * curtain, the player's controls and the widgets they share, and each test wires its own component
 * to them. Button presses and stepped time then carry the scene forward, and the checks read text,
 * opacity and active flags.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/CameraRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Walker.h"
#include "engine/ui/Kit.h"
#include "game/settings/SettingsRunner.h"
#include "game/tutorial/ControllsHandler.h"
#include "game/tutorial/cutscene/Acting.h"
#include "game/tutorial/cutscene/DialogueManager.h"
#include "game/tutorial/cutscene/Fading.h"
#include "game/tutorial/cutscene/GameManager.h"
#include "game/tutorial/cutscene/RiddleManager.h"
#include "game/tutorial/cutscene/TriggerButtonActivator.h"
#include "tests/support/SceneTest.h"

namespace {

class CutsceneTest : public SceneTest {
protected:
    // The members below are initialized before this body runs, so the root, canvas, controls and
    // curtain already exist when they are wired together.
    CutsceneTest() {
        const BuildScope scope;
        m_Root.Add<Cutscene::GameManager>();
        m_Root.Add<Cutscene::Fading>().Fader = m_Curtain;
        m_Controls.controllsGroup = {AddGroup()};
        m_Controls.dialoguePanel = AddGroup();
        m_Controls.actionButton = AddButton().Hidden();
    }

    WidgetGroup& AddGroup() { return m_Root.AddChild("Group").Add<WidgetGroup>(); }
    Button& AddButton() { return kit::SecondaryButton(m_Canvas, {}); }
    // Components added to an inactive node can have their references filled in before they are
    // switched on.
    Node& AddHidden() {
        Node& node = m_Root.AddChild("Hidden");
        node.SetActive(false);
        return node;
    }

    // Builds an actor with an idle first state and a one-second Wave. ActionToPerform has to match
    // the state's name, and the mark is where the actor is moved when the cue plays.
    Cutscene::ActionTrigger& AddCue(Vec3 mark) {
        auto graph = std::make_shared<AnimatorGraph>();
        graph->AddLayer().State(Clip("None")).State(Clip("Wave", 1));
        Node& actor = m_Root.AddChild("Actor");
        actor.Add<Animator>(graph);
        auto& cue = m_Root.Add<Cutscene::ActionTrigger>();
        cue.Behavior = actor.Add<Cutscene::HumanoidBehavior>();
        cue.ActionToPerform = "Wave";
        cue.TeleportPosition = m_Root.AddChild("Mark", mark);
        return cue;
    }

    Node& m_Root = Node::Create("Scene");
    Canvas& m_Canvas = kit::Screen(m_Root, "Screen", kit::Layer::Screen);
    ControllsHandler& m_Controls = m_Root.Add<ControllsHandler>();
    WidgetGroup& m_Curtain = AddGroup();
};

TEST_F(CutsceneTest, TheZoneOffersThePlayerADialogueThatRunsToItsEnd) {
    auto& dialogue = AddHidden().Add<DialogueManager>();
    dialogue.dialogueText = kit::Value(m_Canvas);
    dialogue.personName = kit::Value(m_Canvas);
    dialogue.nextButton = AddButton();
    dialogue.cameraBrain = m_Root.Add<CameraBrain>();
    dialogue.OnControllAtEnd = true;
    auto& closeUp = AddHidden().Add<VirtualCamera>();
    // The second line also brings its own camera and blend, which the checks after the first press
    // of the next button look for.
    dialogue.dialogueLines = {{"One", "A"}, {"Two", "B", {}, closeUp, DialogueBlendStyle::HardIn}};

    auto& zone = m_Root.AddChild("Zone").Add<TriggerButtonActivator>();
    zone.trigger = AddCue({1, 0, 2});
    zone.playerDummyCam = m_Root.AddChild("PlayerCamera");
    zone.dialogueCam = AddHidden();
    zone.dialogueManager = dialogue;

    Node& body = AddHidden();
    auto& collider = body.Add<SphereCollider>(1.0f);
    // A collider with no Walker on its node is not taken for the player, so the action button
    // stays hidden. The same collider counts once a Walker is added.
    zone.WhenTriggerEntered(collider);
    EXPECT_FALSE(m_Controls.actionButton->IsActive());
    body.Add<Walker>();
    zone.WhenTriggerEntered(collider);
    ASSERT_TRUE(m_Controls.actionButton->IsActive());

    m_Controls.actionButton->Press();
    // Half a second is within the one-second Wave, so the actor can still be caught in that state.
    StepSeconds(0.5f);
    const Node& actor = zone.trigger->Behavior->GetNode();
    EXPECT_TRUE(actor.Get<Animator>()->IsInState("Wave"));
    EXPECT_EQ(actor.Position(), Vec3(1, 0, 2));
    EXPECT_EQ(dialogue.dialogueText->Text(), "One");
    // Starting the dialogue switches the zone off and swaps the player's controls for the dialogue
    // panel, with the curtain fully drawn.
    EXPECT_FALSE(zone.GetNode().IsActive());
    EXPECT_EQ(m_Curtain.opacity, 1);
    EXPECT_EQ(m_Controls.controllsGroup[0]->opacity, 0);
    EXPECT_EQ(m_Controls.dialoguePanel->opacity, 1);

    dialogue.nextButton->Press();
    EXPECT_TRUE(closeUp.GetNode().IsActive());
    EXPECT_EQ(dialogue.cameraBrain->m_DefaultBlend.style, BlendStyle::HardIn);
    // This press goes past the last line and ends the dialogue. Because OnControllAtEnd is set,
    // the controls come back, and the two seconds leave time for the fades.
    dialogue.nextButton->Press();
    StepSeconds(2);
    EXPECT_FALSE(closeUp.GetNode().IsActive());
    EXPECT_FALSE(m_Curtain.blocksPointer);
    EXPECT_EQ(m_Controls.controllsGroup[0]->opacity, 1);
}

TEST_F(CutsceneTest, RiddlesShowTheRightAnswerAndGoOnEitherWay) {
    auto& riddles = AddHidden().Add<RiddleManager>();
    riddles.soundSource = m_Root.Add<AudioSource>();
    riddles.questionText = kit::Value(m_Canvas);
    riddles.feedbackText = kit::Value(m_Canvas);
    riddles.optionButtons = {AddButton(), AddButton()};
    riddles.riddlePanel = AddHidden();
    // The number after the options is the index of the right answer: 1 means "b" in the first
    // riddle, 0 means "c" in the second.
    riddles.riddleData.riddles = {{"First", {"a", "b"}, 1}, {"Second", {"c", "d"}, 0}};
    bool isComplete = false;
    riddles.OnComplete.Add([&] { isComplete = true; });
    // Switched on only after the panel, buttons and riddles are in place.
    riddles.GetNode().SetActive(true);

    riddles.ShowRiddle(0);
    // The first press is wrong. The second, on the right answer, comes too late: the feedback
    // still reads as a miss after 1.9 seconds.
    riddles.optionButtons[0]->Press();
    riddles.optionButtons[1]->Press();
    StepSeconds(1.9f);
    EXPECT_EQ(riddles.feedbackText->Text(), "✗ Oops!");
    // The wrong choice loses its green and the right answer its red, so the player sees both.
    EXPECT_EQ(riddles.optionButtons[0]->GetColor().g, 0);
    EXPECT_EQ(riddles.optionButtons[1]->GetColor().r, 0);
    // The total is now 2.1 seconds, and the next riddle has appeared although the answer was
    // wrong.
    StepSeconds(0.2f);
    EXPECT_EQ(riddles.questionText->Text(), "Second");
    EXPECT_TRUE(m_Controls.IsRiddle);

    // This answer is right and also the last, so within 1.6 seconds the run completes, clears
    // IsRiddle and hides the panel.
    riddles.optionButtons[0]->Press();
    StepSeconds(1.6f);
    EXPECT_TRUE(isComplete);
    EXPECT_FALSE(m_Controls.IsRiddle);
    EXPECT_FALSE(riddles.riddlePanel->IsActive());
}

TEST_F(CutsceneTest, TheHubLeavesAChosenFrameRateAlone) {
    Application::SetTargetFrameRate(30);
    // With a SettingsRunner present, the fixture's GameManager leaves the rate of 30 alone.
    SettingsRunner::Instance = AddHidden().Add<SettingsRunner>();
    Step(2);
    EXPECT_EQ(Application::TargetFrameRate(), 30);

    // Instance is static and must be cleared before the second manager starts. With no runner to
    // respect, that manager sets the rate to 60.
    SettingsRunner::Instance = nullptr;
    m_Root.Add<Cutscene::GameManager>();
    Step(2);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
}

}  // namespace
