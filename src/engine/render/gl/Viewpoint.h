#pragma once

#include <array>

#include "engine/render/Mesh.h"

// The part of a picture that a box covers.
struct Footprint {
    Rect area;       // in 0..1; everything if the box reaches behind the eye
    float distance;  // of its nearest corner, along the line of sight
};

// Where a picture is taken from, and what lies within it.
class Viewpoint {
public:
    // A texture's first row is its top but a window's is its bottom, so pictures for textures are drawn upside down.
    enum class Rows { BottomFirst, TopFirst };

    static Viewpoint Perspective(Vec3 eye, Quat rotation, float fieldOfView, float near, float far, Vec2i size,
                                 Rows rows);
    // A box `reach` metres to each side of `center` and `depth` before and behind it.
    static Viewpoint Parallel(Vec3 center, Quat rotation, float reach, float depth, int side);
    // Shows the plane from (0, 0) to `extent`.
    static Viewpoint Plane(Vec2 extent, Vec2i size, Rows rows);

    bool Contains(Vec3 center, Vec3 halfSize) const;
    float RadiusInPixels(Vec3 center, float radius) const;
    Footprint FootprintOf(Vec3 center, Vec3 halfSize) const;
    // Whether the fronts of an object's triangles run clockwise in the picture.
    bool ShowsClockwise(bool isMirrored) const { return isMirrored == (rows == Rows::TopFirst); }

    Vec3 eye{0};
    Quat rotation{1, 0, 0, 0};
    Vec2i size{1};
    Rows rows = Rows::BottomFirst;
    Mat4 projection{1};
    Mat4 viewProjection{1};

private:
    Viewpoint(Vec3 position, Quat facing, const Mat4& lens, Vec2i pixels, Rows order);

    std::array<Vec4, 6> m_Planes;
};
