/*
 * Builds the player as a chain of nodes: the controller's node, the body with its collider and
 * walker, the head that looks around, the camera, and the hands that hang on the camera and so
 * move with the view. Each step stores what it makes in the controller's fields, and later steps
 * read those fields, so the order of the calls matters. The hands hold empty places and ready
 * effects for goods, cards, a box of packs and a spray. Hints, pad pointer and crosshair are added
 * to the root instead, apart from the moving body.
 */
#include "scenes/shop/PlayerRig.h"

#include "art/MeshBuilder.h"
#include "engine/anim/CameraRig.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Walker.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Kit.h"
#include "game/frame/effects/ImageFadeInOut.h"
#include "game/player/CameraController.h"
#include "game/player/CameraFOVControl.h"
#include "game/player/CameraMouseInput.h"
#include "game/player/InputTooltipListDisplay.h"
#include "game/player/InteractionPlayerController.h"
#include "game/player/PadPointer.h"
#include "scenes/screens/ActionHints.h"
#include "scenes/screens/Crosshair.h"
#include "scenes/shop/FloorPlan.h"

namespace scenes {
namespace {

using Player = InteractionPlayerController;

// Metres, with the feet at the body's origin. The eyes are 0.13 below the top of the capsule.
constexpr float kBodyRadius = 0.25f;
constexpr float kBodyHeight = 1.75f;
constexpr float kEyeHeight = 1.62f;

// People pass through the player and through boxes, so that nobody is ever pinned or bulldozed; goods on the counter
// are disturbed by nothing that moves.
void SetUpCollisions() {
    // Collisions are switched off by pairs of layers, so this holds for the whole physics world
    // and not just for the player. Pairs that are not listed, such as an item with another item,
    // are left as they are.
    constexpr std::pair<const char*, const char*> kPassThrough[] = {
        {"Player", "Customer"}, {"Physics", "Customer"}, {"Item", "Player"}, {"Item", "Customer"}, {"Item", "Physics"}};
    for (const auto& [a, b] : kPassThrough) Physics::SetLayersCollide(Layers::Id(a), Layers::Id(b), false);
}

Node& BuildBody(Player& player) {
    Node& body = player.GetNode().AddChild("PlayerBody");
    body.SetLayer("Player");
    // The capsule is placed by its middle, so half the height puts its lower end on the floor.
    player.m_PlayerCollider = body.Add<CapsuleCollider>(kBodyRadius, kBodyHeight, Vec3(0, kBodyHeight / 2, 0));
    player.m_WalkerCtrl = body.Add<Walker>();
    player.m_WalkerCtrl->m_InsideShopTest = plan::IsInsideShop;
    // At eye height on the body and not on the head, so it does not tilt when the player looks up
    // or down.
    player.m_LookAtTransform = body.AddChild("LookAt", {0, kEyeHeight, 0});
    return body;
}

// Needs BuildBody to have run, because it gives the walker the head as its view.
Node& BuildHead(Player& player, Node& body) {
    Node& head = body.AddChild("Head", {0, kEyeHeight, 0}, Yaw(Player::kStartingYaw));
    player.m_WalkerCtrl->m_View = head;
    player.m_CameraMouseInput = head.Add<CameraMouseInput>();
    player.m_CameraController = head.Add<CameraController>();

    Node& eye = head.AddChild("PlayerCamera");
    player.m_Cam = eye.Add<Camera>();
    eye.Add<CameraBrain>().m_DefaultBlend.seconds = 0.5f;
    return eye;
}

// Everything held is laid out for a field of view of 40 degrees, where the view is 0.73 m high at 1 m.
void AddGoodsSlots(Player& player, Node& hands) {
    for (int i = 0; i < Player::kHandCapacity; ++i) {
        const float place = float(i);
        // The slots run to the right, down and away, and the drop grows with the square of the
        // place. Slot 4 is at x 0.288, y -0.286, z 0.922 with a roll of -14 degrees, while slot 0
        // rolls by 6.
        const Vec3 position{0.2f + 0.022f * place, -0.27f - 0.001f * place * place, 0.85f + 0.018f * place};
        player.m_HoldCardPackPosList.push_back(hands.AddChild("GoodsSlot", position, Euler(0, 10, 6 - 5 * place)));
    }
}

// The cards spread clockwise over twice the angle by which a full fan leans the other way.
void AddCardFan(Player& player, Node& hands) {
    constexpr float kSpread = 30, kRadius = 0.3f;
    Node& fan = hands.AddChild("CardFan", {0.14f, -0.41f, 0.5f});
    player.m_HoldCardGrpRotation = fan;
    for (int i = 0; i < Player::kHandCapacity; ++i) {
        // The division needs a capacity above one. The first card stands upright and the last
        // leans by the full 30 degrees.
        const Quat lean = Euler(0, 0, -kSpread * float(i) / (Player::kHandCapacity - 1));
        // Turning the offset by the same lean puts the cards on a circle around the fan's origin:
        // the last one is at x 0.15, y 0.26. The 0.003 in depth keeps neighbours from cutting into
        // each other, with later cards farther back.
        player.m_HoldCardPosList.push_back(fan.AddChild("CardSlot", lean * Vec3(0, kRadius, 0.003f * float(i)), lean));
    }
}

// The box comes to the middle, rattles, and sinks away while its packs rise out of it in a fan.
void AddCardBoxProp(Player& player, Node& hands) {
    constexpr float kSeconds = 1.7f;
    // The front slot must exist already. The box starts in its place and at its angles, {0, 10,
    // 6}, so it seems to be the one that was held.
    const Node& frontSlot = *player.m_HoldCardPackPosList.front();
    Node& prop = hands.AddChild("OpenCardBox");
    // Box and packs are separate children of Holder: all of them share the move to the middle and
    // the rattle, but the box can sink without taking the packs along.
    Node& holder = prop.AddChild("Holder");
    player.m_OpenCardBoxMesh = holder.AddChild("Box").Add<MeshRenderer>();
    player.m_OpenCardBoxMesh->castShadow = false;

    Clip clip("Open", kSeconds);
    clip.Position("Holder", {{0, frontSlot.LocalPosition()}, {0.3f, {0, -0.19f, 0.72f}, Ease::OutBack}})
        .Rotation("Holder",
                  {{0, {0, 10, 6}}, {0.3f, {0, 0, 0}}, {0.38f, {0, 0, 6}}, {0.46f, {0, 0, -6}}, {0.54f, {0, 0, 0}}})
        .Position("Box", {{0.95f, {0, 0, 0}}, {1.4f, {0, -0.3f, 0}, Ease::InQuad}});
    for (int i = 0; i < Player::kHandCapacity; ++i) {
        const std::string name = fmt::format("PackSpawn{}", i);
        // The middle of eight packs is 3.5, so side runs from -3.5 to 3.5. The outermost packs end
        // at x 0.147 to either side, 0.118 high and rolled by 24.5 degrees; the inner two end at
        // 0.021 and about 0.154. The last pack starts at 0.78 and arrives at 1.13, well inside the
        // clip.
        const float side = float(i) - 3.5f, start = 0.5f + 0.04f * float(i), depth = 0.006f * side;
        player.m_OpenCardBoxSpawnCardPackPosList.push_back(holder.AddChild(name));
        // Until its start a pack keeps its first key, just below the holder's origin. It leans
        // only 0.1 s after it begins to rise, so it first comes up straight.
        clip.Position(name, {{start, {0, -0.002f, depth}},
                             {start + 0.35f, {0.042f * side, 0.155f - 0.003f * side * side, depth}, Ease::OutBack}})
            .Rotation(name, {{start + 0.1f, {0, 0, 0}}, {start + 0.35f, {0, 0, -7 * side}}});
    }
    player.m_OpenCardBoxInnerMesh = prop.Add<ClipPlayer>().Add(clip);
}

void AddSpray(Player& player, Node& hands) {
    player.m_HoldDeodorantPos = hands.AddChild("HoldDeodorantPos", {0.2f, -0.23f, 0.62f}, Euler(6, 15, 4));
    auto& mist = player.m_HoldDeodorantPos->AddChild("Mist", {0, 0.14f, 0.03f}).Add<ParticleEmitter>();
    mist.loop = true;
    mist.rate = 70;
    // The can is held to the right and turned outwards by 15 degrees, so the jet leans to the left
    // to cross the view.
    mist.direction = {-0.4f, 0.18f, 1};
    mist.spread = 9;
    mist.lifetime = {0.45f, 0.75f};
    mist.speed = {2.6f, 3.6f};
    mist.size = {0.03f, 0.05f};
    mist.endScale = 9;
    mist.drag = 1.2f;
    mist.colors = {Color::Hex(0xE4FBF6, 0.4f), Color::Hex(0xB5ECE4, 0.35f)};
    player.m_DeodorantSprayVFX = mist;
}

void AddSaleSparkles(Player& player, Node& hands) {
    // At 1.3 m the sparkles are nearer than the backdrop at 1.6 m, so it does not darken them.
    auto& coins = hands.AddChild("SaleSparkles", {0, -0.2f, 1.3f}).Add<ParticleEmitter>();
    coins.burst = 45;
    coins.duration = 0.1f;
    coins.boxSize = {0.5f, 0.25f, 0.2f};
    coins.spread = 60;
    coins.speed = {0.7f, 1.7f};
    coins.size = {0.04f, 0.09f};
    coins.spin = {-200, 200};
    coins.gravity = {0, -2.4f, 0};
    coins.sprite = ParticleEmitter::Sparkle();
    coins.colors = {art::kGold, art::kPaper};
    player.m_SellShelfVFX = coins;
}

// Darkens the world, but not what is held in front of it.
void AddBackdrop(Player& player, Node& hands) {
    // Far enough to leave the cards, packs, album and phone in front, which are all held within 1
    // m.
    Canvas& canvas = kit::WorldCanvas(hands.AddChild("Backdrop", {0, 0, 1.6f}), "BackdropCanvas", {8000, 4000});
    Image& shade = kit::Box(canvas, Theme::kInk.WithAlpha(0.88f)).Fill();
    player.m_BlackBGWorldUIFade = shade.GetNode().Add<ImageFadeInOut>();
    player.m_BlackBGWorldUIFade->m_Image = shade;
}

void BuildHands(Player& player, Node& eye) {
    Node& hands = eye.AddChild("Hands");
    hands.Add<DrawOnTop>();
    player.m_HoldItemPos = hands.AddChild("HoldItemPos", {0.2f, -0.55f, 1.42f}, Euler(-14, 12, 0));
    player.m_HoldBigItemPos = hands.AddChild("HoldBigItemPos", {0.15f, -0.82f, 1.95f}, Euler(-8, 10, 0));
    player.m_HoldCardAlbumPos = hands.AddChild("HoldCardAlbumPos", {0, 0, 0.75f});
    // At this distance the view is only about 0.17 m high (0.73 times 0.235), so a single card
    // nearly fills it.
    player.m_HoldCardCloseUpPos = hands.AddChild("HoldCardCloseUpPos", {0, 0, 0.235f});
    player.m_HoldPhonePos = hands.AddChild("HoldPhonePos", {0, -0.2f, 0.7f});
    // Must come before AddCardBoxProp, which reads the front slot.
    AddGoodsSlots(player, hands);
    AddCardFan(player, hands);
    AddCardBoxProp(player, hands);
    AddSpray(player, hands);
    AddSaleSparkles(player, hands);
    AddBackdrop(player, hands);

    auto& fov = eye.Add<CameraFOVControl>();
    fov.m_CamList = {player.m_Cam};
    // The hands are laid out for one field of view, so the control that changes the camera's also
    // gets the node that holds them.
    fov.m_PosLocScalerGrp = hands;
    player.m_CameraFOVController = fov;
}

}  // namespace

void BuildPlayerRig(Node& root) {
    SetUpCollisions();
    // Turned so that the controller's starting look goes the way that the floor plan says.
    const Quat turn = Yaw(plan::kPlayerSpawn.yaw - Player::kStartingYaw);
    // The head adds kStartingYaw again, so the two turns add up to the plan's yaw. If the plan
    // said 180 and the start were 90, the body would turn by 90 and the head by 90 more.
    Player& player = root.AddChild("Player", plan::kPlayerSpawn.position, turn).Add<Player>();
    // The innermost call runs first: body, then head, then hands, each hanging on the node that
    // the one before returned.
    BuildHands(player, BuildHead(player, BuildBody(player)));
    player.m_InputTooltipListDisplay = BuildActionHints(root);
    player.m_PadPointer = BuildPadPointer(root);
    BuildCrosshair(root);
}

}  // namespace scenes
