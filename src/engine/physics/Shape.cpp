/*
 * Tests boxes and capsules against points, rays and each other. Both are a core grown by a radius:
 * a full box with radius 0, or a segment along y with a positive one. Most tests move the point or
 * ray into the shape's frame, where the core lies along the axes around zero, and turn the answer
 * back. Overlaps compares two boxes by separating axes and leaves pairs with a capsule to
 * WayOutOf.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTiny = 1e-6f;
/// Rounding must not turn two shapes that touch into two that overlap.
constexpr float kTouching = 1e-5f;

Vec3 ToLocal(const Shape& shape, Vec3 point) { return glm::conjugate(shape.rotation) * (point - shape.center); }

/// The nearest point of the box, or of the capsule's core segment.
Vec3 NearestOnCore(const Shape& shape, Vec3 point) {
    return shape.center + shape.rotation * glm::clamp(ToLocal(shape, point), -shape.halfExtents, shape.halfExtents);
}

/// The point of the capsule's core that is nearest to the other shape's. The distance along a
/// segment to a convex shape has one valley, so a ternary search finds it.
Vec3 CorePointNearest(const Shape& capsule, const Shape& other) {
    const Vec3 axis = capsule.rotation * Vec3(0, capsule.halfExtents.y, 0);
    const Vec3 middle = ToLocal(other, capsule.center);
    const Vec3 along = glm::conjugate(other.rotation) * axis;
    const auto squaredGap = [&](float t) {
        const Vec3 outside = glm::max(glm::abs(middle + along * t) - other.halfExtents, 0.f);
        return glm::dot(outside, outside);
    };
    float low = -1;
    float high = 1;
    // Each pass drops a third of the range, so 24 passes shrink it from 2 to about 0.00012, in
    // units of the core's half length.
    for (int i = 0; i < 24; ++i) {
        const float third = (high - low) / 3;
        if (squaredGap(low + third) < squaredGap(high - third))
            high -= third;
        else
            low += third;
    }
    return capsule.center + axis * ((low + high) / 2);
}

float ReachAlong(const glm::mat3& axes, Vec3 halfExtents, Vec3 direction) {
    // A vector times a matrix gives its dot product with each box axis; weighted by the half
    // extents, they sum to half the box's width along the direction.
    return glm::dot(glm::abs(direction * axes), halfExtents);
}

bool BoxesOverlap(const Shape& a, const Shape& b) {
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    const auto separates = [&](Vec3 axis) {
        const float length = glm::length(axis);
        // Nearly parallel edges give a cross product close to zero, with no usable direction; the
        // face axes cover that case.
        if (length < 1e-3f) return false;
        axis /= length;
        const float reach = ReachAlong(axesA, a.halfExtents, axis) + ReachAlong(axesB, b.halfExtents, axis);
        return std::abs(glm::dot(b.center - a.center, axis)) >= reach - kTouching;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i])) return false;
        for (int j = 0; j < 3; ++j)
            if (separates(glm::cross(axesA[i], axesB[j]))) return false;
    }
    return true;
}

std::optional<Shape::Hit> RayAgainstBox(Vec3 origin, Vec3 direction, Vec3 halfExtents) {
    Shape::Hit entry{-INFINITY, Vec3(0)};
    float exit = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < kTiny) {
            if (std::abs(origin[axis]) > halfExtents[axis]) return std::nullopt;
            continue;
        }
        const float side = direction[axis] > 0 ? -1 : 1;
        // The face the ray meets first on this axis. From x = -5 towards +x with half extent 1,
        // the entry is at 4 and the exit at 6.
        const float distance = (side * halfExtents[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-side * halfExtents[axis] - origin[axis]) / direction[axis]);
        if (distance <= entry.distance) continue;
        entry = {distance, Vec3(0)};
        entry.normal[axis] = side;
    }
    // The ray is inside only between its latest entry and its earliest exit over the axes, so an
    // entry after the exit is a miss.
    if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
    return entry;
}

/// Where a ray enters the ball around zero; with y flattened away, the upright cylinder.
float EntryIntoBall(Vec3 origin, Vec3 direction, float radius) {
    const float a = glm::dot(direction, direction);
    const float b = glm::dot(origin, direction);
    const float discriminant = b * b - a * (glm::dot(origin, origin) - radius * radius);
    // A ray along the cylinder's axis has no length once flattened and cannot be divided by.
    // Infinity means no hit, and loses in the std::min of the caller.
    if (a < kTiny || discriminant < 0) return INFINITY;
    const float distance = (-b - std::sqrt(discriminant)) / a;
    return distance < 0 ? INFINITY : distance;
}

std::optional<Shape::Hit> RayAgainstCapsule(Vec3 origin, Vec3 direction, Vec3 core, float radius) {
    const Vec3 flat(1, 0, 1);
    float distance = EntryIntoBall(origin * flat, direction * flat, radius);
    // A hit on the endless cylinder counts only between the ends of the core; beyond them the two
    // balls decide.
    if (std::abs(origin.y + direction.y * distance) > core.y) distance = INFINITY;
    distance = std::min(
        {distance, EntryIntoBall(origin - core, direction, radius), EntryIntoBall(origin + core, direction, radius)});
    if (std::isinf(distance)) return std::nullopt;
    const Vec3 point = origin + direction * distance;
    return Shape::Hit{distance, (point - glm::clamp(point, -core, core)) / radius};
}

}  // namespace

Shape Shape::Box(Vec3 center, Vec3 halfExtents, Quat rotation) { return {center, rotation, glm::abs(halfExtents), 0}; }

Shape Shape::Capsule(Vec3 center, float radius, float height, Quat rotation) {
    // Height 2 and radius 0.5 leave a core half length of 0.5. A height below twice the radius
    // gives a sphere.
    return {center, rotation, {0, std::max(height / 2 - radius, 0.f), 0}, radius};
}

Vec3 Shape::Reach() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y + glm::abs(axes[2]) * halfExtents.z +
           radius;
}

bool Shape::Contains(Vec3 point) const {
    return glm::length(glm::max(glm::abs(ToLocal(*this, point)) - halfExtents, 0.f)) <= radius;
}

std::optional<Shape::Hit> Shape::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    if (Contains(origin)) return std::nullopt;
    origin = ToLocal(*this, origin);
    direction = glm::conjugate(rotation) * direction;
    const auto hit = IsBox() ? RayAgainstBox(origin, direction, halfExtents)
                             : RayAgainstCapsule(origin, direction, halfExtents, radius);
    if (!hit || hit->distance > maxDistance) return std::nullopt;
    return Hit{hit->distance, rotation * hit->normal};
}

bool Shape::Overlaps(const Shape& other) const {
    if (!IsBox()) return WayOutOf(other).has_value();
    // Swapped for a box against a capsule, because WayOutOf must be called on the capsule.
    return other.IsBox() ? BoxesOverlap(*this, other) : other.Overlaps(*this);
}

std::optional<Vec3> Shape::WayOutOf(const Shape& other) const {
    const Vec3 point = CorePointNearest(*this, other);
    const Vec3 gap = point - NearestOnCore(other, point);
    const float distance = glm::length(gap);
    const float depth = radius + other.radius - distance;
    if (depth <= kTouching) return std::nullopt;
    // Two spheres of radius 0.5 with centres 0.8 apart have depth 0.2, so the move is 0.2 along
    // the gap.
    if (distance > kTouching) return gap * (depth / distance);

    // The core itself is inside: leave by the nearest face.
    const Vec3 local = ToLocal(other, center);
    const Vec3 core = glm::abs(glm::conjugate(other.rotation) * (rotation * halfExtents));
    // How far to go along each axis until the whole core is clear by both radii. A sphere of
    // radius 0.5 centred at x = 0.9 in a box of half extents 1 needs 1 - 0.9 + 0.5 = 0.6, which
    // takes it to 1.5, just touching.
    const Vec3 depths = other.halfExtents + core - glm::abs(local) + (radius + other.radius);
    int axis = depths.x <= depths.z ? 0 : 2;
    if (depths.y < depths[axis]) axis = 1;
    Vec3 way(0);
    way[axis] = std::copysign(depths[axis], local[axis]);
    return other.rotation * way;
}
