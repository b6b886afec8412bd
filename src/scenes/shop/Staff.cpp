/*
 * Creates the worker manager, its rest points and a pool of inactive workers, one for each rest
 * point. BuildWorker assembles a figure and connects the child nodes and components that Worker
 * refers to. Both the pool and the manager's two templates go through it, so a change there
 * reaches all of them. The index of a rest point also selects the data entry, portrait, look and
 * pool member.
 */
#include "scenes/shop/Staff.h"

#include "art/figures/StaffLooks.h"
#include "engine/anim/Tween.h"
#include "engine/core/Lists.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Files.h"
#include "engine/render/JointedRenderer.h"
#include "game/frame/effects/NodeEffects.h"
#include "game/npc/WorkerCollider.h"
#include "game/npc/WorkerManager.h"
#include "game/shop/InteractableTrashBin.h"
#include "scenes/shop/FloorPlan.h"

namespace scenes {
namespace {

constexpr float kTurnRate = 5;
constexpr float kOutlineWidth = 5;
constexpr float kHeight = 1.75f;
constexpr float kAimRadius = 0.28f;

// The figure is outlined while this node is active.
Node& AddHighlight(Node& worker, const art::Figure& figure) {
    Node& node = worker.AddChild("Highlight");
    node.SetActive(false);
    auto& triggers = node.Add<EventTriggers>();
    // The triggers outlive the local figure in BuildWorker, so they capture the renderer's pointer
    // and not the figure.
    JointedRenderer* renderer = figure.renderer;
    triggers.WhenEnabledEvent.Add(renderer, [renderer] { renderer->outline = kOutlineWidth; });
    triggers.WhenDisabledEvents.Add(renderer, [renderer] { renderer->outline = 0; });
    return node;
}

Node& AddExclamationMark(Node& worker) {
    Node& mark = art::AddModel(worker, "Exclamation", art::ExclamationMark(), {0, kHeight + 0.1f, 0});
    mark.Get<MeshRenderer>()->castShadow = false;
    auto& triggers = mark.Add<EventTriggers>();
    // The bob starts when the mark is created, from its position at that time: it moves between
    // 1.85 and 1.93 above the worker's feet.
    triggers.WhenCreatedEvent.Add(&triggers, [&mark] {
        Tween::MoveLocal(mark, mark.LocalPosition() + kUp * 0.08f, 0.6f).SetLoops(Tween::kForever, LoopType::Yoyo);
    });
    mark.SetActive(false);
    return mark;
}

WorkerCollider& AddAimCollider(Worker& worker) {
    Node& node = worker.GetNode().AddChild("WorkerCollider");
    node.SetLayer("Physics");
    // Centred at half the height, the capsule reaches from the feet to the top of the head. As a
    // trigger it can be detected without blocking movement.
    node.Add<CapsuleCollider>(kAimRadius, kHeight, Vec3(0, kHeight / 2, 0)).SetTrigger();
    auto& collider = node.Add<WorkerCollider>();
    collider.m_Worker = worker;
    return collider;
}

Worker& BuildWorker(Node& node, const art::Look& look) {
    // The figure comes first, because the worker takes its animator and hand bones from it.
    const art::Figure figure = art::BuildFigure(node, look.body);
    art::Dress(figure, look);

    auto& worker = node.Add<Worker>();
    worker.m_Anim = figure.animator;
    worker.m_Seeker = node.Add<Seeker>();
    worker.m_RotationLerpSpeed = kTurnRate;
    worker.m_WristBoneL = figure.handL;
    worker.m_WristBoneR = figure.handR;
    // Turned, so that a box shows its label to the world.
    worker.m_HoldBoxLoc = node.AddChild("HoldBoxLoc", {}, Yaw(180));
    worker.m_PlayerLookAtTarget = node.AddChild("LookTarget", {0, 1.4f, 0});
    worker.m_HighlightGameObj = AddHighlight(node, figure);
    worker.m_ExclaimationMesh = AddExclamationMark(node);
    worker.m_WorkerCollider = AddAimCollider(worker);
    return worker;
}

Template<Worker> WorkerTemplate(int look) {
    // The look is captured by value, since the template runs after this function has returned.
    return [look](Node& node) -> Worker& { return BuildWorker(node, art::StaffLook(look)); };
}

}  // namespace

void BuildStaff(Node& root) {
    Node& node = root.AddChild("Staff");
    auto& manager = node.Add<WorkerManager>();
    const int count = Count(plan::kWorkerRestPoints);
    manager.m_WorkerDataList = WorkerData::ReadTable(Files::ReadAsset("content/workers.json"), count);
    manager.m_TaskNameList = {"Take a break", "Work the till", "Restock shelves"};
    // The bin is dereferenced at once, so StreetBin has to be in the world before the staff are
    // built.
    manager.m_TrashBin = WorldRoot().Find("StreetBin")->Get<InteractableTrashBin>();
    manager.m_MaleWorkerTemplate = WorkerTemplate(0);
    manager.m_FemaleWorkerTemplate = WorkerTemplate(1);
    manager.m_WorkerParentGrp = node.AddChild("Pool");

    for (int i = 0; i < count; ++i) {
        const plan::Spot& rest = plan::kWorkerRestPoints[i];
        manager.m_WorkerRestPointList.push_back(node.AddChild("RestPoint", rest.position, Yaw(rest.yaw)));
        // The portrait is made when the icon is asked for, not while the scene is being built.
        manager.m_WorkerDataList[i].icon = [i] { return Sprite(art::StaffPortrait(i)); };
        Node& member = manager.m_WorkerParentGrp->AddChild(fmt::format("Staff{}", i));
        // Deactivated before its components are added, so the worker is assembled on an inactive
        // node.
        member.SetActive(false);
        BuildWorker(member, art::StaffLook(i));
    }
}

}  // namespace scenes
