#pragma once

#include <vector>

#include "engine/render/gl/MeshBatches.h"

// Small objects of different meshes and pictures, copied into one mesh so that one call draws them all.
class MergedMeshes {
public:
    // Takes the batches that are cheaper to copy than to draw by themselves out of the list. Binds other framebuffers.
    static std::vector<MergedMeshes> Extract(std::vector<MeshBatch>& batches);

    explicit MergedMeshes(Material look) : m_Look(std::move(look)) {}

    const Material& Look() const { return m_Look; }
    // With the program and the state that are current.
    void Draw() const;

private:
    struct MergedVertex {
        Vertex vertex;
        Vec4 placeLight;
    };

    void Append(const MeshBatch& batch, const UvRect& picture);

    Material m_Look;
    std::vector<MergedVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
};
