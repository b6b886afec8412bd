/*
 * Holds triangle meshes and derives from them what drawing needs: versions for eight viewing
 * sides, a welded hull, a coarser copy, a list of large triangles and the graphics buffers. All
 * but the coarser copy are made on first request and kept in the mesh, so those calls change it.
 * Reshape swaps the vertices, gives a new version, drops the hull and empties the list of large
 * triangles.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/render/gl/Gpu.h"

namespace {

constexpr float kWeldsPerMetre = 5000;
constexpr float kBroadArea = 0.15f;

void AddFace(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices, Vec3 center, Vec3 normal, Vec3 up) {
    // Zero if `up` were parallel to `normal`, so Faces passes kForward for the faces that look up
    // or down.
    const Vec3 right = glm::cross(normal, up);
    const auto first = static_cast<uint32_t>(vertices.size());
    for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        vertices.push_back({center + right * (uv.x - 0.5f) + up * (0.5f - uv.y), normal, uv});
    }
    for (uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

// What some eye in the octant round `centre` that `side` gives (a sign for each axis) can see the front of. The front
// of a triangle faces away from the whole octant only if it faces away from its corner, the centre.
bool CanFaceOctant(Vec3 a, Vec3 b, Vec3 c, Vec3 centre, Vec3 side) {
    const Vec3 front = glm::cross(b - a, c - a);
    // An eye may go as far as it likes along each axis of the octant, so one positive term is
    // enough for it to see the front somewhere.
    const bool isOpenToOctant = glm::any(glm::greaterThan(front * side, Vec3(0)));
    return isOpenToOctant || glm::dot(front, centre - a) > 0;
}

MeshPtr Faces(std::initializer_list<Vec3> normals, float distance) {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (Vec3 normal : normals) AddFace(vertices, indices, normal * distance, normal, normal.y == 0 ? kUp : kForward);
    return Mesh::Create(std::move(vertices), std::move(indices));
}

}  // namespace

void MeshBounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void MeshBounds::Include(const MeshBounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

MeshBounds MeshBounds::Transformed(const Mat4& matrix) const {
    // Without this, an empty box would turn into a point at the matrix's origin, since Center and
    // Size give 0 for it.
    if (IsEmpty()) return {};
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Size() * 0.5f;
    // Each axis adds its largest share whatever its sign, so the new box holds the turned one. A
    // cube of side 2 turned by 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

namespace {

uint64_t NextVersion() {
    // Atomic, so that meshes made on several threads at once still get different numbers.
    static std::atomic<uint64_t> last = 0;
    return ++last;
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices, std::vector<SubMesh> subMeshes)
    : m_Vertices(std::move(vertices)),
      m_Indices(std::move(indices)),
      m_SubMeshes(std::move(subMeshes)),
      m_Version(NextVersion()) {
    if (m_SubMeshes.empty()) m_SubMeshes.push_back({0, static_cast<uint32_t>(m_Indices.size())});
    for (const Vertex& vertex : m_Vertices) m_Bounds.Include(vertex.position);
}

Mesh::~Mesh() = default;

MeshPtr Mesh::Create(std::vector<Vertex> vertices, std::vector<uint32_t> indices, std::vector<SubMesh> subMeshes) {
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices), std::move(subMeshes));
}

MeshPtr Mesh::Quad() {
    static const MeshPtr quad = Faces({-kForward}, 0);
    return quad;
}

MeshPtr Mesh::Cube() {
    static const MeshPtr cube = Faces({-kForward, kForward, -kRight, kRight, -kUp, kUp}, 0.5f);
    return cube;
}

void Mesh::Reshape(std::vector<Vertex> vertices) {
    m_Vertices = std::move(vertices);
    m_Version = NextVersion();
    m_Bounds = {};
    for (const Vertex& vertex : m_Vertices) m_Bounds.Include(vertex.position);
    m_Hull = nullptr;
    // An empty list, not a missing one: BroadTriangles returns it as it is and does not search the
    // new shape.
    m_BroadTriangles.emplace();  // What moves hides nothing for long.
    m_IsReshaped = true;
}

int Mesh::FacingSlot(Vec3 eye) const {
    // One bit for each axis: x gives 1, y 2 and z 4, so an eye beyond the centre in x and z has
    // slot 5. FacingFrom undoes this to get the signs.
    const glm::bvec3 isBeyond = glm::greaterThan(eye, m_Bounds.Center());
    return int(isBeyond.x) | int(isBeyond.y) << 1 | int(isBeyond.z) << 2;
}

Mesh* Mesh::MadeFacingFrom(Vec3 eye) {
    if (m_IsReshaped) return this;
    return m_Facing[FacingSlot(eye)].get();
}

Mesh& Mesh::FacingFrom(Vec3 eye) {
    if (Mesh* made = MadeFacingFrom(eye)) return *made;
    const Vec3 centre = m_Bounds.Center();
    const int slot = FacingSlot(eye);
    MeshPtr& facing = m_Facing[slot];

    const Vec3 side(slot & 1 ? 1 : -1, slot & 2 ? 1 : -1, slot & 4 ? 1 : -1);
    std::vector<uint32_t> indices;
    std::vector<SubMesh> parts;
    for (const SubMesh& part : m_SubMeshes) {
        const auto first = uint32_t(indices.size());
        for (uint32_t i = part.firstIndex; i + 2 < part.firstIndex + part.indexCount; i += 3) {
            const Vec3 a = m_Vertices[m_Indices[i]].position, b = m_Vertices[m_Indices[i + 1]].position;
            if (!CanFaceOctant(a, b, m_Vertices[m_Indices[i + 2]].position, centre, side)) continue;
            indices.insert(indices.end(), m_Indices.begin() + i, m_Indices.begin() + i + 3);
        }
        // A part is listed even when no triangle of it is left, so that the parts keep their
        // numbers and with them their materials.
        parts.push_back({first, uint32_t(indices.size()) - first});
    }
    // It keeps only the corners of the triangles that it keeps, in the order first used, in lists of the size they
    // need, and the bounds of the whole, which say how far away and how large the thing is.
    constexpr uint32_t kUnused = ~0u;
    // Old number to new: if the kept indices are 7, 2, 7, they become 0, 1, 0.
    std::vector<uint32_t> renumbered(m_Vertices.size(), kUnused);
    uint32_t used = 0;
    for (uint32_t& index : indices) {
        uint32_t& corner = renumbered[index];
        if (corner == kUnused) corner = used++;
        index = corner;
    }
    std::vector<Vertex> vertices(used);
    for (size_t i = 0; i < m_Vertices.size(); ++i) {
        if (renumbered[i] != kUnused) vertices[renumbered[i]] = m_Vertices[i];
    }
    indices.shrink_to_fit();
    facing = Create(std::move(vertices), std::move(indices), std::move(parts));
    facing->m_Bounds = m_Bounds;
    return *facing;
}

MeshPtr Mesh::Coarsened(float cube) const {
    const auto cellOf = [&](Vec3 position) {
        // Floor, unlike a cast, keeps the cells on both sides of zero apart: with a cube of 0.1, x
        // = -0.05 is in cell -1 and 0.05 in cell 0.
        const glm::ivec3 cell(glm::floor(position / cube));
        constexpr int64_t kSpan = 1 << 20;
        // Half the span is added so that negative cells count up from 0. Two cells can share a key
        // only if an axis goes outside -524288..524287.
        return ((int64_t(cell.x) + kSpan / 2) * kSpan + int64_t(cell.y) + kSpan / 2) * kSpan + int64_t(cell.z) +
               kSpan / 2;
    };
    std::unordered_map<int64_t, uint32_t> cellIndices;
    std::vector<uint32_t> cells(m_Vertices.size());
    std::vector<Vec3> sums;
    std::vector<int> counts;
    for (size_t i = 0; i < m_Vertices.size(); ++i) {
        const auto [place, isNew] = cellIndices.try_emplace(cellOf(m_Vertices[i].position), uint32_t(sums.size()));
        if (isNew) {
            sums.emplace_back(0);
            counts.push_back(0);
        }
        cells[i] = place->second;
        // Every vertex counts, so a place that several vertices share pulls harder: x of 0.01,
        // 0.01 and 0.04 average 0.02.
        sums[place->second] += m_Vertices[i].position;
        ++counts[place->second];
    }

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices, kept(m_Vertices.size(), ~0u);
    std::vector<SubMesh> parts;
    for (const SubMesh& part : m_SubMeshes) {
        const auto first = uint32_t(indices.size());
        for (uint32_t i = part.firstIndex; i + 2 < part.firstIndex + part.indexCount; i += 3) {
            const uint32_t a = m_Indices[i], b = m_Indices[i + 1], c = m_Indices[i + 2];
            if (cells[a] == cells[b] || cells[b] == cells[c] || cells[c] == cells[a]) continue;
            for (const uint32_t corner : {a, b, c}) {
                if (kept[corner] == ~0u) {
                    kept[corner] = uint32_t(vertices.size());
                    vertices.push_back(m_Vertices[corner]);
                    // Only the position moves. Vertices of one cell stay apart, each with its own
                    // normal, uv and colour, so that seams in the picture survive.
                    vertices.back().position = sums[cells[corner]] / float(counts[cells[corner]]);
                }
                indices.push_back(kept[corner]);
            }
        }
        parts.push_back({first, uint32_t(indices.size()) - first});
    }
    return Create(std::move(vertices), std::move(indices), std::move(parts));
}

Mesh& Mesh::Hull() {
    if (m_Hull) return *m_Hull;

    std::map<std::array<int, 3>, uint32_t> corners;
    std::vector<Vertex> welded;
    std::vector<uint32_t> indices;
    for (uint32_t index : m_Indices) {
        const Vec3 position = m_Vertices[index].position;
        const glm::ivec3 cell(glm::round(position * kWeldsPerMetre));
        const auto [corner, isNew] = corners.try_emplace({cell.x, cell.y, cell.z}, uint32_t(welded.size()));
        // The first corner in a cell gives the position. Its normal starts at zero because the
        // pulls below are summed into it.
        if (isNew) welded.push_back({position, Vec3(0)});
        indices.push_back(corner->second);
    }

    // Each edge pulls outwards in its triangle's plane. Within a flat surface the pulls cancel; at a ridge or an open
    // rim they add up to the way out.
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::array triangle{&welded[indices[first]], &welded[indices[first + 1]], &welded[indices[first + 2]]};
        const Vec3 across =
            glm::cross(triangle[1]->position - triangle[0]->position, triangle[2]->position - triangle[0]->position);
        // Welding can leave a triangle without area; normalizing its zero vector would spread NaN
        // to the corners it shares.
        if (across == Vec3(0)) continue;
        const Vec3 normal = glm::normalize(across);
        for (size_t i = 0; i < 3; ++i) {
            Vertex& from = *triangle[i];
            Vertex& to = *triangle[(i + 1) % 3];
            // Two triangles walk their shared edge in opposite directions, which is why the pulls
            // cancel on flat ground. The 0.05 of the normal is what remains there, and keeps the
            // sum from being zero.
            const Vec3 pull = glm::cross(Normalized(to.position - from.position), normal) + normal * 0.05f;
            from.normal += pull;
            to.normal += pull;
        }
    }
    m_Hull = Create(std::move(welded), std::move(indices));
    return *m_Hull;
}

const std::vector<BroadTriangle>& Mesh::BroadTriangles() {
    if (m_BroadTriangles) return *m_BroadTriangles;

    m_BroadTriangles.emplace();
    for (uint32_t part = 0; part < m_SubMeshes.size(); ++part) {
        const auto corner = [&](uint32_t i) {
            return m_Vertices[m_Indices[m_SubMeshes[part].firstIndex + i]].position;
        };
        for (uint32_t i = 0; i + 2 < m_SubMeshes[part].indexCount; i += 3) {
            const Vec3 a = corner(i), b = corner(i + 1), c = corner(i + 2);
            // In the mesh's own units, before the node's scale. Half of a 1 x 1 square has 0.5 and
            // is listed; a right-angled triangle with sides of 0.5 and 0.5 has 0.125 and is not.
            if (Length(glm::cross(b - a, c - a)) / 2 >= kBroadArea) m_BroadTriangles->push_back({a, b, c, part});
        }
    }
    return *m_BroadTriangles;
}

GpuMesh& Mesh::Upload() {
    if (!m_Gpu) m_Gpu = std::make_unique<GpuMesh>();
    const bool isReshaped = std::exchange(m_IsReshaped, false);
    if (m_Gpu->vertexArray.Exists()) {
        // Reshape keeps the indices, so the vertices alone are sent again.
        if (isReshaped) Gpu::Fill<Vertex>(GL_ARRAY_BUFFER, m_Gpu->vertices, m_Vertices);
        return *m_Gpu;
    }

    // Bound first, as it records the index buffer and the attributes. Those read the array buffer
    // bound when they are set, so the vertices go in before them.
    glBindVertexArray(m_Gpu->vertexArray.Get());
    Gpu::Fill<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, m_Gpu->indices, m_Indices, GL_STATIC_DRAW);
    Gpu::Fill<Vertex>(GL_ARRAY_BUFFER, m_Gpu->vertices, m_Vertices, GL_STATIC_DRAW);
    Gpu::FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    Gpu::FloatAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    Gpu::FloatAttribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
    Gpu::PixelAttribute(3, sizeof(Vertex), offsetof(Vertex, color));
    return *m_Gpu;
}
