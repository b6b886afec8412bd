/*
 * Turns primitives into one list of corners and, for each material, a list of triangles over it.
 * Every shape ends in AddCorner, which applies the current transform, and AddTriangle, which files
 * the triangle under the current material. Those two settings are the state that At and Use change
 * between shapes, so the order of calls matters. Corners are stored already transformed, so
 * closing a scope does not move what was built in it. Build joins the lists into a mesh with one
 * submesh for each material.
 */
#include "art/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "engine/render/Mesh.h"

namespace art {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr int kMostFacetedSides = 6;
// About 53 degrees: bends gentler than this are shaded smooth, sharper ones keep their edge.
constexpr float kSmoothBendCosine = 0.6f;
constexpr float kBevelHighlight = 0.12f;

// A point on the unit circle at this share of a full turn: 0 gives +x, 0.25 gives +z.
Vec3 Around(float share) { return {std::cos(share * kTurn), 0, std::sin(share * kTurn)}; }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The unit normal to the right of the direction of travel. That is outward for a profile that
// rises and for an anticlockwise outline: going up, (0, 1) gives (1, 0). Equal points have no
// direction, and normalizing zero would give NaN, so they get (1, 0).
Vec2 OutwardOf(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return along == Vec2(0) ? Vec2(1, 0) : glm::normalize(Vec2(along.y, -along.x));
}

// Both bands at a bend compute the same average, so their shading meets without a seam. At 45
// degrees the dot product is 0.71 and they blend; at 90 degrees it is 0 and each keeps its own
// normal.
Vec2 SmoothedWith(Vec2 own, Vec2 neighbour) {
    return glm::dot(own, neighbour) > kSmoothBendCosine ? glm::normalize(own + neighbour) : own;
}

std::vector<Vec2> Anticlockwise(std::vector<Vec2> outline) {
    // The sum is twice the signed area, negative for a clockwise outline. Triangulate and the side
    // walls of Extrude both depend on the direction fixed here.
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

// Clips ears off an anticlockwise outline; three indices for each triangle.
std::vector<unsigned> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<unsigned> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0u);
    // Misses counts rejected candidates in a row. Once it reaches the number of points left, each
    // start has been tried without success, so the loop gives up instead of running forever and
    // returns the triangles found so far. A simple outline of n points gives n - 2.
    for (size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        const size_t count = left.size();
        const unsigned ia = left[i % count], ib = left[(i + 1) % count], ic = left[(i + 2) % count];
        const Vec2 a = outline[ia], b = outline[ib], c = outline[ic];
        const auto isInside = [&](unsigned index) {
            const Vec2 p = outline[index];
            // Comparing positions skips the ear's own corners and any duplicates of them. A point
            // on an edge counts as inside and blocks the ear.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        // Below 0 the corner is concave and can't be an ear. Points in a straight line pass, and
        // AddTriangle later drops their empty triangle.
        if (Cross(b - a, c - b) < 0 || std::ranges::any_of(left, isInside)) {
            ++i;
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), {ia, ib, ic});
        std::erase(left, ib);
        misses = 0;
    }
    return triangles;
}

}  // namespace

// Keeps the outer transform for the destructor to put back, so scopes must end in the reverse of
// the order in which they began. The local transform is multiplied on the right and so acts inside
// the outer one.
MeshBuilder::Scope::Scope(MeshBuilder& builder, const Mat4& local) : m_Builder(builder), m_Outer(builder.m_Transform) {
    builder.m_Transform *= local;
}

MeshBuilder::Scope MeshBuilder::At(Vec3 position, Vec3 euler, Vec3 scale) {
    return {*this, Compose(position, Euler(euler), scale)};
}

MeshBuilder::MeshBuilder() : m_Material(PaintMaterial()) {}

void MeshBuilder::Use(const MaterialPtr& material) { m_Material = material; }

void MeshBuilder::UsePaint() { Use(PaintMaterial()); }

unsigned MeshBuilder::AddCorner(Vec3 position, Vec3 normal, Color color, Vec2 uv) {
    // The inverse transpose keeps normals perpendicular under uneven scale, which Ellipsoid relies
    // on. It needs a transform without a zero scale. The result is normalized, so callers may pass
    // a normal of any length but zero.
    const Vec3 turned = glm::transpose(glm::inverse(glm::mat3(m_Transform))) * normal;
    m_Corners.push_back({Vec3(m_Transform * glm::vec4(position, 1)), glm::normalize(turned), uv, color});
    return static_cast<unsigned>(m_Corners.size() - 1);
}

// The corners' normals decide the winding, so no primitive has to think about it, mirrored or not.
void MeshBuilder::AddTriangle(unsigned a, unsigned b, unsigned c) {
    const Corner &ca = m_Corners[a], &cb = m_Corners[b], &cc = m_Corners[c];
    const Vec3 front = glm::cross(cb.position - ca.position, cc.position - ca.position);
    // Drops triangles without area, such as those at the tip of a cone or the pole of a sphere.
    // Their corners stay in the list.
    if (glm::dot(front, front) < 1e-20f) return;
    if (glm::dot(front, ca.normal + cb.normal + cc.normal) < 0) std::swap(b, c);

    auto part = std::ranges::find(m_Parts, m_Material, &Part::material);
    // New parts go at the end, which keeps them in the order of first use.
    if (part == m_Parts.end()) part = m_Parts.insert(part, {m_Material, {}});
    part->indices.insert(part->indices.end(), {a, b, c});
}

// Fans out from the first point, so the points must form a convex face, in order around it. The
// corners are new for each face and share one normal, which keeps it flat with hard edges.
void MeshBuilder::AddFace(const std::vector<Vec3>& points, Vec3 normal, Color color) {
    const auto first = static_cast<unsigned>(m_Corners.size());
    for (const Vec3& point : points) AddCorner(point, normal, color);
    for (unsigned i = 2; i < points.size(); ++i) AddTriangle(first, first + i - 1, first + i);
}

void MeshBuilder::Box(Vec3 centre, Vec3 size, Color color, float bevel) {
    const Vec3 half = glm::abs(size) / 2.f;
    // Limits the bevel to the smallest half size, so the faces can shrink to nothing but never
    // turn inside out. The size was made positive above, which lets BoxBetween take its corners in
    // any order.
    bevel = std::min({bevel, half.x, half.y, half.z});
    for (int axis = 0; axis < 3; ++axis) {
        // The two directions within the face, shortened by the bevel: for axis 0, u runs along y
        // and v along z.
        Vec3 u(0), v(0);
        u[(axis + 1) % 3] = half[(axis + 1) % 3] - bevel;
        v[(axis + 2) % 3] = half[(axis + 2) % 3] - bevel;
        for (float side : {-1.f, 1.f}) {
            Vec3 normal(0);
            normal[axis] = side;
            const Vec3 middle = centre + normal * half;
            AddFace({middle - u - v, middle + u - v, middle + u + v, middle - u + v}, normal, color);
        }
    }
    if (bevel > 0) AddBevels(centre, half, bevel, Lighter(color, kBevelHighlight));
}

void MeshBuilder::AddBevels(Vec3 centre, Vec3 half, float bevel, Color color) {
    // The point of the face on `axis` that lies nearest to the corner with these signs.
    const auto point = [&](Vec3 signs, int axis) {
        Vec3 offset = half - bevel;
        offset[axis] = half[axis];
        return centre + offset * signs;
    };
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number choose the signs: corner 5 is 101 in binary and gives (1, -1, 1).
        const Vec3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        AddFace({point(signs, 0), point(signs, 1), point(signs, 2)}, signs, color);
        for (int axis = 0; axis < 3; ++axis) {
            // Each edge joins two corners, and only the one on the negative side draws it. That
            // makes 12 strips of 2 triangles, which with 8 corner triangles and the 12 of the
            // faces gives 44.
            if (signs[axis] > 0) continue;
            Vec3 far = signs, normal = signs;
            far[axis] = 1;
            normal[axis] = 0;
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            AddFace({point(signs, u), point(signs, v), point(far, v), point(far, u)}, normal, color);
        }
    }
}

void MeshBuilder::BoxBetween(Vec3 corner, Vec3 opposite, Color color, float bevel) {
    Box((corner + opposite) / 2.f, opposite - corner, color, bevel);
}

void MeshBuilder::Cylinder(Vec3 base, float radius, float height, Color color, int sides) {
    Cone(base, radius, radius, height, color, sides);
}

void MeshBuilder::Cone(Vec3 base, float bottomRadius, float topRadius, float height, Color color, int sides) {
    const Vec2 bottom(bottomRadius, 0), top(topRadius, height), outward = OutwardOf(bottom, top);
    AddBand(base, bottom, top, outward, outward, color, sides);
    for (const Vec2& rim : {bottom, top}) {
        // A radius of 0 is a tip and needs no cap. The caps use the same half step as AddBand so
        // that their rims meet the wall, and the height must be positive for the top cap to face
        // up.
        if (rim.x <= 0) continue;
        std::vector<Vec3> cap;
        for (int i = 0; i < sides; ++i) cap.push_back(base + Around((i + 0.5f) / sides) * rim.x + Vec3(0, rim.y, 0));
        AddFace(cap, {0, rim.y > 0 ? 1 : -1, 0}, color);
    }
}

void MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, Color color, int sides) {
    const Vec3 along = to - from;
    // Tilts the y axis away from upright, then turns it about y towards the target. A rod along +x
    // gets a tilt of 90 and a turn of 90 degrees. A vertical rod gets a turn of 0, since atan2(0,
    // 0) is 0.
    const float tilt = std::atan2(std::hypot(along.x, along.z), along.y);
    const auto frame = At(from, glm::degrees(Vec3(tilt, std::atan2(along.x, along.z), 0)));
    Cylinder(Vec3(0), radius, glm::length(along), color, sides);
}

void MeshBuilder::AddBand(Vec3 base, Vec2 from, Vec2 to, Vec2 fromNormal, Vec2 toNormal, Color color, int sides) {
    const bool isFaceted = sides <= kMostFacetedSides;
    // Adds the lower corner, then the upper, and returns the upper's index, so index - 1 is always
    // the lower one. The half step turns flat sides towards the axes: with 4 sides the corners lie
    // at 45 degrees.
    const auto addEdge = [&](int step, float normalStep) {
        const float share = (step + 0.5f) / sides;
        const Vec3 out = Around(share), facing = Around((normalStep + 0.5f) / sides), up(0, 1, 0);
        AddCorner(base + out * from.x + up * from.y, facing * fromNormal.x + up * fromNormal.y, color, {share, 1});
        return AddCorner(base + out * to.x + up * to.y, facing * toNormal.x + up * toNormal.y, color, {share, 0});
    };
    unsigned left = 0;
    for (int i = 0; i < sides; ++i) {
        // Faceted sides get two edges of their own, with normals through the middle of the side:
        // with 6 sides the first spans 30 to 90 degrees and faces 60. Smooth ones share edges, but
        // the last is not joined to the first, so that u can run on across the seam.
        if (isFaceted || i == 0) left = addEdge(i, isFaceted ? i + 0.5f : 0.f);
        const unsigned right = addEdge(i + 1, i + (isFaceted ? 0.5f : 1.f));
        AddTriangle(left - 1, left, right);
        AddTriangle(left - 1, right, right - 1);
        left = right;
    }
}

void MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile, Color color, int sides) {
    // Writing i + 1 on the left keeps an empty profile from wrapping below zero. The first and
    // last bands have no neighbour on one side and use their own normal there.
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 own = OutwardOf(profile[i], profile[i + 1]);
        const bool isSmooth = sides > kMostFacetedSides;
        const Vec2 before = isSmooth && i > 0 ? OutwardOf(profile[i - 1], profile[i]) : own;
        const Vec2 after = isSmooth && i + 2 < profile.size() ? OutwardOf(profile[i + 1], profile[i + 2]) : own;
        AddBand(base, profile[i], profile[i + 1], SmoothedWith(own, before), SmoothedWith(own, after), color, sides);
    }
}

void MeshBuilder::Sphere(Vec3 centre, float radius, Color color, int sides) {
    Ellipsoid(centre, Vec3(radius), color, sides);
}

void MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii, Color color, int sides) {
    // Builds a unit sphere and lets the scope stretch it. On a unit circle a point is also its own
    // normal, so ring serves for both below.
    const auto frame = At(centre, Vec3(0), radii);
    const int bands = std::max(3, sides / 2);
    const auto ring = [&](int index) {
        const float angle = kTurn / 2 * index / bands;
        // The sine of half a turn isn't exactly 0 in floating point. Setting the poles to 0 makes
        // their points coincide, so the empty triangles there are dropped. With 8 sides and 4
        // bands that leaves 8 * 6 = 48.
        return Vec2(index % bands == 0 ? 0 : std::sin(angle), -std::cos(angle));
    };
    for (int i = 0; i < bands; ++i) AddBand(Vec3(0), ring(i), ring(i + 1), ring(i), ring(i + 1), color, sides);
}

void MeshBuilder::Disc(Vec3 centre, float radius, Color color, int sides) {
    std::vector<Vec3> rim;
    for (int i = 0; i < sides; ++i) rim.push_back(centre + Around((i + 0.5f) / sides) * radius);
    AddFace(rim, {0, 1, 0}, color);
}

// Needs at least one ring and one colour, and as many points in each ring as in the first.
void MeshBuilder::Loft(const std::vector<std::vector<Vec3>>& rings, const std::vector<Color>& colors) {
    const auto count = static_cast<unsigned>(rings.front().size());
    const auto addRing = [&](size_t ring, Color color) {
        const std::vector<Vec3>& points = rings[ring];
        for (unsigned i = 0; i < count; ++i) {
            const Vec3 around = points[(i + 1) % count] - points[(i + count - 1) % count];
            // Averages the directions to the rings above and below; at either end the index is
            // clamped and one of them is zero. At the +z point of an upright tube, around is +x
            // and along is +y, so their cross product points out along +z.
            const Vec3 along = Normalized(rings[std::min(ring + 1, rings.size() - 1)][i] - points[i]) +
                               Normalized(points[i] - rings[ring > 0 ? ring - 1 : 0][i]);
            const Vec3 normal = Normalized(glm::cross(Normalized(around), along));
            AddCorner(points[i], normal != Vec3(0) ? normal : ring > 0 ? kUp : -kUp, color);
        }
    };
    for (size_t band = 0; band + 1 < rings.size(); ++band) {
        const Color color = colors[std::min(band, colors.size() - 1)];
        // Bands of one colour share the ring between them. Where the colour changes, the ring is
        // added again, so that the colours meet in a sharp line instead of fading.
        const bool continues = band > 0 && color == colors[std::min(band - 1, colors.size() - 1)];
        if (!continues) addRing(band, color);
        // The newest corners are always this band's lower ring, either just added or left by the
        // band before. Nothing else may be added in between.
        const auto high = static_cast<unsigned>(m_Corners.size()), low = high - count;
        addRing(band + 1, color);
        for (unsigned i = 0; i < count; ++i) {
            const unsigned next = (i + 1) % count;
            // Skips a triangle whose ring edge has no length, so a ring shrunk to one place costs
            // one triangle a point.
            if (rings[band][i] != rings[band][next]) AddTriangle(low + i, low + next, high + i);
            if (rings[band + 1][i] != rings[band + 1][next]) AddTriangle(low + next, high + next, high + i);
        }
    }
}

void MeshBuilder::Patch(Vec3 centre, const std::vector<Vec2>& outline, Color color) {
    const std::vector<Vec2> points = Anticlockwise(outline);
    const std::vector<unsigned> triangles = Triangulate(points);
    const auto first = static_cast<unsigned>(m_Corners.size());
    for (const Vec2& point : points) AddCorner(centre + Vec3(point, 0), kForward, color);
    for (size_t i = 0; i < triangles.size(); i += 3)
        AddTriangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
}

void MeshBuilder::Extrude(Vec3 centre, const std::vector<Vec2>& outline, float depth, Color color) {
    const std::vector<Vec2> points = Anticlockwise(outline);
    const std::vector<unsigned> triangles = Triangulate(points);
    // Both faces use the same indices, and AddTriangle turns the winding of whichever needs it. A
    // default star of 10 points costs 2 * 8 + 2 * 10 = 36 triangles.
    for (float side : {-1.f, 1.f}) {
        const auto first = static_cast<unsigned>(m_Corners.size());
        for (const Vec2& point : points) AddCorner(centre + Vec3(point, side * depth / 2), {0, 0, side}, color);
        for (size_t i = 0; i < triangles.size(); i += 3)
            AddTriangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
    }
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        AddFace({centre + Vec3(a, -depth / 2), centre + Vec3(b, -depth / 2), centre + Vec3(b, depth / 2),
                 centre + Vec3(a, depth / 2)},
                Vec3(OutwardOf(a, b), 0), color);
    }
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) { AddFace({a, b, c}, glm::cross(b - a, c - a), color); }

void MeshBuilder::PrintedTriangle(const std::array<Vec3, 3>& corners, const std::array<Vec2, 3>& uvs,
                                  const std::optional<std::array<Vec3, 3>>& normals) {
    const Vec3 flat = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    const auto first = static_cast<unsigned>(m_Corners.size());
    for (size_t i = 0; i < corners.size(); ++i) AddCorner(corners[i], normals ? (*normals)[i] : flat, kWhite, uvs[i]);
    AddTriangle(first, first + 1, first + 2);
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, UvRect uv) {
    // The cross product of the diagonals still gives a direction if two neighbouring corners
    // coincide.
    const Vec3 normal = glm::cross(c - a, d - b);
    const unsigned first = AddCorner(a, normal, color, uv.At({0, 0}));
    AddCorner(b, normal, color, uv.At({1, 0}));
    AddCorner(c, normal, color, uv.At({1, 1}));
    AddCorner(d, normal, color, uv.At({0, 1}));
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void MeshBuilder::Gradient(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color top, Color bottom, UvRect uv) {
    Quad(a, b, c, d, top, uv);
    // Relies on Quad adding c and d last, in that order.
    m_Corners.end()[-1].color = m_Corners.end()[-2].color = bottom;
}

void MeshBuilder::Panel(Vec3 centre, Vec2 size, Color color, UvRect uv) {
    const Vec3 right(size.x / 2, 0, 0), up(0, size.y / 2, 0);
    Quad(centre - right + up, centre + right + up, centre + right - up, centre - right - up, color, uv);
}

void MeshBuilder::Tile(Vec3 centre, Vec2 size, Color color, UvRect uv) {
    const Vec3 right(size.x / 2, 0, 0), far(0, 0, size.y / 2);
    Quad(centre - right + far, centre + right + far, centre + right - far, centre - right - far, color, uv);
}

void MeshBuilder::Picture(Vec3 centre, Vec2 size, const MaterialPtr& material, UvRect uv) {
    // Swaps the material for this one panel and puts the old one back. White paint leaves the
    // picture's colours unchanged.
    const auto previous = std::exchange(m_Material, material);
    Panel(centre, size, kWhite, uv);
    m_Material = previous;
}

// Works on heights after all transforms, and on corners alone, so a tall face fades evenly between
// its ends. Low must be less than high. From 0 to 0.4 with amount 0.25, a corner at 0.2 is
// darkened by 0.125. Repeated calls add up.
void MeshBuilder::ShadeByHeight(float low, float high, float amount) {
    for (Corner& corner : m_Corners)
        corner.color = Darker(corner.color, amount * (1 - glm::smoothstep(low, high, corner.position.y)));
}

int MeshBuilder::TriangleCount() const {
    size_t indices = 0;
    for (const Part& part : m_Parts) indices += part.indices.size();
    return static_cast<int>(indices / 3);
}

Model MeshBuilder::Build() const {
    std::vector<Vertex> vertices;
    vertices.reserve(m_Corners.size());
    for (const Corner& corner : m_Corners)
        vertices.push_back({corner.position, corner.normal, corner.uv, Pixel::From(corner.color)});

    Model model;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    for (const Part& part : m_Parts) {
        // Start and count within the joined index list. Materials are added in step, so submesh i
        // goes with material i. All parts index the same corners, so the indices need no shifting.
        subMeshes.push_back({static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(part.indices.size())});
        indices.insert(indices.end(), part.indices.begin(), part.indices.end());
        model.materials.push_back(part.material);
    }
    model.mesh = Mesh::Create(std::move(vertices), std::move(indices), std::move(subMeshes));
    return model;
}

// Runs anticlockwise from the +x side, with stepsPerCorner + 1 points a corner, 16 by default.
// Size (2, 1) with radius 0.2 puts the first pivot at (0.8, 0.3) and its arc from (1, 0.3) to
// (0.8, 0.5). The radius must not exceed half the shorter side, and at least one step is needed to
// avoid dividing by zero.
std::vector<Vec2> RoundedOutline(Vec2 size, float radius, int stepsPerCorner) {
    std::vector<Vec2> outline;
    const Vec2 inner = size / 2.f - radius;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 pivot = inner * Vec2(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
        for (int step = 0; step <= stepsPerCorner; ++step) {
            const Vec3 out = Around((corner + static_cast<float>(step) / stepsPerCorner) / 4);
            outline.push_back(pivot + Vec2(out.x, out.z) * radius);
        }
    }
    return outline;
}

std::vector<Vec2> StarOutline(float outerRadius, float innerRadius, int points) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        const Vec3 out = Around(0.5f * i / points);
        // Swapping the axes turns the star a quarter so that its first tip points along +y. Even
        // steps are tips and odd ones the notches between them.
        outline.push_back(Vec2(-out.z, out.x) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return outline;
}

}  // namespace art
