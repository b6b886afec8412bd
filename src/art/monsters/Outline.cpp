/*
 * Builds and cuts the polygons that monster pictures are made of. Curves and tubes are sampled
 * from knots by one cubic routine; the rest measures, clips, shades or simplifies finished
 * outlines. The signs of the cross products take outlines to run clockwise with y down: a reversed
 * one would swap inside and outside, tip and dent.
 */
#include "art/monsters/Outline.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr int kStepsPerKnot = 7;
constexpr float kHalfTurn = 3.14159265f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

// Positions with their radius as z.
std::vector<Vec3> Sample(const std::vector<Knot>& knots, bool isClosed) {
    const int count = int(knots.size());
    // A closed curve wraps round, so -1 is the last knot; an open one repeats its end knots.
    const auto knot = [&](int i) -> const Knot& {
        return knots[isClosed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    const auto point = [&](int i) { return Vec3(knot(i).at, knot(i).radius); };
    // The handle follows the line between the two neighbours. A corner has none, so the curve can
    // turn sharply there.
    const auto handle = [&](int i) { return knot(i).isCorner ? Vec3(0) : (point(i + 1) - point(i - 1)) / 5.2f; };

    std::vector<Vec3> samples;
    for (int i = 0; i < (isClosed ? count : count - 1); ++i) {
        const Vec3 a = point(i), d = point(i + 1), b = a + handle(i), c = d - handle(i + 1);
        for (int step = 0; step < kStepsPerKnot; ++step) {
            const float t = float(step) / kStepsPerKnot, u = 1 - t;
            samples.push_back(a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t));
        }
    }
    // A span leaves out its end point, since the next span starts with it; an open curve has no
    // next one for its last knot. Five open knots give 4 * 7 + 1 = 29 points.
    if (!isClosed) samples.push_back(point(count - 1));
    return samples;
}

// How far a ray from a point of the outline runs inside it.
float Thickness(const Outline& shape, Vec2 from, Vec2 direction) {
    constexpr float kOwnEdge = 0.01f;
    float nearest = 0;
    for (size_t i = 0; i < shape.size(); ++i) {
        const Vec2 start = shape[i] - from, edge = shape[(i + 1) % shape.size()] - shape[i];
        const float facing = Cross(direction, edge);
        if (facing == 0) continue;
        const float along = Cross(start, direction) / facing, distance = Cross(start, edge) / facing;
        // Keeps the nearest crossing. A `nearest` of 0 means none so far, hence the separate test
        // for it.
        if (along < 0 || along > 1 || distance < kOwnEdge || (nearest != 0 && distance > std::abs(nearest))) continue;
        nearest = facing > 0 ? distance : -distance;  // negative where the ray enters: it began outside
    }
    return std::max(nearest, 0.f);
}

// Long edges get points along them, so that a crescent can taper there.
Outline Subdivided(const Outline& shape, float longestEdge) {
    Outline fine;
    for (size_t i = 0; i < shape.size(); ++i) {
        const Vec2 from = shape[i], to = shape[(i + 1) % shape.size()];
        // An edge of 20 with a limit of 6 becomes 4 pieces of 5.
        const int steps = 1 + int(glm::distance(from, to) / longestEdge);
        for (int step = 0; step < steps; ++step) fine.push_back(glm::mix(from, to, float(step) / float(steps)));
    }
    return fine;
}

}  // namespace

Outline OvalOutline(Vec2 radii) {
    const int sides = std::clamp(int(12 + radii.x + radii.y), 16, 48);
    Outline outline;
    for (int i = 0; i < sides; ++i) outline.push_back(radii * Heading(2 * kHalfTurn * float(i) / float(sides)));
    return outline;
}

Outline CurveThrough(const std::vector<Knot>& knots, bool isClosed) {
    const std::vector<Vec3> samples = Sample(knots, isClosed);
    return Outline(samples.begin(), samples.end());
}

Outline TubeThrough(const std::vector<Knot>& knots) {
    constexpr int kCapSteps = 8;
    std::vector<Vec3> spine = Sample(knots, false);
    Outline outline;
    // The first pass goes along one side and round the far cap. The spine is then reversed, and
    // the same steps bring the outline back along the other side, clockwise throughout.
    for (int side = 0; side < 2; ++side) {
        float angle = 0;
        for (size_t i = 0; i < spine.size(); ++i) {
            const Vec3 along = spine[std::min(i + 1, spine.size() - 1)] - spine[i == 0 ? 0 : i - 1];
            angle = std::atan2(along.y, along.x) - kHalfTurn / 2;
            outline.push_back(Vec2(spine[i]) + Heading(angle) * spine[i].z);
        }
        const Vec3 end = spine.back();
        // Steps 0 and 8 would repeat the points where the sides end and begin. An end of radius 0
        // is a tip and gets no cap.
        for (int step = 1; step < kCapSteps && end.z > 0; ++step)
            outline.push_back(Vec2(end) + Heading(angle + kHalfTurn * float(step) / kCapSteps) * end.z);
        std::ranges::reverse(spine);
    }
    return outline;
}

float SignedArea(const Outline& outline) {
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice / 2;
}

Outline Overlap(Outline shape, const Outline& convex) {
    for (size_t side = 0; side < convex.size(); ++side) {
        const Vec2 start = convex[side], edge = convex[(side + 1) % convex.size()] - start;
        if (glm::length(edge) < 0.001f) continue;
        Outline kept;
        for (size_t i = 0; i < shape.size(); ++i) {
            const Vec2 a = shape[i], b = shape[(i + 1) % shape.size()];
            const float depthA = Cross(edge, a - start), depthB = Cross(edge, b - start);
            if (depthA >= 0) kept.push_back(a);
            // The cut goes where the depth reaches 0: depths of 3 and -1 put it 0.75 of the way
            // along. Shapes that do not meet leave an empty outline.
            if ((depthA >= 0) != (depthB >= 0)) kept.push_back(glm::mix(a, b, depthA / (depthA - depthB)));
        }
        shape = std::move(kept);
    }
    return shape;
}

Outline Crescent(const Outline& shape, Vec2 inward, float depth) {
    constexpr float kLargestShare = 0.4f;
    const Outline outer = Subdivided(shape, 6);
    Outline ring = outer;
    ring.push_back(outer.front());
    // Walks the outer points backwards, shifted inward, to close the ring. Where a ray leaves the
    // shape at once the shift is 0, and the crescent has no width.
    for (size_t step = outer.size() + 1; step-- > 0;) {
        const Vec2 point = outer[step % outer.size()];
        // The cap keeps the inner edge from crossing a thin shape: a depth of 10 where it is 15
        // thick becomes 6.
        ring.push_back(point + inward * std::min(depth, kLargestShare * Thickness(shape, point, inward)));
    }
    return ring;
}

Outline OutlineAround(const std::vector<Outline>& shapes, Vec2 centre, float margin) {
    constexpr int kDirections = 90;
    constexpr float kStep = 2 * kHalfTurn / kDirections;
    std::vector<float> reach(kDirections, 0);
    for (const Outline& shape : shapes) {
        for (const Vec2& point : Subdivided(shape, 1.5f)) {
            const Vec2 out = point - centre;
            // The angle comes to -45 to 45 steps of 4 degrees; adding 90 and taking the remainder
            // turns -1 into 89.
            float& furthest = reach[(std::lround(std::atan2(out.y, out.x) / kStep) + kDirections) % kDirections];
            furthest = std::max(furthest, glm::length(out));
        }
    }
    Outline outline;
    for (int i = 0; i < kDirections; ++i) outline.push_back(centre + Heading(float(i) * kStep) * (reach[i] + margin));
    return outline;
}

Outline Simplified(Outline outline, int corners) {
    // Cutting a tip off costs more than filling a dent.
    constexpr float kTipWeight = 2.5f;
    const auto cost = [&](size_t i) {
        const size_t count = outline.size();
        // Twice the area of the triangle that is lost or filled with this corner. A tip of 4 costs
        // 10 and a dent of 8 costs 8, so the dent goes first.
        const float bend = Cross(outline[i] - outline[(i + count - 1) % count], outline[(i + 1) % count] - outline[i]);
        return bend > 0 ? bend * kTipWeight : -bend;
    };
    // Costs are worked out anew after a removal, because it changes those of both neighbours.
    while (int(outline.size()) > corners) {
        size_t cheapest = 0;
        for (size_t i = 1; i < outline.size(); ++i) {
            if (cost(i) < cost(cheapest)) cheapest = i;
        }
        outline.erase(outline.begin() + std::ptrdiff_t(cheapest));
    }
    return outline;
}

}  // namespace art
