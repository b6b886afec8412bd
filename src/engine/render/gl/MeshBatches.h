#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/Gpu.h"

// What a vertex shader is told about one object.
struct MeshInstance {
    MeshInstance() = default;
    MeshInstance(const Mat4& toWorld, Vec4 color = Vec4(1), Vec4 light = Vec4(0));

    Vec4 rows[3];
    Vec4 tint;
    Vec4 placeLight;
};

// As a sub-mesh: all of them at once.
inline constexpr uint32_t kWholeMesh = ~0u;

// Objects that agree in all of this are drawn by one call.
struct MeshKey {
    Mesh* mesh = nullptr;
    const Material* material = nullptr;
    uint32_t subMesh = 0;
    bool isOnTop = false;
    bool isLarge = false;
    bool isMirrored = false;

    bool operator==(const MeshKey&) const = default;
};

struct MeshBatch {
    MeshKey key;
    float depth = 0;
    std::vector<MeshInstance> instances;
    float widestPixels = 0;  // of any one instance on the screen
};

// Sorts objects into batches as they come.
class MeshBatches {
public:
    MeshBatches() = default;
    MeshBatches(MeshBatches&&) = default;
    MeshBatches& operator=(MeshBatches&&) = default;
    // Gives the room of its lists to the batches of a later picture.
    ~MeshBatches();

    void Add(const MeshKey& key, const MeshInstance& instance, float depth, float pixelsAcross = 0);
    // So that what is hidden is rejected before it is shaded. Nothing can be added afterwards.
    std::vector<MeshBatch>& NearestFirst();

private:
    struct Hash {
        size_t operator()(const MeshKey& key) const;
    };

    std::vector<MeshBatch> m_Batches;
    std::unordered_map<MeshKey, size_t, Hash> m_Places;
    size_t m_Last = SIZE_MAX;  // the batch added to last, as neighbours are often alike
};

// With the program and the state that are current.
void DrawInstances(Mesh& mesh, uint32_t subMesh, std::span<const MeshInstance> instances);
