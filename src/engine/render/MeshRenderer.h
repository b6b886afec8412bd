#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

// Shows a mesh at its node. Objects with the same mesh and materials are drawn together, whatever their tint.
class MeshRenderer : public Drawable {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr shape, MaterialPtr material = Material::Default());
    MeshRenderer(MeshPtr shape, std::vector<MaterialPtr> slots);

    // The first slot.
    MaterialPtr GetMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetMaterial(MaterialPtr material);
    // Gives the first slot a copy of its material, once, so that changes show on this object alone.
    MaterialPtr OwnMaterial();

    MeshBounds WorldBounds() const;
    void Submit(RenderView& view) override;
    bool SubmitAside(RenderView& view) override;
    void SubmitShadow(RenderView& view) override;
    void Prefetch(int stage) const override;

    MeshPtr mesh;
    std::vector<MaterialPtr> materials;  // one for each sub-mesh; with none, only the outline is drawn
    Color tint{1, 1, 1, 1};
    float outline = 0;  // as the first material's "_Outline"; the wider one counts
    bool castShadow = true;
    float maxDistance = 0;  // from the eye to the mesh's centre; 0 is no limit
    MeshPtr farMesh;        // a simpler mesh for the same materials, shown beyond farDistance
    float farDistance = 4;
    // Sends only the triangles that can face the eye: for one-sided materials, and never with an outline.
    bool dropsHiddenFaces = true;

private:
    // Says false where `mayMake` is not set and the pose or a mesh would have to be made first.
    bool Submit(RenderView& view, bool isFromEye, bool mayMake);

    MaterialPtr m_OwnMaterial;
};
