#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Viewpoint.h"

// Where a draw list stands, and how it is seen.
struct FlatPlacement {
    Mat4 toWorld{1};
    Color tint;
    Vec2 tilt{0};  // moves the foil
};

// Triangles of any number of draw lists that share a texture and a material.
class FlatBatch {
public:
    explicit FlatBatch(const DrawList::Batch& look) : m_Texture(look.texture), m_Material(look.material) {}

    bool Accepts(const DrawList::Batch& part) const { return part.texture == m_Texture && part.material == m_Material; }
    void Append(const DrawList& list, const DrawList::Batch& part, const FlatPlacement& placement,
                const UvRect& picture = {});
    // Its texture must have been uploaded. Sets the blending; depth and culling are the caller's.
    void Draw(float exposure, bool blends = true) const;

private:
    struct FlatVertex {
        Vec3 position;
        Vec4 foil;
        Vec2 uv;
        Pixel color;
    };

    TexturePtr m_Texture;
    MaterialPtr m_Material;
    std::vector<FlatVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
};

// Baking a texture binds another framebuffer, so this comes before a picture is begun.
// On the screen a picture that is still being made aside is left out until it is ready; a texture that is drawn into
// is made once, and waits for all of them.
enum class Unready { Wait, LeaveOut };
void UploadTextures(const DrawList& list, Unready unready = Unready::Wait);
// Over whatever the bound framebuffer holds, or in place of it.
void DrawOverlay(const DrawList& list, const Viewpoint& plane, bool blends = true, Unready unready = Unready::Wait);
// For colours that carry their alpha multiplied in.
void SetBlending(bool isAdditive);
