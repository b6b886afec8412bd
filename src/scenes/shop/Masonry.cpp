#include "scenes/shop/Masonry.h"

#include "engine/nav/NavCut.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace scenes {
namespace {

constexpr float kZoneHeight = 4;

}  // namespace

void LitScenery::Place(Node& parent, Node& lightGroup, const std::string& name, Vec3 position, float yaw) const {
    art::AddModel(parent, name, body.Build(), position, {0, yaw, 0});
    if (glow.TriangleCount() == 0) return;
    Node& lit = art::AddModel(lightGroup, name + "Glow", glow.Build(), position, {0, yaw, 0});
    lit.Get<MeshRenderer>()->castShadow = false;
}

Wall InnerWall(const plan::Area& area, Side side) {
    const auto yaw = static_cast<float>(side);
    if (side == Side::Back) return {{area.minX, 0, area.maxZ}, yaw, area.Width()};
    if (side == Side::Right) return {{area.maxX, 0, area.maxZ}, yaw, area.Depth()};
    if (side == Side::Front) return {{area.maxX, 0, area.minZ}, yaw, area.Width()};
    return {{area.minX, 0, area.minZ}, yaw, area.Depth()};
}

Wall OuterWall(const plan::Area& area, Side side) {
    const Wall inner = InnerWall(area, side);
    return {inner.origin + Yaw(inner.yaw) * kRight * inner.length, inner.yaw + 180, inner.length};
}

plan::Area Grown(const plan::Area& area, float margin) {
    return {area.minX - margin, area.minZ - margin, area.maxX + margin, area.maxZ + margin};
}

plan::Area WallFooting(const plan::Area& room, Side side) {
    plan::Area footing = Grown(room, plan::kWallThickness);
    if (side == Side::Back) footing.minZ = room.maxZ;
    if (side == Side::Right) footing.minX = room.maxX;
    if (side == Side::Front) footing.maxZ = room.minZ;
    if (side == Side::Left) footing.maxX = room.minX;
    return footing;
}

void AddCeiling(art::MeshBuilder& b, const plan::Area& area, float height, Color color) {
    b.Quad({area.minX, height, area.minZ}, {area.maxX, height, area.minZ}, {area.maxX, height, area.maxZ},
           {area.minX, height, area.maxZ}, color);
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
    parent.AddChild("Indoors", roof.Centre(height / 2)).Add<IndoorArea>(roof.Size(height + plan::kWallThickness));
}

Light& AddLamp(Node& group, Vec3 position, Color color, float intensity, float range) {
    Light& lamp = group.AddChild("Lamp", position).Add<Light>(LightType::Lamp, color, intensity);
    lamp.range = range;
    return lamp;
}

}  // namespace scenes
