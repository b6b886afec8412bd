/*
 * Collects what casts a shadow from the sun and draws it into a depth texture. Prepare fixes the
 * map's side and the sun's viewpoint, lets each Drawable submit itself through ShadowCasters, and
 * writes the map's matrix and texel sizes into the lighting. Draw uses the side, viewpoint and
 * batches left by Prepare, so it must come second. It leaves its framebuffer, viewport and
 * disabled culling in force, so a later pass has to set its own.
 */
#include "engine/render/gl/ShadowPass.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Drawable.h"
#include "engine/render/RenderView.h"

namespace {

// Added to the box's depth before and behind its centre, so that casters well outside the lit
// ground, toward the sun, still fall inside.
constexpr float kDepthMargin = 40;
// Goods and cards are too small to show in the map, and there are thousands of them.
constexpr float kSmallestCaster = 0.16f;
// With a reach of 30 m and a side of 512, a texel is 0.117 m and the radius must exceed 0.35 m. At
// a side of 2048 this gives 0.09 m, and kSmallestCaster decides instead.
constexpr float kSmallestCasterInTexels = 3;

// Visibility is judged from the sun, but Eye and EyeRotation report the camera. It holds
// references only, so it must not outlive what it was given.
class ShadowCasters final : public RenderView {
public:
    ShadowCasters(const Viewpoint& camera, const Viewpoint& sun, MeshBatches& batches)
        : m_Camera(camera), m_Sun(sun), m_Batches(batches) {}

    bool Sees(Vec3 center, float radius) const override {
        return radius > kSmallestCaster && m_Sun.RadiusInPixels(center, radius) > kSmallestCasterInTexels &&
               m_Sun.Contains(center, Vec3(radius));
    }
    Vec3 Eye() const override { return m_Camera.eye; }
    Quat EyeRotation() const override { return m_Camera.rotation; }

    void Add(const DrawList&, const Mat4&, const WorldDrawOptions&) override {}
    void Add(Mesh& mesh, std::span<const MaterialPtr> materials, const Mat4& toWorld,
             const MeshDrawOptions& options) override {
        const MeshBounds bounds = mesh.Bounds().Transformed(toWorld);
        // A cheap test with the sphere around the box comes first; the next line repeats it with
        // the box itself, which is tighter for long or flat meshes.
        if (materials.empty() || !Sees(bounds.Center(), Length(bounds.Size()) * 0.5f)) return;
        if (!m_Sun.Contains(bounds.Center(), bounds.Size() * 0.5f)) return;
        if (options.node && DrawOnTop::Covers(*options.node)) return;

        // If no part lets light through, the mesh goes in as one entry instead of one per part. No
        // material goes into the key, so meshes that differ only in material can share a batch.
        if (std::ranges::all_of(materials, [](const MaterialPtr& material) { return IsOpaque(material.get()); }))
            return m_Batches.Add({&mesh, nullptr, kWholeMesh}, toWorld, 0);
        for (uint32_t part = 0; part < mesh.SubMeshes().size(); ++part) {
            if (IsOpaque(MaterialOf(materials, part))) m_Batches.Add({&mesh, nullptr, part}, toWorld, 0);
        }
    }

private:
    const Viewpoint& m_Camera;
    const Viewpoint& m_Sun;
    MeshBatches& m_Batches;
};

Viewpoint SunViewpoint(const Viewpoint& camera, Vec3 toSun, float reach, int side) {
    const Quat rotation = LookRotation(-toSun);
    const Vec3 ahead = camera.eye + Flat(camera.rotation * kForward) * (reach * 0.6f);
    // Moving by whole texels keeps the shadows' edges from crawling as the player walks.
    const float texel = 2 * reach / static_cast<float>(side);
    // The rounding happens in the sun's own axes, where the texel grid lies, and the result is
    // turned back. With reach 30 and side 1024 a texel is 0.0586 m, so a coordinate of 1.00
    // becomes 17 texels, or 0.996.
    const Vec3 center = rotation * (glm::round(glm::inverse(rotation) * ahead / texel) * texel);
    return Viewpoint::Parallel(center, rotation, reach, reach + kDepthMargin, side);
}

void BindShadowMap(int side) {
    static Gpu::Name texture(Gpu::Kind::Texture), framebuffer(Gpu::Kind::Framebuffer);
    static int madeSide = 0;

    // Storage is made only for a new texture or another side. The texture is shared by every
    // ShadowMap, so two with different sides would remake it at each change.
    const bool fits = texture.Exists() && side == madeSide;
    glActiveTexture(GL_TEXTURE0 + Gpu::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, texture.Get());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    if (fits) return;

    madeSide = side;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, side, side, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    // Only level 0 exists, so the default mipmapped filter would leave the texture incomplete.
    // With comparison on, linear filtering blends the results of neighbouring depth tests.
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Get(), 0);
}

}  // namespace

void ShadowMap::Prepare(const Viewpoint& viewpoint, Lighting& lighting) {
    m_Side = std::clamp(Renderer::Quality().shadowResolution, 256, 4096);
    // A shadowDistance of 50 gives a reach of 30. The lower bound keeps the reach above zero, as
    // the projection divides by it.
    const float reach = std::max(Renderer::Quality().shadowDistance, 1.0f) * 0.6f;
    m_Sun = SunViewpoint(viewpoint, Vec3(lighting.uniforms.toSun), reach, m_Side);
    ShadowCasters casters(viewpoint, m_Sun, m_Casters);
    for (Drawable* drawable : Drawable::All()) drawable->SubmitShadow(casters);

    // Takes clip space from -1..1 to 0..1 for sampling: halved first, then moved by 0.5, so -1
    // becomes 0 and 1 stays 1.
    lighting.uniforms.toShadowMap = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * m_Sun.viewProjection;
    // One texel's width in world units; pixel.z below is the same width in texture coordinates.
    // The direction in xyz is left as it was.
    lighting.uniforms.toSun.w = 2 * reach / static_cast<float>(m_Side);
    lighting.uniforms.pixel.z = 1.0f / static_cast<float>(m_Side);
}

void ShadowMap::Draw() {
    BindShadowMap(m_Side);
    glViewport(0, 0, m_Side, m_Side);
    glEnable(GL_DEPTH_TEST);
    // glClear obeys the depth mask, so without this the old depths could remain.
    glDepthMask(GL_TRUE);
    glDepthRangef(0, 1);
    // A ceiling has only its underside, and must still keep the sun out.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, more on steep slopes, so that lit surfaces do
    // not shadow themselves.
    glPolygonOffset(1.2f, 2);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The other fields take their defaults, so the view must be set again before anything lit is
    // drawn.
    Shaders::SetView({.viewProjection = m_Sun.viewProjection});
    Shaders::Use(Shaders::File::Depth);
    for (const MeshBatch& batch : m_Casters.NearestFirst()) {
        DrawInstances(*batch.key.mesh, batch.key.subMesh, batch.instances);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}
