/*
 * Collects objects into batches by key and draws a batch with one instanced call. Add finds the
 * batch through the last one used or the map of positions, and NearestFirst sorts the list in
 * place, which makes those positions stale. The destructor hands emptied instance lists to a
 * shared pool, from which Add takes them for new batches.
 */
#include "engine/render/gl/MeshBatches.h"

#include <algorithm>

namespace {

constexpr GLuint kFirstInstanceAttribute = 4;
// As many as a full view has batches.
constexpr size_t kMostSpareLists = 1000;

// Never destroyed, as batches may outlive any static.
std::vector<std::vector<MeshInstance>>& SpareLists() {
    static auto& lists = *new std::vector<std::vector<MeshInstance>>;
    return lists;
}

}  // namespace

MeshInstance::MeshInstance(const Mat4& toWorld, Vec4 color, Vec4 light) : tint(color), placeLight(light) {
    // glm indexes by column first, so this picks rows, with the translation in w. The fourth row
    // is dropped.
    for (int i = 0; i < 3; ++i) rows[i] = {toWorld[0][i], toWorld[1][i], toWorld[2][i], toWorld[3][i]};
}

size_t MeshBatches::Hash::operator()(const MeshKey& key) const {
    // The flags are left out: keys that differ only in them share a hash and are told apart by
    // comparison.
    return std::hash<const void*>()(key.mesh) * 31 + std::hash<const void*>()(key.material) + key.subMesh;
}

MeshBatches::~MeshBatches() {
    std::vector<std::vector<MeshInstance>>& spare = SpareLists();
    for (MeshBatch& batch : m_Batches) {
        if (spare.size() == kMostSpareLists) break;
        // Clearing keeps the capacity, which is what the pool is for.
        batch.instances.clear();
        spare.push_back(std::move(batch.instances));
    }
}

void MeshBatches::Add(const MeshKey& key, const MeshInstance& instance, float depth, float pixelsAcross) {
    // The bound check also covers the first call, when the index is still SIZE_MAX.
    if (m_Last < m_Batches.size() && m_Batches[m_Last].key == key) {
        MeshBatch& batch = m_Batches[m_Last];
        batch.depth = std::min(batch.depth, depth);
        batch.widestPixels = std::max(batch.widestPixels, pixelsAcross);
        batch.instances.push_back(instance);
        return;
    }
    // The size is the index that a new batch is about to get; for a known key the stored one
    // stays.
    const auto [place, isNew] = m_Places.try_emplace(key, m_Batches.size());
    m_Last = place->second;
    if (isNew) {
        m_Batches.push_back({key, depth});
        std::vector<std::vector<MeshInstance>>& spare = SpareLists();
        if (!spare.empty()) {
            m_Batches.back().instances = std::move(spare.back());
            spare.pop_back();
        }
    }
    MeshBatch& batch = m_Batches[place->second];
    batch.depth = std::min(batch.depth, depth);
    batch.widestPixels = std::max(batch.widestPixels, pixelsAcross);
    batch.instances.push_back(instance);
}

std::vector<MeshBatch>& MeshBatches::NearestFirst() {
    m_Last = SIZE_MAX;
    // Batches of equal depth keep the order in which they were added.
    std::ranges::stable_sort(m_Batches, {}, &MeshBatch::depth);
    return m_Batches;
}

void DrawInstances(Mesh& mesh, uint32_t subMesh, std::span<const MeshInstance> instances) {
    static Gpu::Name buffer(Gpu::Kind::Buffer);
    glBindVertexArray(mesh.Upload().vertexArray.Get());
    Gpu::Fill(GL_ARRAY_BUFFER, buffer, instances);
    // Five vectors fill attributes 4 to 8: three rows, tint and light. The divisor moves them on
    // once for each instance.
    for (GLuint i = 0; i < sizeof(MeshInstance) / sizeof(Vec4); ++i) {
        Gpu::FloatAttribute(kFirstInstanceAttribute + i, 4, sizeof(MeshInstance), i * sizeof(Vec4));
        glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
    }

    const SubMesh part =
        subMesh == kWholeMesh ? SubMesh{0, uint32_t(mesh.Indices().size())} : mesh.SubMeshes()[subMesh];
    // The pointer is a byte offset into the bound index buffer: first index 300 gives 1200.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(part.firstIndex * sizeof(uint32_t)),
                            static_cast<GLsizei>(instances.size()));
    Gpu::CountDraw(part.indexCount, instances.size());
}
