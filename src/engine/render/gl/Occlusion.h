#pragma once

#include <vector>

#include "engine/render/gl/Viewpoint.h"

// A coarse depth picture of the walls, floors and panels in view, drawn by the processor, so that goods behind a shelf
// and the street behind a wall are never sent to be drawn.
class Occlusion {
public:
    // Draws the mesh's broad triangles, where their material is opaque.
    void Add(Mesh& mesh, std::span<const MaterialPtr> materials, const Mat4& toClip, bool showsClockwise);
    bool Hides(const Footprint& footprint) const;

private:
    static constexpr int kWidth = 192;
    static constexpr int kHeight = 108;

    void Fill(Vec3 a, Vec3 b, Vec3 c, bool showsClockwise);

    std::vector<float> m_Nearness = std::vector<float>(kWidth * kHeight, 0.0f);  // one over the distance
};
