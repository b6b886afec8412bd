/*
 * Shared building blocks for the street and its buildings: wall frames, ceilings and shading,
 * colliders, lamps, and models that are drawn only when they can be seen. InnerWall and OuterWall
 * turn a side of a floor area into a frame to build in. AddSolid is the base of the collider
 * helpers: AddZone makes a trigger of it, AddObstacle pairs the two, and AddClosure adds a cut in
 * the walking paths. Areas are given in the floor plan's coordinates, so the parents passed to
 * these helpers should stand unmoved at the origin.
 */
#include "scenes/shop/Masonry.h"

#include "engine/nav/NavCut.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/persistence/CPlayerData.h"
#include "game/shop/UnlockRoomManager.h"

namespace scenes {
namespace {

constexpr float kZoneHeight = 4;

// Asks its condition on each late update, so a purchase needs to notify nobody. It switches the
// renderer and leaves the node active, which lets it go on asking.
class DrawnOnlyWhile : public Component {
public:
    DrawnOnlyWhile(MeshRenderer& renderer, std::function<bool()> canBeSeen)
        : m_Renderer(renderer), m_CanBeSeen(std::move(canBeSeen)) {}

private:
    void LateUpdate() override { m_Renderer->SetEnabled(m_CanBeSeen()); }

    Ref<MeshRenderer> m_Renderer;
    std::function<bool()> m_CanBeSeen;
};

// The model must already have its MeshRenderer. The condition is copied into the lambda, because
// it is called long after this function has returned.
void DrawOnlyOnceBought(Node& model, std::function<bool()> isBought) {
    // Where nothing is for sale, as in the title picture, nothing is boarded off.
    model.Add<DrawnOnlyWhile>(*model.Get<MeshRenderer>(), [=] { return isBought() || !UnlockRoomManager::Find(); });
}

}  // namespace

Node& LitScenery::Place(Node& parent, Node& lightGroup, const std::string& name, Vec3 position, float yaw) const {
    Node& node = art::AddModel(parent, name, body.Build(), position, {0, yaw, 0});
    if (glow.TriangleCount() == 0) return node;
    // The glow becomes a child of the light group, so it goes on and off with it. Both nodes get
    // the same local position, so they match only if the parent and the group share a frame.
    Node& lit = art::AddModel(lightGroup, name + "Glow", glow.Build(), position, {0, yaw, 0});
    lit.Get<MeshRenderer>()->castShadow = false;
    return node;
}

// The origin is the left end for someone inside who faces the wall. In the first room the right
// side starts at (4, 0, 12) and runs 12 m towards the street.
Wall InnerWall(const plan::Area& area, Side side) {
    const auto yaw = static_cast<float>(side);
    if (side == Side::Back) return {{area.minX, 0, area.maxZ}, yaw, area.Width()};
    if (side == Side::Right) return {{area.maxX, 0, area.maxZ}, yaw, area.Depth()};
    if (side == Side::Front) return {{area.maxX, 0, area.minZ}, yaw, area.Width()};
    return {{area.minX, 0, area.minZ}, yaw, area.Depth()};
}

Wall OuterWall(const plan::Area& area, Side side) {
    const Wall inner = InnerWall(area, side);
    // Seen from outside, left and right change places, so the frame starts at the inner wall's far
    // end and turns round. The first room's front goes from (4, 0, 0) at yaw 180 to (-4, 0, 0) at
    // yaw 360.
    return {inner.origin + Yaw(inner.yaw) * kRight * inner.length, inner.yaw + 180, inner.length};
}

plan::Area Grown(const plan::Area& area, float margin) {
    return {area.minX - margin, area.minZ - margin, area.maxX + margin, area.maxZ + margin};
}

plan::Area WallFooting(const plan::Area& room, Side side) {
    // The room is grown on all sides and then cut back at the wall's inner face, so the strip
    // includes both corners. The first room's left wall stands on x -4.2 to -4 and z -0.2 to 12.2.
    plan::Area footing = Grown(room, plan::kWallThickness);
    if (side == Side::Back) footing.minZ = room.maxZ;
    if (side == Side::Right) footing.minX = room.maxX;
    if (side == Side::Front) footing.maxZ = room.minZ;
    if (side == Side::Left) footing.maxX = room.minX;
    return footing;
}

void AddCeiling(art::MeshBuilder& b, const plan::Area& area, float height, Color color) {
    // Lamps and sun shine downwards; this stands in for what the floor throws back.
    static const MaterialPtr bounced = Material::Lit({1.13f, 1.11f, 1.07f, 1});
    // The material stays in use for whatever is added next, hence the return to paint at the end.
    b.Use(bounced);
    b.Quad({area.minX, height, area.minZ}, {area.maxX, height, area.minZ}, {area.maxX, height, area.maxZ},
           {area.minX, height, area.maxZ}, color);
    b.UsePaint();
}

void AddWallShade(art::MeshBuilder& b, float from, float to, float ceilingHeight) {
    // The gap keeps the shade just off the floor and the ceiling; in the same plane they would
    // flicker.
    constexpr float kReach = 0.45f, kGap = 0.004f;
    const Color dark = art::Rgb(0x3A2014, 0.24f), clear = dark.WithAlpha(0);
    const float top = ceilingHeight - kGap;
    b.Use(art::ShadeMaterial());
    b.Gradient({from, kGap, 0}, {to, kGap, 0}, {to, kGap, -kReach}, {from, kGap, -kReach}, dark, clear);
    // The corners run the other way round than on the floor, so this strip faces down.
    b.Gradient({to, top, 0}, {from, top, 0}, {from, top, -kReach}, {to, top, -kReach}, dark, clear);
    b.UsePaint();
}

Node& AddSolid(Node& parent, const plan::Area& area, float bottom, float top, std::string_view layer) {
    Node& node = parent.AddChild(std::string(layer), area.Centre((bottom + top) / 2));
    node.SetLayer(layer);
    node.Add<BoxCollider>(area.Size(top - bottom));
    return node;
}

Node& AddZone(Node& parent, const plan::Area& area, std::string_view layer) {
    // Placing furniture searches its neighbours by the name "MoveStateValidArea", so a zone must not bear it.
    Node& node = AddSolid(parent, area, 0, kZoneHeight, layer);
    node.SetName("Zone");
    node.Get<BoxCollider>()->SetTrigger();
    return node;
}

void AddObstacle(Node& parent, const plan::Area& area, float height, std::string_view layer) {
    AddSolid(parent, area, 0, height, layer);
    // The solid box is as high as asked for, but this trigger, which furniture is tested against,
    // has the fixed zone height.
    AddZone(parent, area, "MoveStateBlockedArea");
}

Node& AddClosure(Node& parent, const plan::Area& area, float height) {
    Node& closure = parent.AddChild("Closure");
    closure.Add<NavCut>(area.Size(height), area.Centre(height / 2));
    AddObstacle(closure, area, height);
    return closure;
}

void AddRoof(Node& parent, const plan::Area& room, float height) {
    const plan::Area roof = Grown(room, plan::kWallThickness / 2);
    // Not on a layer that paths are made from, or it would count as a wall.
    AddSolid(parent, roof, height, height + 1, "ShopModel");
    // The volume reaches 0.1 m below the floor and 0.1 m above the ceiling, so things standing on
    // y = 0 are well inside it.
    parent.AddChild("Indoors", roof.Centre(height / 2)).Add<IndoorArea>(roof.Size(height + plan::kWallThickness));
}

void HideUntilSectionOpens(Node& model, int section) {
    // Sections count from 0, so section 5 is open once six have been unlocked.
    DrawOnlyOnceBought(model, [=] { return CPlayerData::m_UnlockRoomCount > section; });
}

void HideUntilWarehouseOpens(Node& model) {
    DrawOnlyOnceBought(model, [] { return CPlayerData::m_IsWarehouseRoomUnlocked; });
}

Light& AddLamp(Node& group, Vec3 position, Color color, float intensity, float range) {
    Light& lamp = group.AddChild("Lamp", position).Add<Light>(LightType::Lamp, color, intensity);
    lamp.range = range;
    return lamp;
}

}  // namespace scenes
