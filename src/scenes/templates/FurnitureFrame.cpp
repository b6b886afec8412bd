#include "scenes/templates/FurnitureFrame.h"

#include "engine/nav/NavCut.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/shop/ShelfMoveStateValidArea.h"

namespace scenes {
namespace {

// The footprint is centred on the floor, since snapping measures from its middle to points on the floor.
constexpr float kFootprintHeight = 2;

void AddFootprint(InteractableObject& object, Vec3 size, Snap snap) {
    Node& root = object.GetNode();
    Node& footprint = root.AddChild("Footprint");
    footprint.SetLocalScale({size.x, kFootprintHeight, size.z});
    object.m_MoveStateValidArea = footprint;
    // A neighbour that looks for something to snap to goes by this name.
    AddAimTarget(footprint.AddChild("MoveStateValidArea"), "MoveStateBlockedArea", Vec3(1));
    // Under the footprint it is off while the piece is carried, so paths are not cut anew on every frame.
    Node& cut = footprint.AddChild("NavCut");
    cut.Add<NavCut>();
    object.m_NavMeshCut = cut;

    auto& snapping = footprint.Add<ShelfMoveStateValidArea>();
    object.m_ShelfMoveStateValidArea = snapping;
    snapping.m_CanSnap = snap != Snap::Never;
    if (snap == Snap::Never) return;
    for (const float side : {-0.5f, 0.5f})
        snapping.m_SnapLocList.push_back(root.AddChild("SnapPoint", {side * size.x, 0, 0}));
    if (snap == Snap::SidesAndBack) snapping.m_SnapLocList.push_back(root.AddChild("SnapPoint", {0, 0, size.z / 2}));
}

}  // namespace

void AddFurnitureFrame(InteractableObject& object, EObjectType type, const art::Model& model, Vec3 size, Snap snap) {
    Node& root = object.GetNode();
    root.SetLayer("ShopModel");
    object.m_ObjectType = type;
    object.m_CanPickupMoveObject = true;
    object.m_CanBoxUpObject = true;
    object.m_GameActionInputDisplayList = {EGameAction::StartMoveObject};
    object.m_BoxCollider = root.Add<BoxCollider>(size, Vec3(0, size.y / 2, 0));

    Node& body = root.AddChild("Model");
    object.m_Mesh = object.m_PickupObjectMesh = art::Attach(body, model);
    art::AddContactShadow(body, {size.x, size.z});
    AddFootprint(object, size, snap);
}

void AddAimTarget(Node& node, std::string_view layer, Vec3 size, Vec3 centre) {
    node.SetLayer(layer);
    node.Add<BoxCollider>(size, centre).SetTrigger();
}

}  // namespace scenes
