/*
 * Builds loose goods and the cartons that hold goods or furniture. The box builders share three
 * steps: a carton with hinged flaps and its clips, a physics body with footprint and outline, and
 * a compartment that carries the price labels. Stock boxes also lay out a grid for their contents,
 * while the furniture box has none. Clips find the flaps by name, so the code that names them and
 * the code that animates them must agree.
 */
#include "scenes/templates/Boxes.h"

#include "art/furniture/Cartons.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/shop/InteractablePackagingBox_Item.h"
#include "game/shop/InteractablePackagingBox_Shelf.h"
#include "game/shop/InteractablePriceTag.h"
#include "game/shop/InteractableScanItem.h"
#include "game/shop/Item.h"
#include "game/shop/ShelfCompartment.h"
#include "scenes/templates/Shelves.h"

namespace scenes {
namespace {

constexpr float kWall = 0.015f;
constexpr float kLayerHeight = 0.15f;
constexpr float kLabelLift = 0.004f;

// Used both for the flap nodes and for the clip tracks. A name made in any other way would leave a
// flap without its motion.
std::string FlapName(int index) { return "Flap" + std::to_string(index); }

// The outer flaps open first and close last.
Clip FlapClip(bool opens) {
    constexpr float kLength = InteractablePackagingBox::kFlapSeconds;
    constexpr float kSwing = 0.55f;
    const Vec3 from{opens ? 0 : art::kFlapOpenPitch, 0, 0};
    const Vec3 to{opens ? art::kFlapOpenPitch : 0, 0, 0};
    Clip clip(opens ? "Open" : "Close", kLength);
    // The small carton stands in for all sizes here. The clip takes just the number, order and
    // isOuter of its flaps, so the cartons of other sizes must list theirs alike.
    const auto flaps = art::CartonFlaps(art::kSmallCarton);
    for (int i = 0; i < int(flaps.size()); ++i) {
        // One pair starts at once and the other ends with the clip. With a length of 0.8, opening
        // turns the outer flaps from 0 to 0.55 and the inner ones from 0.25 to 0.8; closing swaps
        // the two. The length must not be below kSwing, or the later start would be negative.
        const float start = flaps[i].isOuter == opens ? 0 : kLength - kSwing;
        clip.Turn(FlapName(i), {{start, from}, {start + kSwing, to}});
    }
    return clip;
}

Node& AddJointedCarton(InteractablePackagingBox& box, Vec3 size) {
    // Static, so the clips are built once, on the first call, and serve the boxes of both kinds.
    static const Clip open = FlapClip(true);
    static const Clip close = FlapClip(false);
    Node& rig = art::AddModel(box.GetNode(), "Jointed", art::CartonWalls(size));
    int index = 0;
    for (const art::Flap& flap : art::CartonFlaps(size))
        art::AddModel(rig, FlapName(index++), flap.model, flap.hinge, {0, flap.yaw, 0});
    box.m_BoxAnim = rig.Add<ClipPlayer>().Add(open).Add(close);
    return rig;
}

void AddBody(InteractablePackagingBox& box, EObjectType type, Vec3 size, float mass) {
    Node& node = box.GetNode();
    node.SetLayer("Physics");
    box.m_ObjectType = type;
    // The centre is raised by half the height, which puts the underside at the node's origin.
    box.m_BoxCollider = node.Add<BoxCollider>(size, Vec3(0, size.y / 2, 0));
    box.m_Collider = box.m_BoxCollider;
    box.m_Rigidbody = node.Add<RigidBody>(mass);
    // Half the width with a margin of 0.05, half the depth without one, and hardly any height.
    box.m_BoxPhysicsDimension = {size.x / 2 + 0.05f, 0.01f, size.z / 2};
    box.m_MoveStateValidArea = node.AddChild("Footprint", {0, size.y / 2, 0});
    box.m_MoveStateValidArea->SetLocalScale(size);
    // Without materials it draws only the outline, whichever of the models shows.
    box.m_Mesh = node.Add<MeshRenderer>(art::ClosedCarton(size).mesh, std::vector<MaterialPtr>());
    box.m_Mesh->castShadow = false;
}

// With a label on the lid, the front and the back.
ShelfCompartment& AddInside(Node& box, Vec3 size) {
    Node& node = box.AddChild("Inside");
    auto& compartment = node.Add<ShelfCompartment>();
    const auto addTag = [&](Vec3 position, Quat rotation) {
        compartment.m_InteractablePriceTagList.push_back(
            node.AddChild("Label", position, rotation).Add<InteractablePriceTag>());
    };
    // Turned by 90 degrees to lie flat, and lifted a little so that it does not share a plane with
    // the lid.
    addTag({0, size.y + kLabelLift, 0}, Euler(90, 0, 0));
    for (const float yaw : {0.f, 180.f})
        addTag(Yaw(yaw) * Vec3(0, size.y / 2 + 0.018f, -size.z / 2 - kLabelLift), Yaw(yaw));
    return compartment;
}

InteractablePackagingBox_Item& BuildStockBox(Node& node, bool isBig) {
    const Vec3 size = isBig ? art::kBigCarton : art::kSmallCarton;
    auto& box = node.Add<InteractablePackagingBox_Item>();
    AddBody(box, isBig ? EObjectType::PackageBoxBig : EObjectType::PackageBoxSmall, size, isBig ? 2 : 1.6f);
    box.m_IsBigBox = isBig;
    box.m_StaticMeshGrp = node.AddChild("Still");
    box.m_ClosedBox = art::AddModel(*box.m_StaticMeshGrp, "Closed", art::ClosedCarton(size));
    box.m_OpenBox = art::AddModel(*box.m_StaticMeshGrp, "Open", art::OpenCarton(size));
    box.m_RigMeshGrp = AddJointedCarton(box, size);

    // The layers run downwards, so that the top one is unpacked first.
    ShelfCompartment& inside = AddInside(node, size);
    // Set before the room is worked out, which reads it: one layer gives a height of 0.15, two
    // give 0.3.
    inside.m_SizeZ = isBig ? 2 : 1;
    inside.m_AffectedByTallItem = true;
    inside.m_ApplyScaleOffset = true;
    inside.m_CanLockItemLabel = false;
    const Vec3 room{size.x - 2 * kWall, kLayerHeight * float(inside.m_SizeZ), size.z - 2 * kWall};
    // The grid starts from an upper corner of the room, at +x and -z, just above the top layer.
    AddGrid(inside, {room.x / 2, room.y + 0.006f, -room.z / 2}, room);
    box.m_ItemCompartment = inside;
    return box;
}

}  // namespace

Item& BuildItem(Node& node) {
    node.SetLayer("Item");
    auto& item = node.Add<Item>();
    item.m_Mesh = node.Add<MeshRenderer>();
    item.m_Mesh->castShadow = false;
    item.m_Collider = node.Add<BoxCollider>();
    item.m_Rigidbody = node.Add<RigidBody>(0.2f);
    // A customer lays goods out inside each other, and they must not push each other off the counter.
    item.m_Rigidbody->m_MaxDrift = 0.15f;
    item.m_InteractableScanItem = node.Add<InteractableScanItem>();
    item.m_InteractableScanItem->m_Item = item;
    item.m_InteractableScanItem->m_Mesh = item.m_Mesh;
    item.m_InteractableScanItem->m_CanScanByCounter = true;
    // A new item is dormant: scanning, physics and the item itself are off until whoever takes it
    // into use turns them on.
    item.m_InteractableScanItem->SetEnabled(false);
    item.SetPhysicsEnabled(false);
    item.SetEnabled(false);
    return item;
}

InteractablePackagingBox_Item& BuildSmallBox(Node& node) { return BuildStockBox(node, false); }
InteractablePackagingBox_Item& BuildBigBox(Node& node) { return BuildStockBox(node, true); }

InteractablePackagingBox_Shelf& BuildFurnitureBox(Node& node) {
    constexpr Vec3 kSize = art::kFurnitureCarton;
    auto& box = node.Add<InteractablePackagingBox_Shelf>();
    AddBody(box, EObjectType::PackageBoxShelf, kSize, 2.5f);
    box.m_GameActionInputDisplayList = {EGameAction::TakeBox};
    // Here the jointed carton itself serves as the closed box. The open model lies in the same
    // place, so it starts hidden.
    box.m_ClosedBox = AddJointedCarton(box, kSize);
    box.m_OpenBox = art::AddModel(node, "Open", art::OpenCarton(kSize));
    box.m_OpenBox->SetActive(false);
    box.m_ItemCompartment = AddInside(node, kSize);
    return box;
}

}  // namespace scenes
