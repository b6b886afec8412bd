#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <vector>

struct RaycastHit {
    Collider* collider = nullptr;
    Node* node = nullptr;  ///< The collider's own node.
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Queries see triggers too, and every move, layer change and switch made before the call.
namespace Physics {

inline constexpr float kGravity = 9.81f;
inline constexpr float kAnyDistance = 10000;

/// Every layer but "Ignore Raycast".
LayerMask DefaultMask();

/// The nearest hit. A collider that contains `origin` is ignored.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kAnyDistance,
                                  LayerMask mask = DefaultMask());

/// Exact, with no margin; in the order in which the colliders were made.
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask = DefaultMask());
/// Whether `OverlapBox` would find anything.
bool CheckBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask = DefaultMask());

/// Whether solids of two layers stop each other, and set off each other's triggers. All do at first.
/// Set the table up before the scene is built.
void SetLayersCollide(int layerA, int layerB, bool collide);
/// Makes `layer` collide with the layers of `mask` and no others.
void SetLayerCollidesOnlyWith(int layer, LayerMask mask);
LayerMask LayersCollidingWith(int layer);

/// One step of `Time::kPhysicsStep`: moves the loose bodies, then reports contacts and triggers.
void Step();

}  // namespace Physics
