#pragma once

#include <vector>

#include "engine/render/gl/Viewpoint.h"

// A coarse depth picture of the walls, floors and panels in view, drawn by the processor, so that goods behind a shelf
// and the street behind a wall are never sent to be drawn.
class Occlusion {
public:
    struct Occluder {
        Mesh* mesh;
        std::span<const MaterialPtr> materials;
        Mat4 toClip;
        bool showsClockwise;
    };

    // Draws the meshes' broad triangles, where their material is opaque. Many are shared with helper threads that each
    // draw into a picture of their own, which are then laid over each other: the nearest wins whatever the order.
    void AddAll(std::span<const Occluder> occluders);
    bool Hides(const Footprint& footprint) const;

private:
    static constexpr int kWidth = 192;
    static constexpr int kHeight = 108;

    // Makes the mesh's broad triangles if it has none yet, so helpers may share a mesh only once it has them.
    static void Add(const Occluder& occluder, std::span<float> nearness);
    static void Fill(Vec3 a, Vec3 b, Vec3 c, bool showsClockwise, std::span<float> nearness);

    std::vector<float> m_Nearness = std::vector<float>(kWidth * kHeight, 0.0f);  // one over the distance
};
