/*
 * Assembles a workbench from models, colliders, marker nodes and animations, and stores them in
 * the fields of InteractableWorkbench, which this code does not start itself. BuildWorkbench sets
 * up the bench, AddBox adds the carton with its packing animation, and AddFlyingCard runs once for
 * each card and gives it a flight clip of its own. Clips address nodes by name, so the names in
 * PackingClip and FlightClip must match those given in AddBox and AddFlyingCard. The box, the card
 * flights and the navigation cut all start switched off.
 */
#include "scenes/templates/Workbench.h"

#include "art/furniture/Workbench.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/nav/NavCut.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/cards/InteractableCard3d.h"
#include "game/frame/SoundManager.h"
#include "game/shop/InteractableWorkbench.h"
#include "scenes/templates/FurnitureFrame.h"

namespace scenes {
namespace {

constexpr int kFlyingCards = 10;
constexpr Vec3 kStandingSpot{0, 0, -0.95f};

// Within the five seconds of the task the box fills, closes and comes out wrapped.
Clip PackingClip() {
    // The cards rise until 2.6, the left flap shuts from 2.6 to 3.1 and the right one from 2.9 to
    // 3.4. At 3.9 the carton gives way to the wrapped box.
    constexpr float kFull = 2.6f;
    constexpr float kClosed = 3.4f;
    constexpr float kWrapped = 3.9f;
    constexpr Vec3 kOpen{0, 0, 135};
    Clip clip("Pack", 5);
    clip.Scale("Cards", {{0.9f, {1, 0.01f, 1}}, {kFull, Vec3(1)}});
    clip.Turn("LeftFlap", {{kFull, kOpen}, {kClosed - 0.3f, {}}});
    clip.Turn("RightFlap", {{kFull + 0.3f, kOpen}, {kClosed, {}}});
    // The carton is down to 0.8 at the moment BulkBox appears at 0.8, so the swap shows no jump in
    // scale.
    clip.UniformScale("Carton", {{0, 0.2f}, {0.3f, 1, Ease::OutBack}, {kWrapped - 0.25f, 1}, {kWrapped, 0.8f}});
    clip.Active("Carton", {{0, 1}, {kWrapped, 0}});
    clip.Active("BulkBox", {{0, 0}, {kWrapped, 1}});
    clip.UniformScale("BulkBox", {{kWrapped, 0.8f}, {kWrapped + 0.35f, 1, Ease::OutBack}});
    return clip.Event(0.01f, "SFX_BoxOpen").Event(kClosed - 0.3f, "SFX_BoxClose").Event(kWrapped, "SFX_WhipSoft");
}

std::shared_ptr<const AnimatorGraph> PackingGraph() {
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddLayer().State(Clip("Idle")).State(PackingClip()).Go("Idle", "Pack", {When::True("IsClosing")}, 0);
    return graph;
}

void AddBox(InteractableWorkbench& bench) {
    Node& box = bench.GetNode().AddChild("PackingBox", art::kPackingSpot);
    Node& carton = art::AddModel(box, "Carton", art::PackingBox());
    art::AddModel(carton, "Cards", art::PackedCards());
    const Vec3 hinge{art::kPackingBoxSize.x / 2, art::kPackingBoxSize.y, 0};
    // The factor of -1 moves the hinge to the opposite edge; the right flap is the same model
    // turned half round.
    art::AddModel(carton, "LeftFlap", art::PackingFlap(), hinge * Vec3(-1, 1, 1));
    art::AddModel(carton, "RightFlap", art::PackingFlap(), hinge, {0, 180, 0});
    bench.m_JankBoxSkinMesh = box.AddChild("BulkBox").Add<MeshRenderer>(Mesh::Cube());

    // Built with the first workbench and shared by those that follow.
    static const auto graph = PackingGraph();
    bench.m_JankBoxAnim = box.Add<Animator>(graph);
    // The event names in PackingClip double as sound names, so the two must change together.
    bench.m_JankBoxAnim->m_OnEvent = [](const std::string& sound) { SoundManager::PlayAudio(sound, 0.5f); };
    box.SetActive(false);
}

// Off the heap, into a fan before the player's eyes, and down into the box.
Clip FlightClip(int index) {
    // Runs from -0.5 for card 0 to 0.5 for card 9, which tilts them by 22.5 and -22.5 degrees. The
    // division needs at least two cards.
    const float spread = float(index) / (kFlyingCards - 1) - 0.5f;
    const Vec3 inFan = art::kPackingSpot + Vec3(spread * 0.4f - 0.12f, 0.3f - 0.2f * spread * spread, -0.04f * spread);
    // Even and odd cards land in two stacks side by side.
    const Vec3 inBox = art::kPackingSpot + Vec3(index % 2 ? 0.046f : -0.046f, 0.052f, -0.12f * spread);
    const Vec3 tilt{28, 0, -45 * spread};
    Clip clip("Fly", 1.75f);
    clip.Position("Card", {{0, art::kCardHeap},
                           {0.2f, art::kCardHeap + kUp * 0.24f},
                           {0.45f, inFan},
                           {1.15f, inFan},
                           {1.45f, inBox + kUp * 0.13f},
                           {1.7f, inBox}});
    clip.Rotation("Card", {{0, {90, 0, 0}}, {0.45f, tilt}, {1.15f, tilt}, {1.45f, {}}});
    return clip.UniformScale("Card", {{1.45f, 1}, {1.7f, 0.9f}}).Active("Card", {{0, 1}, {1.72f, 0}});
}

void AddFlyingCard(InteractableWorkbench& bench, int index) {
    Node& flight = bench.GetNode().AddChild("CardFlight");
    // This list and the one below grow together, so the same index gives a card and its flight.
    bench.m_InteractableCard3dList.push_back(flight.AddChild("Card").Add<InteractableCard3d>());
    bench.m_CardEnterBoxAnimList.push_back(flight.Add<ClipPlayer>().Add(FlightClip(index)));
    flight.SetActive(false);
}

}  // namespace

InteractableObject& BuildWorkbench(Node& node, EObjectType type) {
    auto& bench = node.Add<InteractableWorkbench>();
    AddFurnitureFrame(bench, type, art::Workbench(), art::kWorkbenchSize, Snap::SidesAndBack);
    bench.m_BoxColliderList = {node.Add<BoxCollider>(art::kToolBoardSize, art::kToolBoardCentre)};
    bench.m_IsGenericObject = true;
    bench.m_PlaceObjectInShopOnly = false;

    bench.m_LockPlayerPos = node.AddChild("StandingSpot", kStandingSpot);
    bench.m_PlayerLookRot = node.AddChild("View", {}, Euler(27, 0, 0));
    bench.m_SpawnItemPos = node.AddChild("FinishedBox", art::kPackingSpot);
    bench.m_NavMeshCutWhenManned = node.AddChild("PlayerCut", kStandingSpot);
    bench.m_NavMeshCutWhenManned->Add<NavCut>(Vec3(0.6f, 2, 0.6f));
    bench.m_NavMeshCutWhenManned->SetActive(false);
    AddBox(bench);
    for (int i = 0; i < kFlyingCards; ++i) AddFlyingCard(bench, i);
    return bench;
}

}  // namespace scenes
