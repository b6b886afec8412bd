/*
 * Answers path queries in stages: both ends are snapped to polygons, a corridor of polygons is
 * searched between them, its corners are picked, and the lines between those are cut into
 * waypoints that then take the floor's height. The stages share m_Query, whose node pool still
 * holds what the last search visited. The fallback for a goal out of reach depends on that, so no
 * other path search may come between the two.
 */
#include "engine/nav/NavMesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourNode.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kMaxCorridor = 1024;
constexpr int kMaxCorners = 256;
constexpr int kMaxNearbyPolygons = 256;
// A distance for most uses, but in Corners also a fraction of the way between two corners.
constexpr float kSamePoint = 0.001f;
// Half the size of the search box; x is also the radius that NearestSpot accepts.
constexpr Vec3 kNearby(2, 1, 2);
constexpr Vec3 kWaist(0, 1, 0);

const dtQueryFilter& AnyPolygon() {
    static const dtQueryFilter filter;
    return filter;
}

// Needs at least one corner. Repeated corners are dropped, the first among them, as it is already
// in the list.
std::vector<Vec3> Subdivided(const std::vector<Vec3>& corners) {
    std::vector<Vec3> points{corners.front()};
    for (const Vec3& corner : corners) {
        const Vec3 from = points.back();
        const float distance = glm::distance(from, corner);
        if (distance == 0) continue;
        // A line of 2.5 spacings gives int(2.5025) + 1 = 3 steps. The factor keeps each step just
        // under the spacing, so a second pass splits only lines that have grown since.
        const int steps = int(distance / Nav::kWaypointSpacing * 1.001f) + 1;
        for (int step = 1; step < steps; ++step) points.push_back(glm::mix(from, corner, float(step) / float(steps)));
        points.push_back(corner);
    }
    return points;
}

}  // namespace

Path NavMesh::FindPath(Vec3 from, Vec3 to, PathEnd end) {
    const std::optional<Spot> start = NearestSpot(Flat(from));
    std::optional<Spot> goal = NearestSpot(Flat(to));
    if (!start || !goal) return {{}, true};

    std::vector<PolyRef> corridor = Corridor(*start, *goal);
    // When the goal can't be reached, Detour still returns a corridor, but one that ends in
    // another polygon. The goal then moves to the nearest point the search got to, and a second
    // search leads there.
    if (!corridor.empty() && corridor.back() != goal->poly) {
        goal = NearestSearchedSpot(Flat(to));
        corridor = Corridor(*start, *goal);
    }
    if (corridor.empty()) return {{}, true};

    Path path;
    // Also true when the corridor is complete but the target itself lies off the mesh.
    path.isPartial = glm::distance(goal->point, Flat(to)) > kSamePoint;
    std::vector<Vec3> corners = Corners(*start, *goal, corridor);
    // The start may have been snapped away from the walker's real position; if it was not,
    // Subdivided drops the duplicate.
    corners.insert(corners.begin(), Flat(from));
    if (end == PathEnd::Exact) corners.push_back(Flat(to));

    path.waypoints = Subdivided(corners);
    for (Vec3& point : path.waypoints) point.y = FloorHeight(point);
    // The loop above has replaced the target's own height with the floor's.
    if (end == PathEnd::Exact) path.waypoints.back() = to;
    path.waypoints = Subdivided(path.waypoints);  // A kerb lengthens its step.
    return path;
}

NavMesh::Spot NavMesh::SpotOn(PolyRef poly, Vec3 point) const {
    Spot spot{poly};
    m_Query->closestPointOnPolyBoundary(poly, &point.x, &spot.point.x);  // Gives an inner point back as it is.
    return spot;
}

/// Inside a shelf that stands against a wall, the nearest ground may be the street behind it; so
/// ground on this side of the walls comes first.
std::optional<NavMesh::Spot> NavMesh::NearestSpot(Vec3 point) const {
    std::array<PolyRef, kMaxNearbyPolygons> polys;
    int count = 0;
    m_Query->queryPolygons(&point.x, &kNearby.x, &AnyPolygon(), polys.data(), &count, kMaxNearbyPolygons);
    std::vector<Spot> spots;
    for (int i = 0; i < count; ++i) spots.push_back(SpotOn(polys[i], point));
    // Stable, so that equally distant polygons keep Detour's order.
    std::ranges::stable_sort(spots, {}, [point](const Spot& spot) { return glm::distance(spot.point, point); });
    for (const Spot& spot : spots)
        if (glm::distance(spot.point, point) <= kNearby.x && !IsWallBetween(point, spot.point)) return spot;

    // Nothing near will do, so search the whole grid and ignore walls. With 100 cells, the middle
    // is cell 50 and the box reaches 51 cells each way. Clamping the point into that box and
    // doubling the reach covers the grid from wherever the point was.
    const Vec3 middle = CellCenter(m_CellCount.x / 2, m_CellCount.y / 2);
    const Vec3 everywhere = middle - CellCenter(-1, -1) + kWaist;
    const Vec3 inside = glm::clamp(point, middle - everywhere, middle + everywhere);
    const Vec3 reach = 2.f * everywhere;
    Spot nearest;
    m_Query->findNearestPoly(&inside.x, &reach.x, &AnyPolygon(), &nearest.poly, &nearest.point.x);
    if (!nearest.poly) return std::nullopt;
    return SpotOn(nearest.poly, point);
}

// Asks only the obstacles, not the cuts. Very short distances return early, which also avoids
// dividing by zero.
bool NavMesh::IsWallBetween(Vec3 from, Vec3 to) const {
    const float distance = glm::distance(from, to);
    return distance > kSamePoint && std::ranges::any_of(m_Obstacles, [&](const Shape& wall) {
               return wall.Raycast(from + kWaist, (to - from) / distance, distance).has_value();
           });
}

/// A search that fails has been through everything reachable. Detour's own choice among that goes
/// by the middles of polygon edges, which can be metres off.
NavMesh::Spot NavMesh::NearestSearchedSpot(Vec3 point) const {
    dtNodePool& searched = *m_Query->getNodePool();
    Spot nearest;
    // Detour numbers its nodes from 1; index 0 means no node.
    for (int i = 1; i <= searched.getNodeCount(); ++i) {
        const Spot spot = SpotOn(searched.getNodeAtIdx(i)->id, point);
        if (!nearest.poly || glm::distance(spot.point, point) < glm::distance(nearest.point, point)) nearest = spot;
    }
    return nearest;
}

// Empty if the search yields nothing; otherwise it begins with the start's polygon.
std::vector<NavMesh::PolyRef> NavMesh::Corridor(const Spot& start, const Spot& goal) const {
    std::array<PolyRef, kMaxCorridor> polys;
    int count = 0;
    m_Query->findPath(start.poly, goal.poly, &start.point.x, &goal.point.x, &AnyPolygon(), polys.data(), &count,
                      kMaxCorridor);
    return {polys.begin(), polys.begin() + count};
}

std::vector<Vec3> NavMesh::Corners(const Spot& start, const Spot& goal, const std::vector<PolyRef>& corridor) const {
    std::array<Vec3, kMaxCorners> points;
    int count = 0;
    m_Query->findStraightPath(&start.point.x, &goal.point.x, corridor.data(), int(corridor.size()), &points[0].x,
                              nullptr, nullptr, &count, kMaxCorners);

    // A corridor of square tiles bends even on open ground; skip the corners that one can see past.
    const auto sees = [&](int from, int to) {
        const Vec3 ahead = glm::mix(points[from], points[to], kSamePoint);  // Off the corner, which has many polygons.
        const Vec3 before = glm::mix(points[to], points[from], kSamePoint);
        const Vec3 reach(kSamePoint, 1, kSamePoint);
        Spot spot;
        m_Query->findNearestPoly(&ahead.x, &reach.x, &AnyPolygon(), &spot.poly, &spot.point.x);
        // The polygon found must lie under the point itself, not merely beside it.
        if (!spot.poly || glm::distance(spot.point, ahead) > kSamePoint / 10) return false;
        dtRaycastHit hit{};
        m_Query->raycast(spot.poly, &ahead.x, &before.x, &AnyPolygon(), 0, &hit);
        // Detour sets t to FLT_MAX when the ray arrives without meeting a border.
        return hit.t >= 1;
    };
    std::vector<Vec3> corners{start.point};
    // Tries the farthest corner first. With corners 0 to 4, if 0 sees 3 but not 4, the result is
    // 0, 3, 4. The next corner is taken untested, so the loop always moves on.
    for (int from = 0; from < count - 1;) {
        int to = count - 1;
        while (to > from + 1 && !sees(from, to)) --to;
        corners.push_back(points[to]);
        from = to;
    }
    return corners;
}
