#include "engine/render/gl/MeshBatches.h"

#include <algorithm>

namespace {

constexpr GLuint kFirstInstanceAttribute = 4;

}  // namespace

MeshInstance::MeshInstance(const Mat4& toWorld, Vec4 color, Vec4 light) : tint(color), placeLight(light) {
    for (int i = 0; i < 3; ++i) rows[i] = {toWorld[0][i], toWorld[1][i], toWorld[2][i], toWorld[3][i]};
}

size_t MeshBatches::Hash::operator()(const MeshKey& key) const {
    return std::hash<const void*>()(key.mesh) * 31 + std::hash<const void*>()(key.material) + key.subMesh;
}

void MeshBatches::Add(const MeshKey& key, const MeshInstance& instance, float depth, float pixelsAcross) {
    const auto [place, isNew] = m_Places.try_emplace(key, m_Batches.size());
    if (isNew) m_Batches.push_back({key, depth});
    MeshBatch& batch = m_Batches[place->second];
    batch.depth = std::min(batch.depth, depth);
    batch.widestPixels = std::max(batch.widestPixels, pixelsAcross);
    batch.instances.push_back(instance);
}

std::vector<MeshBatch>& MeshBatches::NearestFirst() {
    std::ranges::stable_sort(m_Batches, {}, &MeshBatch::depth);
    return m_Batches;
}

void DrawInstances(Mesh& mesh, uint32_t subMesh, std::span<const MeshInstance> instances) {
    static Gpu::Name buffer(Gpu::Kind::Buffer);
    glBindVertexArray(mesh.Upload().vertexArray.Get());
    Gpu::Fill(GL_ARRAY_BUFFER, buffer, instances);
    for (GLuint i = 0; i < sizeof(MeshInstance) / sizeof(Vec4); ++i) {
        Gpu::FloatAttribute(kFirstInstanceAttribute + i, 4, sizeof(MeshInstance), i * sizeof(Vec4));
        glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
    }

    const SubMesh part =
        subMesh == kWholeMesh ? SubMesh{0, uint32_t(mesh.Indices().size())} : mesh.SubMeshes()[subMesh];
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(part.firstIndex * sizeof(uint32_t)),
                            static_cast<GLsizei>(instances.size()));
    Gpu::CountDraw(part.indexCount, instances.size());
}
