#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/RenderFwd.h"

struct GpuMesh;

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Pixel color{255, 255, 255, 255};
};

// A run of indices that is drawn with one material.
struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

// A triangle big enough to hide things behind it.
struct BroadTriangle {
    Vec3 a, b, c;
    uint32_t subMesh;
};

// An axis-aligned box; empty until it includes a point.
struct MeshBounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    void Include(Vec3 point);
    void Include(const MeshBounds& other);
    MeshBounds Transformed(const Mat4& matrix) const;
};

// Triangles; share one mesh between equal objects and they are drawn together.
// The front of the triangle a, b, c is the side that cross(b - a, c - a) points to.
class Mesh {
public:
    // Without sub-meshes all the indices make one.
    static MeshPtr Create(std::vector<Vertex> vertices, std::vector<uint32_t> indices,
                          std::vector<SubMesh> subMeshes = {});
    // A shared 1 x 1 square in the xy plane, readable when looking along +z.
    static MeshPtr Quad();
    // A shared 1 x 1 x 1 cube with the whole picture on each face.
    static MeshPtr Cube();

    Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices, std::vector<SubMesh> subMeshes = {});
    ~Mesh();

    const std::vector<Vertex>& Vertices() const { return m_Vertices; }
    const std::vector<uint32_t>& Indices() const { return m_Indices; }
    const std::vector<SubMesh>& SubMeshes() const { return m_SubMeshes; }
    const MeshBounds& Bounds() const { return m_Bounds; }
    int TriangleCount() const { return static_cast<int>(m_Indices.size() / 3); }
    // Changes whenever the vertices do, and is never the same for two meshes.
    uint64_t Version() const { return m_Version; }

    // For a mesh that has one owner and moves within itself: as many vertices as before, joined as before.
    void Reshape(std::vector<Vertex> vertices);

    // For the renderer: the same triangles with normals that agree at corners, so that they swell without gaps.
    Mesh& Hull();
    // Without the triangles that face away from every eye on that side of the centre along all three axes, so that
    // what culling would drop is never sent, with only the corners that they use. `eye` is in the mesh's own space. A
    // reshaped mesh comes whole.
    Mesh& FacingFrom(Vec3 eye);
    // The same where it is made already, and otherwise null: for a thread that may only read the mesh.
    Mesh* MadeFacingFrom(Vec3 eye);
    // A plainer copy for afar: the corners within one cube of that side meet at their average, and the triangles that
    // this flattens are left out. Small details, thinner than a cube, vanish.
    MeshPtr Coarsened(float cube) const;
    const std::vector<BroadTriangle>& BroadTriangles();
    GpuMesh& Upload();

private:
    std::vector<Vertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    std::vector<SubMesh> m_SubMeshes;
    MeshBounds m_Bounds;
    uint64_t m_Version;
    int FacingSlot(Vec3 eye) const;

    MeshPtr m_Hull;
    std::array<MeshPtr, 8> m_Facing;
    std::optional<std::vector<BroadTriangle>> m_BroadTriangles;
    std::unique_ptr<GpuMesh> m_Gpu;
    bool m_IsReshaped = false;
};
