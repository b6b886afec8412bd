#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Sprite.h"

struct DrawVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Pixel color{255, 255, 255, 255};
};

// Flat triangles in painting order, x right and y up. Neighbours with the same texture and material make one batch.
// A null texture is plain white.
class DrawList {
public:
    struct Batch {
        TexturePtr texture;
        MaterialPtr material;
        uint32_t firstVertex = 0, vertexCount = 0;
        uint32_t firstIndex = 0, indexCount = 0;  // indices count from the list's first vertex
    };

    void Clear();
    bool IsEmpty() const { return m_Indices.empty(); }

    // Later shapes are cut to this rectangle, within any earlier one. Cutting does not split batches.
    void PushClip(Vec2 min, Vec2 max);
    void PopClip();
    // Later shapes take this material's foil and additive blending; null goes back to plain paint.
    void SetMaterial(MaterialPtr material) { m_Material = std::move(material); }

    void AddRect(Vec2 min, Vec2 max, Color color);
    void AddSprite(const Sprite& sprite, Vec2 min, Vec2 max, Color color = Color(1, 1, 1, 1));
    // Keeps the sprite's border at borderScale units a pixel and stretches the rest.
    void AddSliced(const Sprite& sprite, Vec2 min, Vec2 max, Color color = Color(1, 1, 1, 1), float borderScale = 1);
    // The corners go round a convex shape, either way.
    void AddQuad(const TexturePtr& texture, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                 const DrawVertex& d);
    void AddPolygon(const TexturePtr& texture, std::span<const DrawVertex> corners);
    void AddTriangles(const TexturePtr& texture, std::span<const DrawVertex> vertices,
                      std::span<const uint32_t> indices);

    const std::vector<DrawVertex>& Vertices() const { return m_Vertices; }
    const std::vector<uint32_t>& Indices() const { return m_Indices; }
    const std::vector<Batch>& Batches() const { return m_Batches; }
    // The corners of the rectangle round everything added.
    Vec2 Min() const { return m_Extent.min; }
    Vec2 Max() const { return m_Extent.max; }

private:
    void AddFan(const TexturePtr& texture, std::span<const DrawVertex> corners);

    std::vector<DrawVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    std::vector<Batch> m_Batches;
    std::vector<Rect> m_Clips;
    MaterialPtr m_Material;
    Rect m_Extent;
};
