/*
 * Builds a room with three demos in it: a figure that walks to a goal around obstacles, a browser
 * of one-shot effects with signs to click, and a panel that takes effects from a pool and returns
 * them. `BuildEffectsScene` lays the ground and the nav surface first, then the signs, then the
 * mover, whose `SeekerTest` it hands to the pool panel. That panel uses the mover twice, to carry
 * slashes and to find the goal. Per-frame work is done by small `SceneScript` handlers that hold
 * references to the nodes and widgets built here.
 */
#include <fmt/core.h>

#include "art/MeshBuilder.h"
#include "art/Props.h"
#include "engine/anim/Animator.h"
#include "engine/core/Lists.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Locale.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Kit.h"
#include "game/devtools/SeekerTest.h"
#include "game/frame/SoundManager.h"
#include "scenes/developer/DemoEffects.h"
#include "scenes/developer/DeveloperScenes.h"
#include "scenes/developer/Rack.h"
#include "scenes/developer/Stage.h"
#include "scenes/screens/PadMenus.h"
#include "scenes/shop/Masonry.h"

namespace scenes {
namespace {

using namespace art;

// On the floor, so the second number is z and not height.
constexpr Vec2 kRoomMin{-8, -11}, kRoomMax{8, 3.5f};
// Used by the camera and by the signs, so that the signs face it squarely. Change it here for
// both.
constexpr float kCameraPitch = 17;
// Turns canvas units into metres: an arrow sign of 60 units is 0.51 m wide.
constexpr float kMetresPerUnit = 0.0085f;
// The goal starts at the first place and the mover at the second, so there is a path to walk from
// the beginning, with both planters in the way.
constexpr Vec3 kGoals[] = {{3.8f, 0, 0.6f}, {-3.8f, 0, 0.6f}, {0, 0, 2.2f}};

void BuildObstacles(Node& root) {
    MeshBuilder b;
    for (float x : {-1.9f, 1.9f}) {
        // Keeps its transform in force until the end of the loop body, so it needs a name even
        // though nothing reads it.
        const auto place = b.At({x, 0, 0.6f}, {0, 90, 0});
        AddFlowerBox(b, 2.2f, kTeal, x < 0 ? kGold : kCoral);
        // Matches the box drawn above by hand: turned by 90 degrees, its 2.2 m run along z from
        // 0.6 - 1.1 = -0.5 to 0.6 + 1.1 = 1.7. Change both together.
        AddSolid(root, {x - 0.3f, -0.5f, x + 0.3f, 1.7f}, 0, 1, "Obstacles");
    }
    AddModel(root, "Planters", b.Build());
    AddSolid(root, {kRoomMin.x, kRoomMin.y, kRoomMax.x, kRoomMax.y}, -0.2f, 0, "Ground");
    // Added after the solids, whose two layers it names in its mask.
    root.Add<NavSurface>(kRoomMin, kRoomMax, Layers::Mask({"Ground", "Obstacles"}));
}

Node& BuildGoal(Node& root) {
    MeshBuilder b;
    b.Cylinder({}, 0.35f, 0.03f, kGold, 16);
    b.Cylinder({0, 0, 0.3f}, 0.025f, 1.3f, kPaper);
    b.Extrude({0, 0.9f, 0.3f}, {{0, 0}, {0.55f, 0.2f}, {0, 0.4f}}, 0.02f, kCoral);
    return AddModel(root, "Goal", b.Build(), kGoals[0]);
}

// Turns the figure the way it goes, works its legs and draws what is left of its path.
void ShowWalk(const SeekerTest& mover, const Figure& figure, LineRenderer& line, Vec3 step) {
    // `step` is the way covered since the last frame. At a speed of 0.025, less than 0.00625
    // counts as standing, so a tiny drift does not set the legs going.
    const bool isWalking = Length(step) > mover.speed / 4;
    figure.animator->SetFloat("MoveSpeed", isWalking ? 1 : 0);
    // The speed is per step, and 60 steps a second make 0.025 into a pace of 1.5.
    figure.animator->SetFloat("Pace", mover.speed * 60);
    // A figure at rest keeps its facing, as a step of zero length has no direction to look in.
    if (isWalking)
        figure.root->SetRotation(Lerp(figure.root->Rotation(), LookRotation(Flat(step)), Time::Delta() * 10));
    // Copies the waypoints from the current one on, so the line gets shorter as the figure walks.
    // Without a path the old points stay.
    if (mover.path)
        line.points.assign(mover.path->waypoints.begin() + mover.currentWaypoint, mover.path->waypoints.end());
}

SeekerTest& BuildMover(Node& root) {
    Node& node = root.AddChild("Mover", kGoals[1]);
    Look look = rack::Outfit({}, 7, 1);
    look.apron = kCoral;
    const Figure figure = BuildFigure(node, look.body);
    Dress(figure, look);
    node.Add<Seeker>();
    auto& mover = node.Add<SeekerTest>();
    mover.targetPosition = BuildGoal(root);
    mover.speed = 0.025f;
    mover.nextWaypointDistance = 0.15f;

    // A child of the root and not of the mover, so the line does not travel with the figure. It is
    // raised by 5 cm to clear the floor.
    auto& line = root.AddChild("Path", {0, 0.05f, 0}).Add<LineRenderer>();
    line.width = 0.06f;
    line.color = kPaper;
    // The handler outlives this function. It copies `figure`, refers to the mover and the line,
    // and keeps `last` as its own state, which is why it is `mutable`.
    node.Add<SceneScript>().onFrame = [&mover, figure, &line, last = node.Position()]() mutable {
        const Vec3 now = mover.GetNode().Position();
        // `exchange` stores the new position and gives back the old one, so the difference is this
        // frame's step.
        ShowWalk(mover, figure, line, now - std::exchange(last, now));
    };
    return mover;
}

// A sign in the demo's plane that leans back to face the camera. Its collider lies before the background's.
Canvas& AddSign(Node& root, const char* name, Vec2 position, Vec2 size) {
    Node& node = root.AddChild(name, {position, 0});
    // It is 0.2 deep against the background's 0.1, both around z = 0, so its front face is at -0.1
    // and the other at -0.05. A ray from the camera meets the sign first. The collider stays
    // upright while the canvas leans.
    node.Add<BoxCollider>(Vec3(size * kMetresPerUnit, 0.2f)).SetTrigger();
    Canvas& canvas = kit::WorldCanvas(node, "Sign", size, kMetresPerUnit);
    canvas.GetNode().SetLocalRotation(Euler(kCameraPitch, 0, 0));
    return canvas;
}

void AddArrow(Node& root, const char* name, const char* icon, float x) {
    Canvas& sign = AddSign(root, name, {x, 3.85f}, {60, 60});
    // The canvas is a child of the node that has the name and the collider, and the arrow belongs
    // with the collider.
    sign.GetNode().Parent()->Add<EffectsDemo::Arrow>();
    kit::IconTile(sign, icon, Theme::kGold, 60);
}

void BuildDemo(Node& root) {
    root.AddChild(EffectsDemo::kBackground).Add<BoxCollider>(Vec3(40, 40, 0.1f)).SetTrigger();
    AddArrow(root, EffectsDemo::kLeftArrow, "left", -1.75f);
    AddArrow(root, EffectsDemo::kRightArrow, "right", 1.75f);

    Image& note = kit::Box(AddSign(root, EffectsDemo::kInstructions, {0, 3}, {470, 100}), Theme::kGlass, 14).Fill();
    note.AsColumn(2).Justify(Align::Center);
    for (const char* term : {"Click anywhere, or press Space, to play it", "Z and X, or the arrows, change the effect",
                             "Click this note to remove it"})
        kit::Text(note, term).Centered().SetColor(kWhite);

    auto& demo = root.AddChild("EffectsDemo").Add<EffectsDemo::GameManager>();
    demo.fx_templates = DemoEffects();
    Image& plate = kit::Box(AddSign(root, "EffectName", {0, 3.85f}, {320, 60}), Theme::kPaper, 16).Fill();
    demo.text_fx_name = kit::Value(plate, {}, kit::kTitle).Fill().Centered();
}

// Returns the first active copy in the order of the pool. Empty entries are skipped, and with no
// copy out nothing happens.
void ReturnOne(PoolObjectType type) {
    const PoolingManager::Pool& pool = PoolingManager::PoolOf(type);
    const auto out = std::ranges::find_if(pool, [](const Node* copy) { return copy && copy->IsActive(); });
    if (out != pool.end()) PoolingManager::DeactivateObject(**out);
}

// `take` returns the node it got, or null when there was none to take; the sound tells the two
// apart.
void AddPoolCard(Node& row, const std::string& term, PoolObjectType type, std::function<Node*()> take) {
    Image& card = kit::Card(row);
    Widget& words = kit::Column(card, 0).Width(112);
    kit::Text(words, term, kit::kStrong);
    Label& count = kit::Value(words, {}, kit::kCaption);
    // Asks the pool on each frame, so the count is right whichever button changed it. With one of
    // three copies out it reads 2/3.
    card.GetNode().Add<SceneScript>().onFrame = [&count, type] {
        count.SetText(
            Tr("XXX free", fmt::format("{}/{}", PoolingManager::FreeCount(type), Count(PoolingManager::PoolOf(type)))));
    };
    kit::PrimaryButton(card, "Take").Named("Take " + term).OnClick([take] {
        SoundManager::PlayAudio(take() ? "SFX_Throw" : "SFX_Popup_Low", 0.5f);
    });
    kit::SecondaryButton(card, "Return").Named("Return " + term).OnClick([type] { ReturnOne(type); });
}

void BuildPoolPanel(Node& root, SeekerTest& mover) {
    auto& pool = root.AddChild("Pool").Add<PoolingManager>();
    // Set right after the component is added, before anything asks the pool for a copy.
    pool.m_PoolFXDataAsset = PooledEffects();
    pool.m_SlashHitFXInitCount = 3;

    Canvas& canvas = kit::Screen(root, "PoolScreen", kit::Layer::Screen);
    Image& panel = kit::Panel(canvas).AsRow(Theme::kGap, 12).AlignItems(Align::Center).At(Anchor::Bottom, {0, 16});
    AddPoolCard(panel, "Explosion", PoolObjectType::explosionFX, [] {
        // The count is read before the copy is taken, so the explosions stand in a row: with 3
        // free the next is at x = 2.5, with 2 free at 3.5, with 1 free at 4.5.
        const float x = 5.5f - float(PoolingManager::FreeCount(PoolObjectType::explosionFX));
        return PoolingManager::ActivateObject(PoolObjectType::explosionFX, {x, 1.2f, 2.8f}, Yaw(0));
    });
    // One metre above the mover's feet and a child of it. It is passed along with its position, so
    // that the slash belongs to the walking figure.
    Node& chest = mover.GetNode().AddChild("EffectAnchor", {0, 1, 0});
    AddPoolCard(panel, "Slash", PoolObjectType::slashHitFX, [&chest] {
        return PoolingManager::ActivateObject(PoolObjectType::slashHitFX, chest.Position(), Yaw(0), &chest);
    });
    kit::SecondaryButton(panel, "Move the goal", "move").OnClick([&goal = *mover.targetPosition] {
        // Finds the present place by its position and goes on to the next, from the last back to
        // the first. The goal therefore has to stand exactly on one of `kGoals`.
        goal.SetPosition(kGoals[(IndexOf(kGoals, goal.Position()) + 1) % Count(kGoals)]);
    });
    NavigateWhileShown(panel, nullptr);
}

}  // namespace

void BuildEffectsScene(Node& root) {
    BuildStage(root, kRoomMin, kRoomMax, Lighter(kPlum, 0.15f), 30);
    root.AddChild("Camera", {0, 4.2f, -9}, Euler(kCameraPitch, 0, 0)).Add<Camera>().fieldOfView = 38;
    BuildObstacles(root);
    BuildDemo(root);
    BuildPoolPanel(root, BuildMover(root));
}

}  // namespace scenes
