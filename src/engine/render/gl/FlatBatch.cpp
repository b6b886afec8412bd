/*
 * Copies parts of draw lists into one array of world-space triangles on the processor, then sends
 * and draws them in a single call. Append can gather several parts before Draw, which leaves the
 * gathered data as it is. The overlay path makes a fresh batch for each part instead, which keeps
 * the list's order, so later parts cover earlier ones.
 */
#include "engine/render/gl/FlatBatch.h"

#include "engine/render/Material.h"
#include "engine/render/gl/Shaders.h"
#include "engine/scene/Time.h"

namespace {

// On the screen nothing tilts, so the foil sways by itself.
Vec2 SwayingTilt() { return {0.3f * static_cast<float>(std::sin(Time::RealNow() * 0.9)), 0}; }

}  // namespace

void FlatBatch::Append(const DrawList& list, const DrawList::Batch& part, const FlatPlacement& placement,
                       const UvRect& picture) {
    // Taken before any vertex is added, so the part's indices can be moved to where its vertices
    // will land. With 8 vertices held and firstVertex 20, index 22 becomes 10.
    const auto base = static_cast<uint32_t>(m_Vertices.size());
    for (uint32_t index : std::span(list.Indices()).subspan(part.firstIndex, part.indexCount)) {
        m_Indices.push_back(index - part.firstVertex + base);
    }

    const Mat4& toWorld = placement.toWorld;
    const bool isTinted = placement.tint != kWhite;
    const std::span corners = std::span(list.Vertices()).subspan(part.firstVertex, part.vertexCount);
    // The foil's pattern spans the batch's first shape, wherever that lies in its atlas.
    const Vec2 foilOrigin = corners[0].position;
    // Corners 0 and 2 are taken as a diagonal, so the part needs at least three vertices. A square
    // of side 10 has a diagonal of about 14.1 and a scale of about 0.099, so the pattern runs
    // about once along a side. The lower bound prevents division by zero.
    const float foilScale = 1.4f / std::max(glm::distance(foilOrigin, corners[2].position), 1e-6f);
    for (const DrawVertex& corner : corners) {
        m_Vertices.push_back({Vec3(toWorld[3] + toWorld[0] * corner.position.x + toWorld[1] * corner.position.y),
                              Vec4((corner.position - foilOrigin) * Vec2(foilScale, -foilScale), placement.tilt),
                              picture.At(corner.uv),
                              isTinted ? Pixel::From(corner.color.ToColor() * placement.tint) : corner.color});
    }
}

void FlatBatch::Draw(float exposure, bool blends) const {
    static Gpu::Name vertexArray(Gpu::Kind::VertexArray), vertices(Gpu::Kind::Buffer), indices(Gpu::Kind::Buffer);

    const float foil = m_Material ? m_Material->foil : 0;
    const unsigned features = (m_Texture ? Shaders::kTextured : 0u) | (foil > 0 ? Shaders::kFoil : 0u);
    const Shaders::Program& program = Shaders::Use(Shaders::File::Flat, features);
    Shaders::Set(program.color, Vec4(exposure));
    Shaders::Set(program.emission, Vec4(foil));
    if (m_Texture) Gpu::BindTexture(Gpu::kPictureUnit, m_Texture->Upload());
    SetBlending(m_Material && m_Material->blend == BlendMode::Additive);
    // Must follow SetBlending, which always enables blending.
    if (!blends) glDisable(GL_BLEND);

    // Bound first because the vertex array records the index buffer's binding. The vertices are
    // filled before the attributes are set, since each attribute takes the array buffer bound at
    // that moment.
    glBindVertexArray(vertexArray.Get());
    Gpu::Fill<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices, m_Indices);
    Gpu::Fill<FlatVertex>(GL_ARRAY_BUFFER, vertices, m_Vertices);
    Gpu::FloatAttribute(0, 3, sizeof(FlatVertex), offsetof(FlatVertex, position));
    Gpu::FloatAttribute(1, 4, sizeof(FlatVertex), offsetof(FlatVertex, foil));
    Gpu::FloatAttribute(2, 2, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    Gpu::PixelAttribute(3, sizeof(FlatVertex), offsetof(FlatVertex, color));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_Indices.size()), GL_UNSIGNED_INT, nullptr);
    Gpu::CountDraw(m_Indices.size());
}

void UploadTextures(const DrawList& list, Unready unready) {
    for (const DrawList::Batch& part : list.Batches()) {
        // With Wait, Prepare is skipped and Upload is called at once; otherwise a picture that is
        // not ready is passed over.
        if (part.texture && (unready == Unready::Wait || part.texture->Prepare())) part.texture->Upload();
    }
}

void DrawOverlay(const DrawList& list, const Viewpoint& plane, bool blends, Unready unready) {
    glViewport(0, 0, plane.size.x, plane.size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    Shaders::SetView({.viewProjection = plane.viewProjection});
    for (const DrawList::Batch& part : list.Batches()) {
        if (unready == Unready::LeaveOut && part.texture && !part.texture->Prepare()) continue;
        FlatBatch batch(part);
        batch.Append(list, part, {.tilt = SwayingTilt()});
        batch.Draw(1, blends);
    }
}

void SetBlending(bool isAdditive) {
    glEnable(GL_BLEND);
    // Additive drawing adds colour but keeps the alpha already there. Otherwise alpha 0.5 over 0.5
    // gives 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_ONE, isAdditive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, isAdditive ? GL_ZERO : GL_ONE,
                        isAdditive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}
