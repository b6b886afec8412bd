/*
 * Computes the cross-sections and flat outlines that body parts and clothes are modelled from, and
 * runs a modelling callback twice to get both sides of a symmetric shape.
 */
#include "art/figures/Anatomy.h"

namespace art::anatomy {
namespace {

// `half` runs from the front to the back along the +x side.
Ring Mirrored(std::initializer_list<Vec2> half, float y, float width, float depth, float z) {
    // Five half points give a ring of ten: the -x side is appended in reverse, so the ring runs on
    // round the back and returns to the front without crossing itself.
    Ring ring;
    for (Vec2 point : half) ring.push_back({point.x * width, y, z + point.y * depth});
    for (size_t i = half.size(); i-- > 0;) ring.push_back(ring[i] * Vec3(-1, 1, 1));
    return ring;
}

}  // namespace

Ring HeadRing(float y, float width, float depth, float z) {
    return Mirrored({{0.66f, 1}, {0.95f, 0.6f}, {1, -0.05f}, {0.85f, -0.7f}, {0.38f, -1.03f}}, y, width, depth, z);
}

Ring TrunkRing(float y, float width, float depth, float z) {
    return Mirrored({{0.62f, 1}, {1, 0.42f}, {1, -0.45f}, {0.58f, -1}}, y, width, depth, z);
}

Ring LimbRing(float y, float radius, float z) {
    return Mirrored({{0.52f, 0.92f}, {1, 0}, {0.52f, -0.92f}}, y, radius, radius, z);
}

std::vector<Vec2> Oval(Vec2 radii, int points) {
    std::vector<Vec2> outline;
    for (int i = 0; i < points; ++i) {
        // The half step puts edges, not corners, at the top and sides: four points make an upright
        // square.
        const float angle = 2 * kPi * (float(i) + 0.5f) / float(points);
        outline.push_back(radii * Vec2(std::sin(angle), std::cos(angle)));
    }
    return outline;
}

std::vector<Vec2> Oblong(Vec2 min, Vec2 max) { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

void Sculpture::OnBoth(Joint left, const std::function<void(MeshBuilder&)>& model) {
    // The right side comes first because the mirror holds until the function returns. `left` must
    // be a left joint, as +1 gives its partner.
    model(On(Joint(left + 1)));
    const auto mirror = On(left).At({}, {}, {-1, 1, 1});
    model(On(left));
}

void Symmetric(MeshBuilder& b, const std::function<void()>& model) {
    model();
    const auto mirror = b.At({}, {}, {-1, 1, 1});
    model();
}

}  // namespace art::anatomy
