#pragma once

#include "engine/core/Math.h"

#include <vector>

enum class PathEnd {
    NearestWalkable,
    Exact,  ///< Goes on from the nearest walkable point to the target itself.
};

struct Path {
    /// From the start on, at most `Nav::kWaypointSpacing` apart, at floor height.
    std::vector<Vec3> waypoints;
    /// Only when there is no ground to walk on at all; there are no waypoints then.
    bool hasError = false;
    /// The target cannot be reached, and the path leads as near to it as one can get.
    bool isPartial = false;
};

namespace Nav {

inline constexpr float kWaypointSpacing = 0.2f;

/// Answers at once. Walkers use a `Seeker`.
Path FindPath(Vec3 from, Vec3 to, PathEnd end = PathEnd::NearestWalkable);

/// Answers the seekers' requests; called at the start of a frame.
void DeliverPaths();

}  // namespace Nav
