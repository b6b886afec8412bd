#pragma once

#include <memory>
#include <vector>

#include "engine/render/gl/MeshBatches.h"

// Small objects of different meshes and pictures, copied into one mesh so that one call draws them all.
class MergedMeshes {
public:
    using Shared = std::shared_ptr<const MergedMeshes>;

    // Takes the batches that are cheaper to copy than to draw by themselves out of the list. Binds other framebuffers.
    // A merge that a recent view made of the same things is used again, buffers and all.
    static std::vector<Shared> Extract(std::vector<MeshBatch>& batches);

    // Whether Extract would draw the batch from a thumbnail that is made already, so that its own picture is not
    // needed.
    static bool DrawsFromThumbnail(const MeshBatch& batch);

    explicit MergedMeshes(Material look) : m_Look(std::move(look)) {}

    const Material& Look() const { return m_Look; }
    // With the program and the state that are current.
    void Draw() const;

private:
    struct MergedVertex {
        Vertex vertex;
        Vec4 placeLight;
    };
    struct Part {
        const MeshBatch* batch;
        UvRect picture;
    };
    // Where one part lies in the signature, the vertices and the indices.
    struct Place {
        size_t signatureEnd;
        uint32_t firstVertex, vertexCount, firstIndex, indexCount;
    };
    // Elements of a buffer that have changed since it was sent.
    struct Changed {
        size_t first = SIZE_MAX, end = 0;

        void Add(size_t from, size_t count);
    };

    static void SignatureOf(std::span<const Part> parts, std::vector<Place>& places, std::vector<uint8_t>& bytes);
    // Whether the same parts, though some stand elsewhere, would fill the same vertices and indices.
    bool HasLayout(std::span<const Place> places) const;
    // Makes again the parts that differ from those of the signature, in place.
    void Remake(std::span<const Part> parts, std::vector<uint8_t> signature, std::vector<Place> places);
    void Write(const MeshBatch& batch, const UvRect& picture, const Place& place);

    Material m_Look;
    std::vector<uint8_t> m_Signature;  // all that the vertices were made from
    std::vector<Place> m_Places;
    std::vector<MergedVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    mutable Changed m_ChangedVertices, m_ChangedIndices;
    mutable Gpu::Name m_VertexArray{Gpu::Kind::VertexArray}, m_VertexBuffer{Gpu::Kind::Buffer},
        m_IndexBuffer{Gpu::Kind::Buffer};
};
