/*
 * Checks clips, layered animators, timelines and the camera brain by stepping the scene and
 * reading node positions. The clips slide a joint linearly over one second, so a position tells
 * how far a clip has got and how strongly it is blended in. Events and marks add letters to a log,
 * which shows both their order and that none fired twice.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/CameraRig.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Timeline.h"
#include "engine/render/Camera.h"
#include "tests/support/SceneTest.h"

namespace {

class AnimationTest : public SceneTest {
protected:
    // Offsets are added to the joint's rest position: the leg rests at y 1, so an offset of 2 puts
    // it at (2, 1, 0).
    static Clip Slide(std::string name, std::string joint, float from, float to) {
        return Clip(name, 1).Offset(joint, {{0, {from, 0, 0}}, {1, {to, 0, 0}, Ease::Linear}});
    }

    // The lower layer blends from Idle to Walk over half a second and moves leg and arm. The upper
    // one moves the arm alone: a trigger starts Grab from any state without a blend, and its end
    // leads back to None.
    Animator& AddAnimator() {
        auto graph = std::make_shared<AnimatorGraph>();
        graph->AddLayer()
            .State(Clip("Idle"))
            .State(Slide("Walk", "Leg", 4, 4).Offset("Arm", {{0, {4, 0, 0}}}).Loop())
            .Go("Idle", "Walk", {When::Above("MoveSpeed", 0.1f)}, 0.5f);
        graph->AddLayer()
            .State(Clip("None"))
            .State(Slide("Grab", "Arm", 10, 20))
            .Go(AnimatorLayer::kAny, "Grab", {When::Trigger("GrabItem")}, 0)
            .Go("Grab", "None", {When::Finished()}, 0);
        return figure.Add<Animator>(graph);
    }

    // The order of these members matters, since leg and arm are made as children of figure.
    Node& figure = Node::Create("Figure");
    Node& leg = figure.AddChild("Leg", {0, 1, 0});
    Node& arm = figure.AddChild("Body").AddChild("Arm");
    std::string log;
};

TEST_F(AnimationTest, AClipPlaysToItsLastPoseWithItsEventsAndCanBeScrubbed) {
    ClipPlayer& player = figure.Add<ClipPlayer>();
    player.Add(Slide("Open", "Leg", 2, 10).Event(0, "a").Event(1, "b").Rotation("", {{0, {}}, {1, {0, 360, 0}}}));
    player.m_OnEvent = [this](const std::string& name) { log += name; };
    player.Play("Open");
    // No step has run yet: Play itself sets the first pose.
    EXPECT_EQ(leg.LocalPosition(), Vec3(2, 1, 0));
    StepSeconds(1.5f);
    EXPECT_EQ(leg.LocalPosition(), Vec3(10, 1, 0));
    EXPECT_FALSE(player.IsPlaying());

    player.Scrub("Open", 0.5f);
    StepSeconds(1);
    // Halfway gives 2 + 8 * 0.5 = 6 and half a turn, so forward points to -z. The pose holds for
    // the whole second, and scrubbing adds nothing to the log.
    EXPECT_EQ(leg.LocalPosition().x, 6);
    EXPECT_NEAR(figure.Forward().z, -1, 1e-4f);
    EXPECT_EQ(log, "ab");
}

TEST_F(AnimationTest, AnUpperLayerOverridesOnlyItsOwnJoints) {
    Animator& animator = AddAnimator();
    animator.SetFloat("MoveSpeed", 1);
    StepSeconds(0.25f);
    // A quarter second into the half-second blend, half of the walk's offset of 4 shows.
    EXPECT_NEAR(leg.LocalPosition().x, 2, 0.01f);

    animator.SetTrigger("GrabItem");
    StepSeconds(0.5f);
    EXPECT_EQ(leg.LocalPosition().x, 4);
    EXPECT_NEAR(arm.LocalPosition().x, 15, 0.01f);
    StepSeconds(0.7f);
    // Grab ended after one second, so the arm falls back to the 4 that the walk below has been
    // giving it.
    EXPECT_EQ(arm.LocalPosition().x, 4);
}

TEST_F(AnimationTest, HidingResetsAnAnimatorAndATriggerStillPosesIt) {
    Animator& animator = AddAnimator();
    animator.SetFloat("MoveSpeed", 1);
    StepSeconds(1);
    figure.SetActive(false);
    animator.SetTrigger("GrabItem");
    // The trigger poses the arm at once, although the figure is hidden and no step has run. Once
    // shown, Grab goes on from there, while the leg stays at 0 because hiding dropped MoveSpeed.
    EXPECT_EQ(arm.LocalPosition().x, 10);
    figure.SetActive(true);
    StepSeconds(0.5f);
    EXPECT_NEAR(arm.LocalPosition().x, 15, 0.01f);
    EXPECT_EQ(leg.LocalPosition().x, 0);
}

TEST_F(AnimationTest, AStoppedAnimatorIsScrubbedByPlay) {
    Animator& animator = AddAnimator();
    animator.m_Speed = 0;
    animator.Play("Grab", 0.3f);
    StepSeconds(1);
    // 10 + 10 * 0.3 = 13, and with a speed of 0 it is still there a second later.
    EXPECT_NEAR(arm.LocalPosition().x, 13, 1e-4f);
}

TEST_F(AnimationTest, ASkipFiresTheMarksBetweenAndAStopDoesNot) {
    const auto note = [this](char mark) { return [this, mark] { log += mark; }; };
    Timeline& timeline = figure.Add<Timeline>(10);
    // The marks are added out of order on purpose: they must fire by time.
    timeline.At(8, note('c')).At(0, note('a')).At(4, note('b')).OnPlayed(note('(')).OnStopped(note(')'));
    timeline.Animate(figure, Slide("Walk", "Leg", 0, 3), 5).Show(arm, 0, 9);
    timeline.Play();
    Step();
    // Jumps to 9.9 s, past the marks at 4 and 8. Both must fire in order before the end is
    // reported, and the slide that began at 5 must rest at its last pose.
    timeline.SetTime(timeline.Duration() - 0.1f);
    StepSeconds(0.2f);
    EXPECT_EQ(log, "(abc)");
    EXPECT_EQ(leg.LocalPosition().x, 3);

    timeline.Play();
    Step();
    EXPECT_TRUE(arm.IsActive());
    timeline.Stop();
    StepSeconds(10);
    // Stopping adds the closing bracket but neither b nor c, and hides the arm, whose shown span
    // would have lasted until 9.
    EXPECT_EQ(log, "(abc)(a)");
    EXPECT_FALSE(arm.IsActive());
}

TEST_F(AnimationTest, TheBrainFollowsTheBestVirtualCameraAndGoesHome) {
    Camera& camera = leg.Add<Camera>();
    CameraBrain& brain = leg.Add<CameraBrain>();
    Step();
    Node& shot = WorldRoot().AddChild("Shot", {10, 1, 0});
    shot.Add<VirtualCamera>(40, 20);
    Node& lesser = WorldRoot().AddChild("Lesser", {-5, 1, 0});
    lesser.Add<VirtualCamera>(60, 10);
    StepSeconds(0.5f);
    // Halfway through the blend from x 0 to the shot at x 10, with the view angle halfway to 40.
    // The other camera's lower priority of 10 keeps it out.
    EXPECT_NEAR(leg.Position().x, 5, 0.01f);
    EXPECT_NEAR(camera.fieldOfView, 50, 0.01f);

    brain.m_DefaultBlend.style = BlendStyle::Cut;
    shot.SetActive(false);
    Step();
    EXPECT_EQ(leg.Position().x, -5);
    lesser.Destroy();
    Step(2);
    // With no virtual camera left, the brain must put its node back at its own local position and
    // let go.
    EXPECT_EQ(leg.LocalPosition(), Vec3(0, 1, 0));
    EXPECT_FALSE(brain.IsInControl());
}

}  // namespace
