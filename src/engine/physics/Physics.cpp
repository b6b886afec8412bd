/*
 * Answers the game's queries by letting PhysicsWorld gather candidates and testing their exact
 * shapes. A table of ignored layers, written symmetrically, decides which solids collide, while
 * queries go by the mask they are given. Stepping is handed on to PhysicsWorld.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

#include <array>

namespace {

constexpr int kLayerCount = 32;

/// For each layer, the layers it passes through.
std::array<LayerMask, kLayerCount> ignoredLayers{};

void SetIgnored(int layer, int other, bool isIgnored) {
    ignoredLayers[layer] &= ~Layers::Bit(other);
    if (isIgnored) ignoredLayers[layer] |= Layers::Bit(other);
}

}  // namespace

LayerMask Physics::DefaultMask() { return ~Layers::Mask({"Ignore Raycast"}); }

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    direction = Normalized(direction);
    if (direction == Vec3(0) || maxDistance <= 0) return std::nullopt;
    // The cap keeps the ray's end point finite even for an infinite distance.
    maxDistance = std::min(maxDistance, kAnyDistance);

    std::optional<RaycastHit> nearest;
    for (ColliderProxy* proxy : PhysicsWorld::Get().Along(origin, origin + direction * maxDistance, mask)) {
        const auto hit = proxy->shape.Raycast(origin, direction, maxDistance);
        if (!hit) continue;
        // Shortening the ray lets through only hits that are no farther, so the last one kept is
        // the nearest. Hits at 5, 8 and 3 keep 5, reject 8, then keep 3.
        maxDistance = hit->distance;
        nearest = {&proxy->collider, &proxy->collider.GetNode(), origin + direction * hit->distance, hit->normal,
                   hit->distance};
    }
    return nearest;
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask) {
    return PhysicsWorld::Get().Overlapping(Shape::Box(center, halfExtents, rotation), mask);
}

bool Physics::CheckBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask) {
    return !OverlapBox(center, halfExtents, rotation, mask).empty();
}

void Physics::SetLayersCollide(int layerA, int layerB, bool collide) {
    // Both directions are written, because LayersCollidingWith reads one row only.
    SetIgnored(layerA, layerB, !collide);
    SetIgnored(layerB, layerA, !collide);
}

void Physics::SetLayerCollidesOnlyWith(int layer, LayerMask mask) {
    // Layers outside the mask are switched off as well, so earlier settings for this layer are
    // overwritten.
    for (int other = 0; other < kLayerCount; ++other) SetLayersCollide(layer, other, mask & Layers::Bit(other));
}

LayerMask Physics::LayersCollidingWith(int layer) { return ~ignoredLayers[layer]; }

void Physics::Step() { PhysicsWorld::Get().Step(); }
