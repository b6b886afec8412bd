/*
 * Puts one effect component at a time on a fresh node, lets time pass and checks the node, image
 * or label it acts on. Times are chosen a little before and after the moment of change, so a frame
 * more or less does not matter.
 */
#include "engine/ui/Kit.h"
#include "game/frame/effects/FollowObject.h"
#include "game/frame/effects/ImageFadeInOut.h"
#include "game/frame/effects/NodeEffects.h"
#include "game/frame/effects/SingleDigitBlinker.h"
#include "tests/support/SceneTest.h"

namespace {

class EffectsTest : public SceneTest {
protected:
    Node& node = Node::Create("Effect");
};

TEST_F(EffectsTest, AFollowerKeepsItsHeightAndRemembersItsTarget) {
    Node& target = Node::Create("Target");
    target.SetPose({1, 2, 3}, Yaw(90));
    FollowObject& follower = node.Add<FollowObject>();
    // Without the height, the follower takes x and z from (1, 2, 3) and keeps its own y of 0.
    follower.m_IgnoreY = follower.m_FollowRot = true;
    follower.SetFollowTarget(&target);
    // Switching the node off and on must not lose the target set before.
    node.SetActive(false);
    node.SetActive(true);
    Step();
    EXPECT_EQ(node.Position(), Vec3(1, 0, 3));
    EXPECT_EQ(node.Forward(), kForward);
}

TEST_F(EffectsTest, AnImageFadesToItsOwnOpacityAfterTheDelay) {
    Image& image = kit::Box(node, kWhite.WithAlpha(0.8f));
    {
        const BuildScope scope;
        node.Add<ImageFadeInOut>().m_Image = image;
    }
    node.Get<ImageFadeInOut>()->SetFadeIn(2, 0.5f);
    // At 0.45 seconds the delay of 0.5 still holds. At 0.75 the fade has run for a quarter second
    // at speed 2, so it is half done: 0.5 of the image's own 0.8 is 0.4. It is complete by 1.15.
    StepSeconds(0.45f);
    EXPECT_EQ(image.GetColor().a, 0);
    StepSeconds(0.3f);
    EXPECT_NEAR(image.GetColor().a, 0.4f, 0.04f);
    StepSeconds(0.4f);
    EXPECT_EQ(image.GetColor().a, 0.8f);
}

TEST_F(EffectsTest, TheCountdownStartsOverWithEachEnable) {
    node.Add<DeactivateAfterTime>();
    StepSeconds(0.7f);
    node.SetActive(false);
    node.SetActive(true);
    // That makes 1.4 seconds in all but only 0.7 since the node came back; the countdown runs out
    // before 1.1.
    StepSeconds(0.7f);
    EXPECT_TRUE(node.IsActive());
    StepSeconds(0.4f);
    EXPECT_FALSE(node.IsActive());
}

TEST_F(EffectsTest, TheBlinkerCountsCharactersAndIgnoresPositionsOutsideTheText) {
    // The text has four characters, so positions 0 to 3 are valid. The euro sign takes three bytes
    // in UTF-8, and counted in bytes position 4 would wrongly hit the "2".
    Label& label = kit::Value(node, "€123");
    SingleDigitBlinker& blinker = node.Add<SingleDigitBlinker>();
    blinker.fullText = label;
    Step();
    blinker.OnDigitSelected(4);
    blinker.OnDigitSelected(-1);
    EXPECT_EQ(label.Text(), "€123");
    blinker.OnDigitSelected(2);
    EXPECT_EQ(label.Text(), "€1<color=#00000000>2</color>3");
    // By now the blinking has ended by itself, and the plain text must be back without the colour
    // tag.
    StepSeconds(3.2f);
    EXPECT_EQ(label.Text(), "€123");
}

}  // namespace
