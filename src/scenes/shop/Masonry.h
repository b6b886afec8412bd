#pragma once

#include <string_view>

#include "art/MeshBuilder.h"
#include "scenes/shop/FloorPlan.h"

class Light;

// What the builders of the street and its buildings share.
namespace scenes {

// The scene's lights, for the day clock to drive. Each group also holds the glow of its lamps.
struct WorldLights {
    Node* sunGroup = nullptr;
    Node* shopGroup = nullptr;
    Node* nightGroup = nullptr;
    Light* sun = nullptr;
    Node* sunAtMorning = nullptr;  // these two only carry a rotation
    Node* sunAtEvening = nullptr;
    SkyBlender* sky = nullptr;  // day, sunset, night
};

// A mesh under construction, with the parts of it that show only while a group of lights is on.
struct LitScenery {
    art::MeshBuilder body;
    art::MeshBuilder glow;

    Node& Place(Node& parent, Node& lightGroup, const std::string& name, Vec3 position = {}, float yaw = 0) const;
};

// In a wall's frame the origin is its lower left corner and it faces -z, so x runs along it to the right.
struct Wall {
    Vec3 origin;
    float yaw;
    float length;

    [[nodiscard]] art::MeshBuilder::Scope Frame(art::MeshBuilder& b) const { return b.At(origin, {0, yaw, 0}); }
};

// As seen from the street; the value is the yaw of someone inside who looks at that side.
enum class Side { Back = 0, Right = 90, Front = 180, Left = 270 };

Wall InnerWall(const plan::Area& area, Side side);
Wall OuterWall(const plan::Area& area, Side side);
plan::Area Grown(const plan::Area& area, float margin);
// The ground that the wall on one side of a room stands on.
plan::Area WallFooting(const plan::Area& room, Side side);

void AddCeiling(art::MeshBuilder& b, const plan::Area& area, float height, Color color);
// Darkens the floor and the ceiling where they meet a stretch of wall, in its frame.
void AddWallShade(art::MeshBuilder& b, float from, float to, float ceilingHeight);

Node& AddSolid(Node& parent, const plan::Area& area, float bottom, float top, std::string_view layer);
// A trigger, for the tests of where furniture may stand.
Node& AddZone(Node& parent, const plan::Area& area, std::string_view layer);
// Stops people and keeps furniture out, for good.
void AddObstacle(Node& parent, const plan::Area& area, float height, std::string_view layer = "Obstacles");
// The same, but only for as long as it is active.
Node& AddClosure(Node& parent, const plan::Area& area, float height);
// Keeps out the sun, and stops what is thrown.
void AddRoof(Node& parent, const plan::Area& room, float height);

// The renderer cannot know that a model is boarded off; these spare it the drawing.
void HideUntilSectionOpens(Node& model, int section);
void HideUntilWarehouseOpens(Node& model);

Light& AddLamp(Node& group, Vec3 position, Color color, float intensity, float range);

}  // namespace scenes
