/*
 * Checks the step-by-step guide and the smaller hints around it. The first fixture builds a row of
 * buttons and gives each one a guide step, then tests move between steps and look at where the
 * buttons sit, which can be pressed and what is stored. The other tests build their own small
 * scenes for a guide resumed from saved preferences, a borrowed arrow and the shop's naming
 * trigger.
 */
#include "engine/physics/Collider.h"
#include "engine/ui/Kit.h"
#include "game/frame/Events.h"
#include "game/management/SmallWidgets.h"
#include "game/persistence/CPlayerData.h"
#include "game/tutorial/IndicatorManager.h"
#include "game/tutorial/ShopRenamer.h"
#include "game/tutorial/TutorialEventSystem.h"
#include "game/tutorial/TutorialHandler.h"
#include "scenes/tutorial/Tutorial.h"
#include "tests/support/SceneTest.h"

namespace {

class GuidedStepsTest : public SceneTest {
protected:
    GuidedStepsTest() {
        {
            // The scope closes before the first Step, so the guide has its overlay, buttons and
            // steps before any frame runs.
            const BuildScope scope;
            Node& root = Node::Create("Scene");
            Widget& row = kit::Row(kit::Screen(root, "Menu", kit::Layer::Screen));
            for (Ref<Button>& button : m_Buttons) button = kit::SecondaryButton(row, "Buy");
            scenes::BuildGuideOverlay(root);
            Guide().CardShelfButton = root.AddChild("CardShelfButton");
            for (Button* button : m_Buttons) {
                Guide().ButtonsInteraction.push_back(*button);
                // The node's id serves as the step's event name, which gives each button a
                // distinct event.
                Guide().tutorialSteps.push_back({.interactionEventName = std::to_string(button->GetNode().Id()),
                                                 .instructionText = "Buy",
                                                 .uiTarget = *button});
            }
        }
        Step(2);
    }

    // Looks the handler up on each call, so no pointer to it has to be kept.
    static TutorialHandler& Guide() { return *FindComponent<TutorialHandler>(); }

    Ref<Button> m_Buttons[3];
};

TEST_F(GuidedStepsTest, ALiftedTargetKeepsItsSlotAndReturnsHoweverTheStepEnds) {
    // A step can end by its own event, by a jump to another step or by the end of the whole guide.
    // Finishing comes last, so the other endings run on a guide still in progress.
    const std::function<void()> endings[] = {
        [] { TutorialEventSystem::Trigger(Guide().GetCurrentStepID()); },
        [] { Guide().ProceedToStep(2, false); },
        [] { Guide().FinishTutorial(); },
    };
    Node& target = *m_Buttons[1];
    const Node* row = target.Parent();
    // Both places are measured before anything is lifted and serve as the reference in every
    // round.
    const Rect place = m_Buttons[1]->ScreenRect(), neighbour = m_Buttons[0]->ScreenRect();
    for (const auto& end : endings) {
        Guide().ProceedToStep(1, true);
        Step(3);
        // The lifted button becomes a child of the blocker panel. Neither it nor its neighbour may
        // shift on screen, so the row has to keep the empty slot open.
        EXPECT_EQ(target.Parent(), &Guide().blockerPanel->GetNode());
        EXPECT_EQ(m_Buttons[1]->ScreenRect(), place);
        EXPECT_EQ(m_Buttons[0]->ScreenRect(), neighbour);
        end();
        Step(2);
        // Three children again means that nothing used to hold the slot is left in the row, and
        // index 1 means the button is back in its old order.
        EXPECT_EQ(row->ChildCount(), 3);
        EXPECT_EQ(&row->Child(1), &target);
        EXPECT_FALSE(Guide().blockerPanel->IsActive());
    }
}

TEST_F(GuidedStepsTest, ButtonsThatAStepDisabledComeBack) {
    Guide().ProceedToStep(0, false);
    StepSeconds(0.3f);
    EXPECT_TRUE(m_Buttons[0]->IsInteractable());
    // Only the step's own target can be pressed while the step runs.
    EXPECT_FALSE(m_Buttons[2]->IsInteractable());
    Guide().MarkStepCompleted();
    EXPECT_TRUE(m_Buttons[2]->IsInteractable());
    // A scale of exactly 1 shows that no size change from the step remains on its target.
    EXPECT_EQ(m_Buttons[0]->GetNode().LocalScale(), Vec3(1));
}

TEST_F(GuidedStepsTest, ACallerAdvancesOnceUntilItIsForgotten) {
    // The second call with the same id is ignored, so the index goes from 0 to 1 and not to 2.
    for (int i = 0; i < 2; ++i) Guide().ProceedToNextStep(true, "Caller");
    EXPECT_EQ(Guide().currentStepIndex, 1);
    Guide().DeleteCallerId("Caller");
    Guide().ProceedToNextStep(true, "Caller");
    // Read from the preferences rather than the handler, which shows that progress is saved as it
    // advances.
    EXPECT_EQ(Preferences::GetInt(TutorialHandler::kCurrentStepKey), 2);
}

TEST_F(GuidedStepsTest, TheCardShelfButtonGoesByTheLoadedTaskPosition) {
    // 16 and 17 lie on either side of the point where the button appears. The loaded event is
    // queued, so it needs a step to be delivered.
    for (const int position : {16, 17}) {
        CPlayerData::m_TutorialIndex = position;
        CEventManager::QueueEvent(CEventPlayer_GameDataFinishLoaded());
        Step(2);
        EXPECT_EQ(Guide().CardShelfButton->IsActive(), position == 17);
    }
}

using StoredStepTest = SceneTest;

// The first price's steps were added after the last of the others, where a guide that was gone through stopped.
TEST_F(StoredStepTest, AGuideGoneThroughBeforeThePriceStepsStaysFinished) {
    constexpr int kPriceStep = int(EGuidedStep::PriceAtMarket);
    for (const bool hasShownTheLast : {true, false}) {
        // The stored index is the same in both rounds, so it cannot tell a guide that ended here
        // from one that has just reached the price step. The flag of the step before decides.
        Preferences::SetInt(TutorialHandler::kCurrentStepKey, kPriceStep);
        Preferences::SetInt("TutorialStep_" + std::to_string(kPriceStep - 1), hasShownTheLast ? 1 : 0);
        {
            const BuildScope scope;
            scenes::BuildGuideOverlay(Node::Create("Scene"));
            for (int i = 0; i < kPriceStep + 2; ++i)
                FindComponent<TutorialHandler>()->tutorialSteps.push_back({.interactionEventName = std::to_string(i)});
        }
        const TutorialHandler& guide = *FindComponent<TutorialHandler>();
        EXPECT_EQ(guide.IsFinished(), hasShownTheLast);
        // A finished guide moves to the step count, kPriceStep + 2, past the added steps.
        // Otherwise it resumes at kPriceStep.
        EXPECT_EQ(guide.currentStepIndex, hasShownTheLast ? kPriceStep + 2 : kPriceStep);
        // Removes this round's guide, so that FindComponent finds the new one in the next round.
        World::Clear();
    }
}

using HintsTest = SceneTest;

TEST_F(HintsTest, AnArrowOutlivesWhatItWasLentTo) {
    Node& arrow = Node::Create("Arrow");
    {
        const BuildScope scope;
        arrow.Add<ArrowIndicatorUI>().m_ArrowTransformGrp = arrow.AddChild("Marker");
        // The pool holds a single arrow, so the second box can be marked only if the first one's
        // end gave the arrow back.
        Node::Create("Pool").Add<IndicatorManager>().m_ArrowIndicatorUIList = {arrow.Get<ArrowIndicatorUI>()};
    }
    for (const float x : {1.0f, 2.0f}) {
        Node& box = WorldRoot().AddChild("Box", {x, 0, 0});
        IndicatorManager::ShowArrowIndicator(box, 1, 1);
        Step();
        EXPECT_TRUE(arrow.IsActive());
        // The marker sits one unit above the box, which stands at height 0.
        EXPECT_EQ(arrow.Child(0).Position(), Vec3(x, 1, 0));
        box.Destroy();
        Step(2);
        // Destroying the box hides the arrow but must not destroy it, because the next round uses
        // it again.
        EXPECT_FALSE(arrow.IsActive());
    }
}

TEST_F(HintsTest, OnlyThePlayerSetsOffTheNaming) {
    Node& spot = Node::Create("Spot");
    auto& renamer = spot.Add<ShopRenamer>();
    renamer.m_ShopName = kit::Value(spot);
    renamer.m_IntroScreen = kit::Group(spot, "Intro").Hidden();
    renamer.SetIsTutorial();
    // A plain box with a collider enters the spot, and the intro screen has to stay closed.
    renamer.WhenTriggerEntered(Node::Create("Box").Add<SphereCollider>(1.0f));
    EXPECT_FALSE(renamer.m_IntroScreen->IsActive());
}

}  // namespace
