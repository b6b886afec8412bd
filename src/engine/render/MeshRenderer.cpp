/*
 * Sends a mesh to a view with its materials, after choosing between the near and the far mesh and
 * leaving out faces that cannot be seen. Submit, SubmitAside and SubmitShadow share the
 * three-argument Submit, whose flags say whether the view is the eye's and whether it may make
 * what is not ready yet.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

MeshRenderer::MeshRenderer(MeshPtr shape, MaterialPtr material)
    : mesh(std::move(shape)), materials{std::move(material)} {}

MeshRenderer::MeshRenderer(MeshPtr shape, std::vector<MaterialPtr> slots)
    : mesh(std::move(shape)), materials(std::move(slots)) {}

void MeshRenderer::SetMaterial(MaterialPtr material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

MaterialPtr MeshRenderer::OwnMaterial() {
    const MaterialPtr current = GetMaterial();
    // Cloned once, and again only if the first slot has been changed since.
    if (current && current == m_OwnMaterial) return current;
    m_OwnMaterial = (current ? current : Material::Default())->Clone();
    SetMaterial(m_OwnMaterial);
    return m_OwnMaterial;
}

MeshBounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->Bounds().Transformed(GetNode().WorldMatrix()) : MeshBounds();
}

void MeshRenderer::Submit(RenderView& view) { Submit(view, true, true); }

bool MeshRenderer::SubmitAside(RenderView& view) { return Submit(view, true, false); }

void MeshRenderer::Prefetch(int stage) const {
    Drawable::Prefetch(stage);
    // Stage 0 fetches the list of materials, so that the later stage can read its first pointer
    // without waiting.
    if (stage == 0) {
        if (mesh) __builtin_prefetch(&mesh->Bounds());
        __builtin_prefetch(materials.data());
    } else if (!materials.empty()) {
        __builtin_prefetch(materials.front().get());
    }
}

void MeshRenderer::SubmitShadow(RenderView& view) {
    if (castShadow) Submit(view, false, true);
}

// False means that nothing was added because something has to be made first, which takes a call
// with `mayMake`. A missing mesh or one too far away gives true, as there is nothing left to do.
bool MeshRenderer::Submit(RenderView& view, bool isFromEye, bool mayMake) {
    if (!mesh) return true;
    if (!mayMake && !GetNode().IsPoseFresh()) return false;
    const Mat4& toWorld = GetNode().WorldMatrix();
    const float distance = Distance(Vec3(toWorld * Vec4(mesh->Bounds().Center(), 1)), view.Eye());
    if (maxDistance > 0 && distance > maxDistance) return true;

    const float materialOutline = !materials.empty() && materials.front() ? materials.front()->outline : 0;
    const float outlineWidth = std::max(outline, materialOutline);
    Mesh* shown = farMesh && distance > farDistance * Renderer::Quality().detailRange ? farMesh.get() : mesh.get();
    const bool isOneSided = std::ranges::none_of(materials, [](const MaterialPtr& m) { return m && m->twoSided; });
    const glm::mat3 turn(toWorld);
    // Shadows, outlines and two-sided materials need the other faces too. A mirrored node turns
    // fronts into backs, and a flattened one has no inverse, hence the determinant.
    if (dropsHiddenFaces && isFromEye && outlineWidth == 0 && isOneSided && glm::determinant(turn) > 0) {
        const Vec3 eye = glm::inverse(turn) * (view.Eye() - Vec3(toWorld[3]));
        shown = mayMake ? &shown->FacingFrom(eye) : shown->MadeFacingFrom(eye);
        if (!shown) return false;
    }
    view.Add(*shown, materials, toWorld, {&GetNode(), tint, outlineWidth});
    return true;
}
