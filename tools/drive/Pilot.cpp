/*
 * Turns the view, walks the player and moves the pointer by feeding input for a frame and then
 * reading back what the game made of it. Walking to a node picks a standing spot by sight and
 * path, then follows the path by turning towards each waypoint while pushing forward, with a
 * sidestep and a new path when progress stops. Aiming turns the view, or moves the pointer when
 * that is free. The chosen device and the learnt degrees per pixel are kept between calls. What
 * cannot be done ends in a `Failure`.
 */
#include "tools/drive/Pilot.h"

#include "engine/input/Input.h"
#include "engine/nav/Nav.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Walker.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "tools/drive/AdvertState.h"
#include "tools/drive/Devices.h"
#include "tools/drive/Frames.h"
#include "tools/drive/Lookup.h"

namespace pilot {
namespace {

constexpr float kAimTolerance = 0.15f;
constexpr int kAimFrames = 90;
// Tried in this order; a later ring counts only when no spot on the one before will do.
constexpr float kStandDistances[] = {1.3f, 0.9f, 1.8f};
constexpr int kStandDirections = 16;
constexpr float kDetourForFront = 5;
constexpr float kArrivalDistance = 0.2f;
constexpr float kLookAhead = 0.45f;
constexpr int kStuckFrames = 45;
constexpr int kMostSidesteps = 8;
constexpr float kPixelsAtFullStick = 40;
constexpr float kSwipePixels = 24;

Device steering = Device::Keys;

/// Learnt while turning, since it follows the player's settings. Yaw, then pitch.
Vec2 degreesPerPixel{0.125f, 0.125f};

Camera& View() {
    if (!Camera::Main()) throw Failure("there is no camera");
    return *Camera::Main();
}

Vec3 Eye() { return View().GetNode().Position(); }

// Yaw in x and pitch in y, to match the axes of the pixels sent; Euler angles have pitch first.
Vec2 Heading(Vec3 direction) {
    const Vec3 angles = EulerAngles(LookRotation(direction));
    return {angles.y, angles.x};
}

// The short way round on each axis: from 350 to 10 degrees is 20, not -340.
Vec2 Turn(Vec2 from, Vec2 to) { return {DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y)}; }
Vec2 TurnNeeded(Vec3 point) { return Turn(Heading(View().GetNode().Forward()), Heading(point - Eye())); }

/// One frame. The amount is what the game is to read, beyond the dead zone.
void PushRightStick(Vec2 amount) {
    constexpr float kDeadZone = 0.19f;
    // Zero must stay zero, or a resting stick would be pushed to the edge of the dead zone. Other
    // amounts are spread over the rest: 0.5 becomes 0.19 + 0.81 * 0.5 = 0.595.
    const auto deflection = [](float x) { return x == 0 ? 0 : std::copysign(Lerp(kDeadZone, 1, std::abs(x)), x); };
    devices::PadAxis("rightx", deflection(amount.x));
    devices::PadAxis("righty", deflection(amount.y));
    frames::Step();
    devices::PadAxis("rightx", 0);
    devices::PadAxis("righty", 0);
}

/// One frame, or three for a finger. The pad moves `kPixelsAtFullStick` at most.
void MoveLook(Vec2i pixels) {
    constexpr int kLookFinger = 8;
    if (steering == Device::Pad) return PushRightStick(Vec2(pixels) / kPixelsAtFullStick);
    if (steering == Device::Keys) {
        devices::MouseBy(pixels);
        return frames::Step();
    }
    // A short drag would be a tap, so the finger first goes out and back.
    const Vec2 from = Vec2(Screen::Size()) / 2.0f, to = from + Vec2(pixels);
    devices::Finger(kLookFinger, devices::Phase::Down, from);
    frames::Step();
    // The detour cancels out, as the last point is reckoned from the start: the finger ends
    // exactly `pixels` from where it went down.
    for (const Vec2& point : {from + Vec2(kSwipePixels, 0), to}) {
        devices::Finger(kLookFinger, devices::Phase::Move, point);
        frames::Step();
    }
    devices::Finger(kLookFinger, devices::Phase::Up, to);
}

/// Holds a walking direction, x right and y forward, until it is given zero.
void MoveFeet(Vec2 direction) {
    constexpr int kStickFinger = 7;
    // Keys and axes can be set again every frame, but a finger goes down or up once, so this
    // remembers which came last. A new direction is not sent while the finger is down; pass zero
    // first, as Sidestep does.
    static bool isFingerDown = false;
    if (steering == Device::Keys) {
        devices::Key("W", direction.y > 0);
        devices::Key("A", direction.x < 0);
        devices::Key("D", direction.x > 0);
    } else if (steering == Device::Pad) {
        devices::PadAxis("leftx", direction.x);
        // The stick's axis grows downwards, so forward is negative.
        devices::PadAxis("lefty", -direction.y);
    } else if (const bool isWanted = direction != Vec2(0); std::exchange(isFingerDown, isWanted) != isWanted) {
        const Rect stick = lookup::NodeNamed("TouchStick").Get<Widget>()->ScreenRect();
        devices::Finger(kStickFinger, isWanted ? devices::Phase::Down : devices::Phase::Up,
                        devices::FlipY(stick.Center() + direction * stick.Size() * 0.4f));
    }
}

/// A level-up may bring the panel at any moment, and it holds the player.
void WaitOutAdvertPanel() {
    constexpr float kLongerThanPanel = 5;
    frames::Until(kLongerThanPanel, [] { return !IsAdvertPanelUp(); });
}

// Sends one look movement and learns from its effect. With the mouse and 0.125 degrees per pixel,
// 10 degrees are 80 pixels; if the view turns only 8, then 0.1 is kept for the next call. Large
// turns take several calls.
void TurnBy(Vec2 degrees) {
    // This comes before the heading is read, since a view held by the panel would give a false
    // measure.
    WaitOutAdvertPanel();
    constexpr float kLargestTurn = 40;
    constexpr int kPixelsToLearnFrom = 8;
    const Vec2 before = Heading(View().GetNode().Forward());
    // Turns stay well below 180 degrees, beyond which the measured angle would come out as a
    // shorter one the other way.
    Vec2 wanted = glm::clamp(degrees, -kLargestTurn, kLargestTurn) / degreesPerPixel;
    if (steering == Device::Pad) wanted = glm::clamp(wanted, -kPixelsAtFullStick, kPixelsAtFullStick);
    const Vec2i pixels(glm::round(wanted));
    MoveLook(pixels);
    const Vec2 turned = Turn(before, Heading(View().GetNode().Forward()));
    for (int axis = 0; axis < 2; ++axis) {
        // The sign is learnt too, so an inverted axis corrects itself. Zero pixels make this a
        // division by zero, but the test of their number keeps the result out. A view that hardly
        // moved says nothing of the scale.
        const float measured = turned[axis] / float(pixels[axis]);
        if (std::abs(pixels[axis]) >= kPixelsToLearnFrom && std::abs(measured) > 0.02f)
            degreesPerPixel[axis] = measured;
    }
}

/// Whether nothing solid lies before the point. Another trigger hides it only from a trigger on the same layer, as
/// one shelf compartment hides the next.
bool IsInSight(Vec3 eye, Vec3 point, const Node& target) {
    const LayerMask unseen =
        Layers::Mask({"Ignore Raycast", "MoveStateBlockedArea", "MoveStateValidArea", "MoveStateValidWarehouseArea"});
    const Vec3 direction = Normalized(point - eye);
    // Each pass starts just behind the last thing seen through; once past the point, nothing hid
    // it.
    for (Vec3 from = eye; glm::dot(point - from, direction) > 0;) {
        const auto hit = Physics::Raycast(from, direction, Distance(from, point), ~unseen);
        if (!hit || hit->node == &target) return true;
        const bool isSeenThrough =
            hit->node->Get<Walker>() ||
            (hit->node->Layer() != target.Layer() && (hit->collider->IsTrigger() || target.IsWithin(*hit->node)));
        // A target without a collider of its own is also seen when the ray meets something within
        // it.
        if (!isSeenThrough) return !target.Get<Collider>() && hit->node->IsWithin(target);
        // Without this small step the next ray could meet the same surface again.
        from = hit->point + direction * 0.005f;
    }
    return true;
}

/// The middle first, then points towards the faces and edges of its box.
std::vector<Vec3> AimPoints(const Node& target) {
    const Collider* collider = target.GetInChildren<Collider>();
    if (!collider) return {target.Position()};
    const auto* box = dynamic_cast<const BoxCollider*>(collider);
    // Never empty, and the middle comes first, which the callers of front() rely on. A box gives
    // 27 points, kept inside it: on a box 1 wide the outer ones lie 0.1 from the face. With
    // another collider all of them are its centre.
    std::vector<Vec3> points;
    for (const float x : {0.0f, -0.4f, 0.4f}) {
        for (const float y : {0.0f, 0.4f, -0.4f}) {
            for (const float z : {0.0f, -0.4f, 0.4f}) {
                const Vec3 offset = box ? box->Size() * Vec3(x, y, z) : Vec3(0);
                points.push_back(collider->GetNode().ToWorld(collider->Center() + offset));
            }
        }
    }
    return points;
}

std::optional<Vec3> PointInSight(Vec3 eye, const Node& target) {
    constexpr float kSteepestLook = 57;
    for (const Vec3& point : AimPoints(target)) {
        // A pitch of 350 counts as -10 here. The limit matters only while the pointer is captured,
        // since a free one needs no turn of the view.
        const bool canFace = std::abs(DeltaAngle(0, Heading(point - eye).y)) < kSteepestLook;
        if ((canFace || !Window::IsPointerCaptured()) && IsInSight(eye, point, target)) return point;
    }
    return std::nullopt;
}

/// The nearest by path, but rather in front of the node than beside or behind it.
Vec3 StandPoint(const Node& target) {
    const Vec3 middle = Flat(AimPoints(target).front()), eyeHeight = Eye() - Feet();
    for (const float distance : kStandDistances) {
        std::optional<Vec3> best;
        float lowestCost = 0;
        for (int i = 0; i < kStandDirections; ++i) {
            const Vec3 direction = Yaw(360.0f * float(i) / kStandDirections) * kForward;
            const Vec3 spot = middle + direction * distance;
            // Sight is judged from where the eye would be at the spot, not from where it is now.
            if (!IsInSight(spot + eyeHeight, AimPoints(target).front(), target) &&
                !PointInSight(spot + eyeHeight, target))
                continue;
            const Path path = Nav::FindPath(Feet(), spot);
            if (path.waypoints.empty() || Distance(Flat(path.waypoints.back()), spot) > kArrivalDistance) continue;
            // The front is the side that Forward points away from: it takes 5 off the cost, and
            // the opposite side adds 5. A path of 6 to the front costs 1 and beats one of 2 to the
            // back, which costs 7.
            const float cost = float(path.waypoints.size()) * Nav::kWaypointSpacing +
                               kDetourForFront * glm::dot(direction, target.Forward());
            if (best && cost >= lowestCost) continue;
            best = spot;
            lowestCost = cost;
        }
        if (best) return *best;
    }
    throw Failure("there is no way to '" + target.Name() + "'");
}

void Sidestep(float side, int frameCount) {
    MoveFeet({});
    // By touch, the finger has to lift before it can go down in a new direction.
    frames::Step();
    MoveFeet({side, 0});
    frames::Step(frameCount);
    MoveFeet({});
}

void SteerPadPointer(Vec2 goal) {
    constexpr float kFullPushPixels = 25, kNearEnough = 1.5f;
    for (int frame = 0; Distance(Vec3(Input::PointerPosition(), 0), Vec3(goal, 0)) > kNearEnough; ++frame) {
        if (frame > 3 * kAimFrames) throw Failure("the pad does not move the pointer there");
        const Vec2 way = goal - Input::PointerPosition();
        // Full push from 25 pixels away, then easing off. The root keeps it from fading too soon:
        // at 4 pixels it is sqrt(0.16) = 0.4. The flip is there because the pointer's y grows
        // upwards and the stick's downwards.
        PushRightStick(glm::normalize(way) * Vec2(1, -1) * std::sqrt(Clamp01(glm::length(way) / kFullPushPixels)));
    }
}

/// False when something that the path does not know of is in the way.
bool Follow(const std::vector<Vec3>& waypoints) {
    constexpr float kStraightEnough = 35;
    Vec3 lastProgress = Feet();
    size_t next = 0;
    // The list must not be empty. The count starts again only when the player has got 0.45 away
    // from the last marked place, so swaying on the spot is no progress.
    for (int stillFrames = 0; Distance(Flat(Feet()), Flat(waypoints.back())) > kArrivalDistance; ++stillFrames) {
        while (next + 1 < waypoints.size() && Distance(Flat(Feet()), Flat(waypoints[next])) < kLookAhead) ++next;
        const Vec2 turn = TurnNeeded(Flat(waypoints[next]) + kUp * Eye().y);
        // Walks only while roughly facing the waypoint, else turns on the spot. The feet are set
        // before TurnBy because that steps the frame, even for a turn of nothing.
        MoveFeet({0, std::abs(turn.x) < kStraightEnough ? 1 : 0});
        TurnBy(turn);
        if (Distance(Feet(), lastProgress) > kLookAhead) {
            lastProgress = Feet();
            stillFrames = 0;
        }
        if (stillFrames > kStuckFrames) break;
    }
    MoveFeet({});
    // Measured anew, since the loop also ends when the player is stuck.
    return Distance(Flat(Feet()), Flat(waypoints.back())) <= kArrivalDistance;
}

}  // namespace

void SteerBy(Device device) { steering = device; }

Vec3 Feet() {
    static Ref<Walker> walker;
    if (!walker) walker = FindComponent<Walker>();
    return walker ? walker->Position() : Vec3(0);
}

void WalkTo(Vec3 spot) {
    constexpr int kStoppingFrames = 12, kSidestepFrames = 14;
    constexpr float kNearEnough = 0.5f;
    for (int sidesteps = 0; sidesteps <= kMostSidesteps; ++sidesteps) {
        const Path path = Nav::FindPath(Feet(), spot);
        // Looser than the 0.2 in Follow, which measures to the path's end and not to the spot.
        if (path.waypoints.empty() || Distance(Flat(path.waypoints.back()), Flat(spot)) > kNearEnough) {
            throw Failure("there is no way there");
        }
        if (Follow(path.waypoints)) return frames::Step(kStoppingFrames);
        // Right and left by turns, and longer after each pair: 14 frames, 14, 28, 28, 42. The next
        // round plans a new path from there.
        Sidestep(sidesteps % 2 ? -1 : 1, kSidestepFrames * (1 + sidesteps / 2));
    }
    throw Failure("the player is stuck");
}

void WalkTo(Node& target) { WalkTo(StandPoint(target)); }

void AimAt(Vec3 point) {
    WaitOutAdvertPanel();
    if (!Window::IsPointerCaptured()) {
        const Vec3 onScreen = View().WorldToScreenPoint(point);
        // A point behind the camera can also project onto the screen, so its depth is tested
        // first.
        if (onScreen.z <= 0 || !Rect{{}, Screen::Size()}.Contains(onScreen)) throw Failure("it is out of view");
        if (steering == Device::Touch) throw Failure("a finger does not aim here; touch the point that `where` gives");
        if (steering == Device::Pad) {
            SteerPadPointer(onScreen);
        } else {
            devices::MouseTo(devices::FlipY(onScreen));
        }
        return frames::Step(2);
    }
    for (int frame = 0; frame < kAimFrames; ++frame) {
        const Vec2 turn = TurnNeeded(point);
        // Less than one pixel's turn cannot be asked for: where a pixel turns 0.3 degrees, an
        // error below 0.3 will do.
        if (glm::all(glm::lessThan(glm::abs(turn), glm::max(glm::abs(degreesPerPixel), kAimTolerance)))) {
            return frames::Step(2);
        }
        TurnBy(turn);
    }
    throw Failure("the view does not turn that way");
}

Vec2 ScreenPointOf(const Node& target) { return devices::FlipY(View().WorldToScreenPoint(AimPoints(target).front())); }

void AimAt(Node& target) {
    const std::optional<Vec3> point = PointInSight(Eye(), target);
    if (!point) throw Failure("'" + target.Name() + "' is not in sight");
    AimAt(*point);
}

}  // namespace pilot
