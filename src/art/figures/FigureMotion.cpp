/*
 * Builds the one animator graph that figures share, from clips computed in code. Many arm poses
 * are given as wrist positions, from which two-bone geometry derives the angles of shoulder, elbow
 * and hand; the other poses are written as angles. Four layers are added in a fixed order: the
 * whole body, arms held by one flag at a time, the arm with the bag, and gestures that play once
 * and return to rest. Transitions refer to clips and parameters by name, so those names have to
 * agree.
 */
#include "art/figures/FigureMotion.h"

#include "art/figures/Anatomy.h"
#include "engine/anim/AnimatorGraph.h"

// A negative pitch swings a limb forward; a positive roll swings it to the figure's right.
namespace art {
namespace {

using namespace anatomy;
using Keys = Clip::VectorKeys;

enum Side { kLeft, kRight };
constexpr auto kAny = AnimatorLayer::kAny;
// The ground that one second of Walk covers at normal speed. A pace of 2.2 m/s plays it twice as
// fast, which keeps the feet from sliding.
constexpr float kStrideMetres = 1.1f;
constexpr float kStandingBelow = 0.02f;

// The side is added to the joint's number, so pass the left joint of a pair; a single joint such
// as the head must keep the default.
const char* Name(Joint joint, Side side = kLeft) { return kJointNames[int(joint) + int(side)]; }
float Outward(Side side) { return side == kRight ? 1 : -1; }

Keys Hold(Vec3 value) { return {{0, value}}; }
// Ends on the value it starts with, so a loop of the same length has no jump.
Keys Sway(float seconds, Vec3 from, Vec3 to) { return {{0, from}, {seconds / 2, to}, {seconds, from}}; }

// Brings angles into the half turn either side of 0: 350 becomes -10. Otherwise keys at 350 and 10
// would be blended the long way round.
Vec3 SignedAngles(Quat rotation) {
    const Vec3 angles = EulerAngles(rotation);
    return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)};
}

// Where a right wrist is at some time, from the chest joint, and how its hand is turned. A left arm mirrors it.
struct Reach {
    float time;
    Vec3 wrist;
    Vec3 hand;
};

// Bends the arm so that the wrist gets there, with the elbow down and out.
void AddReach(Clip& clip, Side side, const std::vector<Reach>& reaches) {
    Keys arm, forearm, hand;
    // Mirroring left to right keeps the pitch and flips yaw and roll.
    const Vec3 mirror{1, Outward(side), Outward(side)};
    for (const Reach& reach : reaches) {
        const Vec3 along = Normalized(reach.wrist - kShoulder);
        // A target out of reach is cut to 0.448, just short of a straight arm, so the root below
        // stays positive and the elbow keeps a direction to bend in. Targets must be more than 3
        // cm from the shoulder, the difference of the two bones.
        const float distance = std::min(Distance(reach.wrist, kShoulder), kUpperArm + kForearm - 0.002f);
        // The law of cosines gives how far along the line to the wrist the elbow lies. For
        // kOnTable the distance is 0.376, so the elbow is 0.206 along and 0.123 to the side.
        const float toElbow = (kUpperArm * kUpperArm - kForearm * kForearm + distance * distance) / (2 * distance);
        const Vec3 pole{0.55f, -1, -0.35f};
        // Removes the part of the pole that points along the arm, so the elbow moves squarely off
        // the line. The target must not lie in the pole's own direction, or nothing is left to
        // normalise.
        const Vec3 aside = Normalized(pole - along * glm::dot(pole, along));
        const Vec3 elbow = along * toElbow + aside * std::sqrt(kUpperArm * kUpperArm - toElbow * toElbow);

        const Vec3 upper = Normalized(elbow), lower = Normalized(along * distance - elbow);
        // Points the arm's -y down the upper bone and its +z to the side the forearm folds to. The
        // elbow then needs a pitch alone, negative because that swings forward.
        const Quat shoulder = LookRotation(Normalized(lower - upper * glm::dot(lower, upper)), -upper);
        const float bend = -Angle(upper, lower);
        arm.push_back({reach.time, SignedAngles(shoulder) * mirror});
        forearm.push_back({reach.time, {bend, 0, 0}});
        // A hand's turn is given relative to the chest, so the turns of shoulder and elbow are
        // taken out to get the angles at the wrist.
        hand.push_back(
            {reach.time, SignedAngles(glm::inverse(shoulder * Euler(bend, 0, 0)) * Euler(reach.hand)) * mirror});
    }
    clip.Turn(Name(kArmL, side), arm).Turn(Name(kForearmL, side), forearm).Turn(Name(kHandL, side), hand);
}

Clip Reaching(const char* name, float seconds, Side side, const std::vector<Reach>& reaches) {
    Clip clip(name, seconds);
    AddReach(clip, side, reaches);
    return clip;
}

Clip BothReaching(const char* name, float seconds, const std::vector<Reach>& reaches) {
    Clip clip = Reaching(name, seconds, kLeft, reaches);
    AddReach(clip, kRight, reaches);
    return clip;
}

// At -90 the fingers would be level and at -180 straight up, so these dip slightly and lean
// slightly forward.
constexpr Vec3 kFingersForward{-85, 0, 0};
constexpr Vec3 kFingersUp{-165, 0, 0};
// Seated, the chest joint is at 0.615, so before the chest leans the wrist is at 0.815, 6.5 cm
// above the table top and 3 cm past its near edge.
constexpr Vec3 kOnTable{0.13f, 0.2f, 0.33f};

// The whole body.

Clip Idle() {
    constexpr float kSeconds = 7;
    Clip clip("Idle", kSeconds);
    clip.Turn("Hips", Sway(kSeconds, {0, 0, -1}, {0, 0, 1}))
        .Turn("Chest", {{0, {0, 0, 1.5f}},
                        {1.75f, {-2, 0, 0}},
                        {3.5f, {0, 0, -1.5f}},
                        {5.25f, {-2, 0, 0}},
                        {kSeconds, {0, 0, 1.5f}}})
        .Turn("Head", {{0, {}},
                       {2, {}},
                       {2.6f, {2, 20, 2}},
                       {3.8f, {2, 18, 3}},
                       {4.6f, {0, -14, -2}},
                       {5.8f, {0, -12, -2}},
                       {6.5f, {}}});
    for (Side side : {kLeft, kRight}) {
        // The thighs roll against the hips, which keeps the legs still: at the start the hips have
        // -1 and the right thigh 2, halfway 1 and 0, a sum of 1 both times.
        clip.Turn(Name(kArmL, side), Sway(kSeconds, {3, 0, 7 * Outward(side)}, {0, 0, 9 * Outward(side)}))
            .Turn(Name(kForearmL, side), Hold({-14, 0, 0}))
            .Turn(Name(kThighL, side),
                  Sway(kSeconds, {0, 5 * Outward(side), 1 + Outward(side)}, {0, 5 * Outward(side), Outward(side) - 1}));
    }
    return clip.Loop();
}

// Samples a looping second; the curve takes the phase in radians.
Keys Cycle(const std::function<Vec3(float)>& curve) {
    // The 17 keys include both ends, where the phase is 0 and a full turn, so the loop closes.
    // They are joined by straight lines because the samples already carry the curve's shape.
    constexpr int kSamples = 16;
    Keys keys;
    for (int i = 0; i <= kSamples; ++i)
        keys.push_back({float(i) / kSamples, curve(2 * kPi * float(i) / kSamples), Ease::Linear});
    return keys;
}

Clip Walk() {
    using std::cos, std::max, std::sin;
    Clip clip("Walk", 1);
    // The hips bob twice a cycle, once for each step: highest at -0.004 as the legs pass, lowest
    // at -0.056 when they are spread. Chest and head yaw against them, so at the widest 5 - 10 + 4
    // leaves the face only 1 degree off straight.
    clip.Offset("Hips", Cycle([](float t) { return Vec3(0, 0.026f * cos(2 * t) - 0.03f, 0); }))
        .Turn("Hips", Cycle([](float t) { return Vec3(0, 5 * sin(t), 0); }))
        .Turn("Chest", Cycle([](float t) { return Vec3(3, -10 * sin(t), 1.5f * cos(t)); }))
        .Turn("Head", Cycle([](float t) { return Vec3(cos(2 * t) - 2, 4 * sin(t), 0); }));
    for (Side side : {kLeft, kRight}) {
        // The sign sets the two sides half a cycle apart, and each arm against its own leg. A
        // quarter into the cycle the right thigh is at 18, behind, and the right arm at -21, in
        // front.
        const float out = Outward(side);
        // The knee bends while the leg swings forward.
        clip.Turn(Name(kThighL, side),
                  Cycle([=](float t) { return Vec3(22 * out * sin(t) - 4 - 10 * max(0.f, -out * cos(t)), 0, 0); }))
            .Turn(Name(kShinL, side),
                  Cycle([=](float t) { return Vec3(6 + 48 * max(0.f, -out * cos(t + 0.3f)), 0, 0); }))
            .Turn(Name(kFootL, side), Cycle([=](float t) { return Vec3(-8 * out * sin(t), 0, 0); }))
            .Turn(Name(kArmL, side), Cycle([=](float t) { return Vec3(-24 * out * sin(t) + 3, 0, 7 * out); }))
            .Turn(Name(kForearmL, side), Cycle([=](float t) { return Vec3(-24 - 12 * out * sin(t), 0, 0); }));
    }
    return clip.Loop();
}

Clip Sit() {
    constexpr float kSeconds = 5, kHipsAboveSeat = 0.085f;
    Clip clip = BothReaching("Sit", kSeconds, {{0, kOnTable, {-85, -25, 0}}});
    // Lowers the hips by 0.265. Thighs at -75 and shins at 75 make the shins upright and put the
    // foot joints at about 0.072, close to their standing height of 0.07.
    clip.Offset("Hips", Hold({0, kSeatHeight + kHipsAboveSeat - kHipHeight, 0}))
        .Turn("Chest", Sway(kSeconds, {3, 0, 0}, {5, 0, 0}))
        .Turn("Head", Sway(kSeconds, {2, -8, 0}, {0, 8, 0}));
    for (Side side : {kLeft, kRight}) {
        clip.Turn(Name(kThighL, side), Hold({-75, 5 * Outward(side), 0})).Turn(Name(kShinL, side), Hold({75, 0, 0}));
    }
    return clip.Loop();
}

void AddBodyLayer(AnimatorLayer& layer) {
    // Sitting can begin from any state, but ends in Idle, so a figure that gets up to walk passes
    // through Idle first.
    const When standing = When::False("IsSitting");
    layer.State(Idle())
        .State(Walk(), "Pace", 1 / kStrideMetres)
        .State(Sit())
        .Go(kAny, "Sit", {When::True("IsSitting")}, 0.3f)
        .Go("Sit", "Idle", {standing}, 0.3f)
        .Go("Idle", "Walk", {When::Above("MoveSpeed", kStandingBelow)}, 0.2f)
        .Go("Walk", "Idle", {When::Below("MoveSpeed", kStandingBelow)}, 0.25f);
}

// What the arms keep doing while a flag is set.

Clip CarryBag() {
    // Moves the left arm alone. The hand's roll of 13 nearly cancels the arm's -15, so the bag
    // hangs upright; the clip's length and the sway's must stay equal.
    return Clip("CarryBag", 1.1f)
        .Loop()
        .Turn("ArmL", Sway(1.1f, {4, 0, -15}, {-3, 0, -15}))
        .Turn("ForearmL", Hold({-10, 0, 0}))
        .Turn("HandL", Hold({9, 0, 13}));
}

Clip PlayCards() {
    constexpr float kSeconds = 5;
    const Vec3 atFan{0.07f, 0.27f, 0.25f}, turnedIn{-100, -45, 0};
    Clip clip = Reaching("PlayCards", kSeconds, kLeft, {{0, {0.1f, 0.23f, 0.26f}, {-100, -25, 0}}});
    // The left hand holds the fan while the right one goes to it, rests there from 2.2 to 2.9,
    // lays a card at 3.5 and is back by 4.2. Its last key equals its first, so it waits on the
    // table until the loop restarts. The head turns to the fan before the hand arrives.
    AddReach(clip, kRight,
             {{0, kOnTable, kFingersForward},
              {1.6f, kOnTable, kFingersForward},
              {2.2f, atFan, turnedIn},
              {2.9f, atFan, turnedIn},
              {3.5f, {0.1f, 0.21f, 0.41f}, {-75, 0, 0}},
              {4.2f, kOnTable, kFingersForward}});
    return clip
        .Turn("Head",
              {{0, {8, 0, 0}}, {1.4f, {18, -10, 0}}, {2.9f, {18, -8, 4}}, {3.6f, {12, 3, 0}}, {kSeconds, {8, 0, 0}}})
        .Loop();
}

Clip Flinch() {
    const Vec3 guard{0.12f, 0.44f, 0.25f}, waft{0.2f, 0.47f, 0.24f};
    return BothReaching("Flinch", 0.4f, {{0, guard, kFingersUp}, {0.2f, waft, kFingersUp}, {0.4f, guard, kFingersUp}})
        .Turn("Chest", Hold({-9, 0, 0}))
        .Turn("Head", Sway(0.4f, {6, 26, 0}, {6, 34, 0}))
        .Loop();
}

Clip HoldOutPayment() {
    // The grip is measured from the figure's origin and a reach from the chest joint, hence the
    // subtraction; the wrist also stays 0.1 short of the grip.
    const Vec3 wrist = kPaymentGrip - Vec3(0, kChestHeight, 0.1f);
    return Reaching("HoldOutPayment", 1, kRight, {{0, wrist, kFingersForward}})
        .Turn("Chest", Hold({2, 0, 0}))
        .Turn("Head", Hold({0, 0, 5}));
}

// One state at a time, and earlier flags win.
void AddHeldStates(AnimatorLayer& layer, const std::vector<std::pair<const char*, Clip>>& states) {
    layer.State(Clip("Free"));
    // Collects the flags already handled, each required to be false. The state for IsPlaying
    // therefore needs the three flags before it to be off, and Free needs them all off, so exactly
    // one state's conditions hold at a time.
    std::vector<When> noneBefore;
    for (const auto& [flag, clip] : states) {
        std::vector<When> conditions = noneBefore;
        conditions.push_back(When::True(flag));
        layer.State(clip).Go(kAny, clip.Name(), conditions, 0.2f);
        noneBefore.push_back(When::False(flag));
    }
    layer.Go(kAny, "Free", noneBefore, 0.25f);
}

// Gestures, which play once.

Clip GrabItem() {
    // The arm is stretched out from the first key; the 0.14 s blend into the gesture does the
    // reaching.
    return Reaching("GrabItem", 0.75f, kRight,
                    {{0, {0.14f, 0.3f, 0.44f}, kFingersForward},
                     {0.25f, {0.12f, 0.3f, 0.44f}, kFingersForward},
                     {0.75f, {-0.02f, 0.06f, 0.2f}, {-50, -60, 0}}})
        .Turn("Chest", {{0, {10, -8, 0}}, {0.25f, {10, -10, 0}}, {0.75f, {4, -18, 0}}});
}

Clip ScanItem() {
    return Reaching("ScanItem", 0.5f, kRight,
                    {{0, {0.3f, 0.2f, 0.38f}, {-80, 20, 0}},
                     {0.15f, {0.28f, 0.2f, 0.38f}, {-80, 20, 0}},
                     {0.5f, {0, 0.22f, 0.34f}, {-80, -30, 0}}})
        .Turn("Chest", {{0, {8, 8, 0}}, {0.5f, {8, -10, 0}}})
        .Turn("Head", Hold({12, 0, 0}));
}

Clip Wave() {
    std::vector<Reach> reaches;
    // Seven keys 0.2 s apart fill the clip's 1.2 s, with the wrist going between x 0.37 and 0.48.
    for (int i = 0; i < 7; ++i)
        reaches.push_back({0.2f * float(i), {i % 2 ? 0.48f : 0.37f, 0.56f, 0.18f}, {-170, 0, 0}});
    return Reaching("Wave", 1.2f, kRight, reaches).Turn("Head", Hold({0, 0, 6}));
}

Clip ShakeHead() {
    return Clip("ShakeHead", 1.1f)
        .Turn("Head", {{0, {6, 0, 0}},
                       {0.15f, {8, 26, 0}},
                       {0.4f, {8, -26, 0}},
                       {0.65f, {8, 22, 0}},
                       {0.9f, {8, -16, 0}},
                       {1.1f, {4, 0, 0}}});
}

std::vector<Clip> Emotes() {
    const Vec3 high{0.36f, 0.72f, 0.16f}, low{0.35f, 0.54f, 0.2f}, chin{0.05f, 0.37f, 0.2f}, brow{0.06f, 0.52f, 0.22f};
    // The position in this list is the RandomPlayIndex that plays the emote, from 0 for Cheer to 4
    // for Laugh, so reordering changes which one a caller gets.
    return {
        Reaching("Cheer", 1.4f, kRight,
                 {{0, low, kFingersUp}, {0.35f, high, kFingersUp}, {0.7f, low, kFingersUp}, {1.05f, high, kFingersUp}})
            .Turn("Chest", Hold({-6, 0, 0}))
            .Turn("Head", Hold({-12, 0, 0})),
        Reaching("Ponder", 2.4f, kRight, {{0, chin, {-150, -40, 0}}}).Turn("Head", Sway(2.4f, {6, 0, -8}, {2, 8, -12})),
        Reaching("Groan", 2, kRight, {{0, brow, kFingersUp}})
            .Turn("Chest", Hold({12, 0, 0}))
            .Turn("Head", Sway(2, {16, -8, 0}, {18, 8, 0})),
        Reaching("SlamCard", 1.2f, kRight,
                 {{0, low, kFingersUp},
                  {0.5f, {0.24f, 0.62f, 0.22f}, kFingersUp},
                  {0.68f, {0.1f, 0.25f, 0.42f}, kFingersForward}})
            .Turn("Chest", {{0, {-4, 8, 0}}, {0.5f, {-6, 10, 0}}, {0.68f, {10, -8, 0}}}),
        Clip("Laugh", 1.4f)
            .Turn("Head", Hold({-16, 0, 0}))
            .Turn("Chest", {{0, {-4, 0, 0}},
                            {0.2f, {-10, 0, 0}},
                            {0.4f, {-4, 0, 0}},
                            {0.6f, {-10, 0, 0}},
                            {0.8f, {-4, 0, 0}},
                            {1, {-10, 0, 0}},
                            {1.4f, {}}}),
    };
}

// Lets a gesture interrupt any state of its layer, and returns to Calm when it has finished. Calm
// must exist in the layer under that name.
void AddGesture(AnimatorLayer& layer, const Clip& clip, std::vector<When> conditions) {
    layer.State(clip)
        .Go(kAny, clip.Name(), std::move(conditions), 0.14f)
        .Go(clip.Name(), "Calm", {When::Finished()}, 0.3f);
}

void AddGestureLayer(AnimatorLayer& layer) {
    layer.State(Clip("Calm"));
    // The trigger has the clip's own name, so renaming one of these clips also renames the
    // parameter that game code sets.
    for (const Clip& clip : {GrabItem(), ScanItem(), Wave(), ShakeHead()})
        AddGesture(layer, clip, {When::Trigger(clip.Name())});
    // Emotes share one trigger, so the index must be set by the time it fires.
    for (int index = 0; const Clip& clip : Emotes()) {
        AddGesture(layer, clip, {When::Trigger("PlayGameEmote"), When::Equals("RandomPlayIndex", index++)});
    }
}

}  // namespace

std::shared_ptr<const AnimatorGraph> FigureMotion() {
    // Built on the first call and then shared; it is const because a change would reach every
    // figure that uses it.
    static const auto shared = [] {
        auto graph = std::make_shared<AnimatorGraph>();
        AddBodyLayer(graph->AddLayer());
        AddHeldStates(graph->AddLayer(),
                      {{"IsHoldingBox", BothReaching("CarryBox", 1, {{0, {0.2f, 0.11f, 0.35f}, {-75, 0, 0}}})},
                       {"IsBeingSprayed", Flinch()},
                       {"HandingOverCash", HoldOutPayment()},
                       {"IsPlaying", PlayCards()}});
        // The bag has a layer of its own, so its flag does not compete with the four above.
        AddHeldStates(graph->AddLayer(), {{"HoldingBag", CarryBag()}});
        AddGestureLayer(graph->AddLayer());
        return graph;
    }();
    return shared;
}

}  // namespace art
