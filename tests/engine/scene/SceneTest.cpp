/*
 * Drives nodes, components, scene loading and routines one frame at a time and checks what happens
 * in which frame. Witness components append their node's name and the hook to the fixture's trace,
 * and the tests compare that list, or what Take() hands over of it, with the order they expect.
 * The later tests use a component without hooks as the owner of routines and delayed calls, and
 * count how often those got through.
 */
#include "tests/support/SceneTest.h"

#include "engine/scene/Scenes.h"

namespace {

using Trace = std::vector<std::string>;

/// Writes down each hook that it gets.
struct Witness : Component {
    explicit Witness(Trace& trace) : trace(trace) {}

    void Note(const std::string& hook) { trace.push_back(GetNode().Name() + " " + hook); }
    // The note reads "created unwired" if needsPartner is set while partner is still empty. The
    // expected trace holds only "a created", so a hook that runs between those two assignments
    // fails the comparison.
    void WhenCreated() override { Note(partner || !needsPartner ? "created" : "created unwired"); }
    void WhenEnabled() override { Note("enabled"); }
    void WhenStarted() override { Note("started"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void WhenDisabled() override { Note("disabled"); }
    void WhenDestroyed() override { Note("destroyed"); }

    Trace& trace;
    bool needsPartner = false;
    Ref<Node> partner;
};

struct Plain : Component {};

class Scene : public SceneTest {
protected:
    // Witnesses hold a reference to the fixture's trace, so the world is emptied here, while the
    // fixture's members still exist for any last hooks to write to.
    void TearDown() override { World::Clear(); }
    // Hands over the notes and leaves the trace empty, so that the next comparison sees only hooks
    // that ran since.
    Trace Take() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(Scene, LoadingRunsTheHooksInOrderAfterEverythingIsWired) {
    Node::Create("old").Add<Witness>(trace);
    Node& kept = Node::Create("kept");
    const Ref<Node> keptChild = kept.AddChild("child");
    kept.KeepAcrossScenes();
    Scenes::Register("Room", [&](Node& root) {
        Witness& a = root.AddChild("a").Add<Witness>(trace);
        a.needsPartner = true;
        a.partner = root.AddChild("b").Add<Witness>(trace).GetNode();
    });
    Scenes::Loaded().Add(&kept, [&](const std::string& name) { trace.push_back(name + " loaded"); });

    const auto load = Scenes::LoadAsync("Room");
    // With activation held back, loading stops at 0.9 and the old scene stays, however many frames
    // pass.
    load->allowActivation = false;
    Step(30);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);

    // Drops what "old" noted while the load was waiting, so that the list below starts with the
    // switch itself.
    Take();
    load->allowActivation = true;
    Step();
    // Creation and enabling run as a pair for each component, but no component starts before all
    // are enabled. The loaded event comes after the starts and before the first update, and all
    // updates come before any late update.
    EXPECT_EQ(Take(), (Trace{"old disabled", "old destroyed", "a created", "a enabled", "b created", "b enabled",
                             "a started", "b started", "Room loaded", "a update", "b update", "a late", "b late"}));
    EXPECT_TRUE(load->isDone && keptChild);
}

TEST_F(Scene, CreationWaitsUntilTheNodeIsFirstActiveButNotForTheComponentsSwitch) {
    Node& parent = Node::Create("parent");
    parent.SetActive(false);
    Witness& witness = Spawn<Witness>([&](Node& node) -> Witness& { return node.Add<Witness>(trace); }, &parent);
    witness.SetEnabled(false);
    Step();
    EXPECT_EQ(Take(), Trace{});
    // IsActive is the node's own switch. It stays on under an inactive parent, yet no hook has
    // run.
    EXPECT_TRUE(witness.GetNode().IsActive());

    parent.SetActive(true);
    Step();
    EXPECT_EQ(Take(), Trace{"Copy created"});

    witness.SetEnabled(true);
    parent.SetActive(false);
    parent.SetActive(true);
    Step();
    // The first enabling happens at once, and switching the parent off and on adds a pair. The
    // start waits for the next frame and so comes only once, after all three.
    EXPECT_EQ(Take(),
              (Trace{"Copy enabled", "Copy disabled", "Copy enabled", "Copy started", "Copy update", "Copy late"}));
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheFrameAndEmptiesEveryReference) {
    Node& parent = Node::Create("parent");
    const Ref<Node> child = parent.AddChild("child");
    const Ref<Witness> witness = child->Add<Witness>(trace);
    const Ref<Node> rescued = parent.AddChild("rescued");
    parent.Destroy();
    // The child is now doomed twice, through its parent and by itself, but must note "destroyed"
    // only once.
    child->Destroy();
    // Leaving the parent after its Destroy() still saves this node, so what goes with the parent
    // is settled at the end of the frame and not at the call.
    rescued->SetParent(nullptr);
    EXPECT_TRUE(child && witness);

    Step();
    EXPECT_FALSE(child || witness);
    EXPECT_TRUE(rescued);
    EXPECT_EQ(std::ranges::count(trace, "child destroyed"), 1);
}

TEST_F(Scene, AHookThatFollowsAnEmptyReferenceIsLoggedAndTheFrameGoesOn) {
    struct Careless : Component {
        void Update() override { Ref<Node>()->SetActive(true); }
    };
    Node::Create("careless").Add<Careless>();
    Node::Create("next").Add<Witness>(trace);
    ExpectErrors(1);
    Step();
    // The last note is from the late update of the other node, so the failed hook stopped neither
    // the rest of the updates nor the phase after them.
    EXPECT_EQ(trace.back(), "next late");
}

TEST_F(Scene, ReparentingKeepsTheWorldPoseUnlessToldOtherwise) {
    Node& parent = WorldRoot().AddChild("parent", {1, 2, 3}, Yaw(90));
    parent.SetLocalScale(2);
    parent.SetActive(false);
    Node& node = WorldRoot().AddChild("node", {5, 0, 0}, Yaw(30));

    node.SetParent(&parent);
    EXPECT_LT(Distance(node.Position(), {5, 0, 0}), 1e-5f);
    EXPECT_EQ(EulerAngles(node.Rotation()).y, 30);
    // Under a parent of scale 2 the node keeps a world scale of 1, so its local scale has to be
    // halved.
    EXPECT_EQ(node.WorldScale(), Vec3(1));

    // The parent moves by 1 along x in the world, and the node goes with it from 5 to 6.
    parent.SetLocalPosition({2, 2, 3});
    EXPECT_LT(Distance(node.Position(), {6, 0, 0}), 1e-5f);

    const Vec3 local = node.LocalPosition();
    node.SetParent(nullptr, Node::Keep::LocalPose);
    // With LocalPose the old local numbers are taken as the world pose, so the node jumps. Out of
    // the inactive parent, it is active again.
    EXPECT_EQ(node.Position(), local);
    EXPECT_TRUE(node.IsActiveInHierarchy());
}

Routine CountAfter(int& count, Wait wait) {
    co_await wait;
    ++count;
}

Routine CountThrice(int& count) {
    ++count;
    // Waiting for zero seconds still takes a frame. The outer routine goes on in the same frame in
    // which the inner one ends, so the count is 1 at once, 2 after one step and 3 after two.
    co_await CountAfter(count, Seconds(0));
    co_await NextFrame();
    ++count;
}

TEST_F(Scene, ARoutineRunsAtOnceAndEveryWaitLastsAFrame) {
    int count = 0;
    const RoutineHandle handle = Node::Create("owner").Add<Plain>().StartRoutine(CountThrice(count));
    for (const int expected : {1, 2, 3}) {
        EXPECT_EQ(count, expected);
        EXPECT_EQ(handle.IsRunning(), expected < 3);
        Step();
    }
}

TEST_F(Scene, OnlyGameTimeFollowsTheTimeScale) {
    Plain& owner = Node::Create("owner").Add<Plain>();
    int game = 0, real = 0;
    Time::SetScale(0.5f);
    owner.StartRoutine(CountAfter(game, Seconds(1)));
    owner.StartRoutine(CountAfter(real, RealSeconds(1)));
    Step(119);
    // At half speed a second of game time takes 120 frames of a sixtieth. After 119 only the wait
    // in real time is over.
    EXPECT_EQ(std::pair(game, real), std::pair(0, 1));
    Step();
    EXPECT_EQ(game, 1);

    Application::Step(10);
    // A step of ten seconds gives a delta of 1/6, which at half speed stands for a third of a
    // second: long frames are cut short.
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 6);
}

TEST_F(Scene, RoutinesEndWithTheirNodeButDelayedCallsOutlastDeactivation) {
    struct Case {
        const char* name;
        std::function<void(Plain&)> act;
        int routines, calls;
    };
    const Case cases[] = {
        {"component off", [](Plain& p) { p.SetEnabled(false); }, 1, 1},
        {"node off", [](Plain& p) { p.GetNode().SetActive(false); }, 0, 1},
        {"off and on", [](Plain& p) { p.GetNode().SetActive(false), p.GetNode().SetActive(true); }, 0, 1},
        {"calls cancelled", [](Plain& p) { p.CancelAllCalls(); }, 1, 0},
        {"destroyed", [](Plain& p) { p.GetNode().Destroy(); }, 0, 0},
    };
    for (const Case& c : cases) {
        Plain& owner = Node::Create("owner").Add<Plain>();
        int routines = 0, calls = 0;
        owner.StartRoutine(CountAfter(routines, Seconds(0.1f)));
        // Stopped before its wait ends, this one must never count. Otherwise the cases that expect
        // 1 would see 2.
        owner.StartRoutine(CountAfter(routines, Seconds(0.1f))).Stop();
        owner.CallLater(0.1f, [&] { ++calls; });
        c.act(owner);
        // Ten frames are a sixth of a second, longer than the waits of 0.1, so nothing is left
        // pending that could touch this round's counters later.
        Step(10);
        EXPECT_EQ(std::pair(routines, calls), std::pair(c.routines, c.calls)) << c.name;
    }
}

}  // namespace
