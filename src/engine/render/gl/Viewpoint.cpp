/*
 * Derives the matrices of a camera and answers whether a box is in view and how much of the
 * picture it covers. The three factories differ only in the lens they pass to the constructor,
 * which computes the projection, viewProjection and clipping planes once. Changing a public field
 * later does not update the rest, so a moved camera needs a new Viewpoint.
 */
#include "engine/render/gl/Viewpoint.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

Viewpoint::Viewpoint(Vec3 position, Quat facing, const Mat4& lens, Vec2i pixels, Rows order)
    : eye(position), rotation(facing), size(pixels), rows(order) {
    // Negating y turns the picture upside down and also reverses the winding of triangles, which
    // ShowsClockwise accounts for.
    projection = glm::scale(Mat4(1), Vec3(1, rows == Rows::TopFirst ? -1 : 1, 1)) * lens;
    viewProjection = projection * glm::translate(glm::mat4_cast(glm::inverse(rotation)), -eye);

    // glm stores columns, so the transpose gives rows. A point is inside when -w <= x <= w, and
    // likewise for y and z, which makes each plane row 3 plus or minus another row. The planes are
    // not normalised; Contains needs only the sign.
    const Mat4 byRow = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        m_Planes[axis * 2] = byRow[3] + byRow[axis];
        m_Planes[axis * 2 + 1] = byRow[3] - byRow[axis];
    }
}

Viewpoint Viewpoint::Perspective(Vec3 eye, Quat rotation, float fieldOfView, float near, float far, Vec2i size,
                                 Rows rows) {
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    return {eye, rotation, glm::perspectiveLH_NO(Radians(Clamp(fieldOfView, 1, 179)), aspect, near, far), size, rows};
}

Viewpoint Viewpoint::Parallel(Vec3 center, Quat rotation, float reach, float depth, int side) {
    // The near plane lies at -depth, behind the centre, so the centre is in the middle of the box.
    return {center, rotation, glm::orthoLH_NO(-reach, reach, -reach, reach, -depth, depth), Vec2i(side),
            Rows::BottomFirst};
}

Viewpoint Viewpoint::Plane(Vec2 extent, Vec2i size, Rows rows) {
    return {Vec3(0), Quat(1, 0, 0, 0), glm::orthoLH_NO(0.0f, extent.x, 0.0f, extent.y, -1.0f, 1.0f), size, rows};
}

bool Viewpoint::Contains(Vec3 center, Vec3 halfSize) const {
    return std::ranges::all_of(m_Planes, [&](const Vec4& plane) {
        // Tests the corner farthest along the plane's normal. A box outside near an edge of the
        // view may still pass, but one that reaches into it is not rejected.
        return glm::dot(Vec3(plane), center) + plane.w + glm::dot(glm::abs(Vec3(plane)), halfSize) >= 0;
    });
}

float Viewpoint::RadiusInPixels(Vec3 center, float radius) const {
    // This element is 0 in a perspective lens and 1 in a parallel one, where size does not depend
    // on distance.
    const bool isParallel = projection[3][3] != 0;
    const float distance = isParallel ? 1 : std::max(Distance(center, eye), 1e-4f);
    // With a 90 degree lens and 1000 rows, a radius of 1 at distance 10 gives 50 pixels.
    return radius * std::abs(projection[1][1]) * 0.5f * static_cast<float>(size.y) / distance;
}

Footprint Viewpoint::FootprintOf(Vec3 center, Vec3 halfSize) const {
    const Vec4 middle = viewProjection * Vec4(center, 1);
    const Vec4 x = viewProjection[0] * halfSize.x, y = viewProjection[1] * halfSize.y,
               z = viewProjection[2] * halfSize.z;
    const float distance = middle.w - std::abs(x.w) - std::abs(y.w) - std::abs(z.w);
    // Dividing by a w of zero or less would throw corners to the wrong side, so the whole picture
    // is returned. Written with `!`, the test also catches NaN.
    if (!(distance > 0)) return {{Vec2(0), Vec2(1)}, 0};

    // Starting from the opposite edges collapses a box off to one side: corners at 1.5 to 1.8 give
    // low 1 and high 1, an empty width.
    Vec2 low(1), high(-1);
    for (const Vec4& edge : {middle + x + y, middle + x - y, middle - x + y, middle - x - y}) {
        for (const Vec4& corner : {edge + z, edge - z}) {
            const Vec2 place = Vec2(corner) / corner.w;
            low = glm::min(low, place);
            high = glm::max(high, place);
        }
    }
    return {{glm::max(low, -1.0f) * 0.5f + 0.5f, glm::min(high, 1.0f) * 0.5f + 0.5f}, distance};
}
