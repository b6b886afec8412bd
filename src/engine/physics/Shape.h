#pragma once

#include "engine/core/Math.h"

#include <optional>

/// A box, sphere or capsule in world space, with exact tests that know no collision margin.
/// A sphere is a capsule of no length.
struct Shape {
    struct Hit {
        float distance;
        Vec3 normal;
    };

    Vec3 center{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 halfExtents{0};  ///< Of the box; of a capsule's core segment, which runs along y.
    float radius = 0;     ///< 0 for a box.

    static Shape Box(Vec3 center, Vec3 halfExtents, Quat rotation = Quat(1, 0, 0, 0));
    static Shape Capsule(Vec3 center, float radius, float height, Quat rotation = Quat(1, 0, 0, 0));

    bool IsBox() const { return radius == 0; }
    /// Half the size of the axis-aligned box around the shape.
    Vec3 Reach() const;
    bool Contains(Vec3 point) const;
    /// `direction` has length 1. A ray that starts inside misses.
    std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;
    /// Shapes that only touch do not overlap.
    bool Overlaps(const Shape& other) const;
    /// For a capsule: the shortest move that takes it out of `other`, if they overlap.
    std::optional<Vec3> WayOutOf(const Shape& other) const;

    bool operator==(const Shape&) const = default;
};
