/*
 * Copies small batches into shared vertex and index arrays in world space, so that one call draws
 * many of them. Extract picks the batches, groups them by look and describes each group by a byte
 * signature. A recent merge with the same signature is used as it is, one with the same layout is
 * rewritten in part by Remake, and otherwise a new one is made. Write bakes transform, tint and
 * sheet uv into the vertices, and Draw later sends to the GPU what is new.
 */
#include "engine/render/gl/MergedMeshes.h"

#include <algorithm>

#include "engine/render/gl/TextureBudget.h"
#include "engine/render/gl/Thumbnails.h"

namespace {

// Beyond this many vertices a batch is worth a call of its own.
constexpr size_t kMostVertices = 1500;

// The tint is baked into a vertex colour of one byte a channel, which cannot hold more than 1.
bool IsWithinUnit(const Vec4& color) { return std::max({color.r, color.g, color.b}) <= 1; }

Vec4 PaintOf(const Material& material) {
    return {material.color.r, material.color.g, material.color.b, material.color.a};
}

// The indices count from the start of the whole mesh's vertices, not from the sub-mesh. The span
// points into the mesh and lasts only as long as its index list stays unchanged.
std::span<const uint32_t> IndicesOf(const MeshKey& key) {
    const SubMesh& part = key.mesh->SubMeshes()[key.subMesh];
    return std::span(key.mesh->Indices()).subspan(part.firstIndex, part.indexCount);
}

bool LooksSharpFromThumbnail(const MeshBatch& batch) {
    const Material& material = *batch.key.material;
    if (batch.widestPixels > Thumbnails::kSharpUpTo || material.texture->mipBias != 0) return false;
    // Starting reversed, a part without indices ends with an extent of -1 and does not pass as
    // sharp.
    Vec2 low(1), high(0);
    for (const uint32_t index : IndicesOf(batch.key)) {
        const Vec2 uv = material.uv.At(batch.key.mesh->Vertices()[index].uv);
        low = glm::min(low, uv);
        high = glm::max(high, uv);
    }
    // A part that shows a quarter of the picture stretches a quarter of the thumbnail, so it may
    // be only a quarter as wide on the screen.
    return batch.widestPixels <= Thumbnails::kSharpUpTo * std::max(high.x - low.x, high.y - low.y);
}

bool IsWorthMerging(const MeshBatch& batch) {
    const MeshKey& key = batch.key;
    const Material& material = *key.material;
    if (material.foil > 0 || (material.texture && !LooksSharpFromThumbnail(batch))) return false;
    // Counts the whole mesh for each instance, because Write copies all its vertices even for one
    // sub-mesh. A mesh of 300 vertices can be merged with up to 5 instances.
    if (key.mesh->Vertices().size() * batch.instances.size() > kMostVertices) return false;
    return std::ranges::all_of(
        batch.instances, [&](const MeshInstance& instance) { return IsWithinUnit(instance.tint * PaintOf(material)); });
}

// What is drawn on top, lit pixel by pixel from the map of the scene, or mirrored keeps a call of its own.
bool CanJoinOthers(const MeshKey& key) { return !key.isOnTop && !key.isLarge && !key.isMirrored; }

// Makes the texture if the frame has time for it. If not, its thumbnail or a blank stands in for a moment.
bool MustWaitFor(const TexturePtr& texture) {
    // The order matters: time is asked for only if there is a texture and it is not uploaded yet.
    // If the upload happens here, the answer is false and the batch can be drawn with its own
    // picture.
    return texture && !TextureBudget::IsUploaded(*texture) && !TextureBudget::SpendTimeOn([&] { texture->Upload(); });
}

// Colour and picture go into the vertices; all else must agree.
bool CanShareCall(const Material& a, const Material& b) {
    // Only the presence of a texture is compared, as each picture is replaced by its place on the
    // sheet. This also lets a group's look, which holds the sheet already, be compared with a
    // plain material.
    return a.shading == b.shading && a.blend == b.blend && a.emission == b.emission && a.twoSided == b.twoSided &&
           a.decal == b.decal && !a.texture == !b.texture;
}

// Resets what Write bakes into the vertices, so that colour and uv are not applied twice. Foil
// gets here only with a batch whose texture must wait, and is left out for that time.
Material SharedLook(Material material) {
    material.color = kWhite;
    material.uv = {};
    material.foil = 0;
    if (material.texture) material.texture = Thumbnails::Sheet();
    return material;
}

// The sub-mesh's vertices with their uv on the sheet. A triangle that reads only the first texel is plain paint.
std::vector<Vertex> MappedVertices(const MeshKey& key, const UvRect& picture) {
    const std::vector<Vertex>& own = key.mesh->Vertices();
    std::vector<Vertex> mapped = own;
    if (!key.material->texture) return mapped;

    const std::span<const uint32_t> indices = IndicesOf(key);
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::span corners = indices.subspan(first, 3);
        const bool isPlain = std::ranges::all_of(corners, [&](uint32_t i) { return own[i].uv == Vec2(0); });
        for (const uint32_t i : corners) {
            // Clamped to the picture's own rectangle, as a uv beyond it would read a neighbour on
            // the sheet.
            mapped[i].uv =
                isPlain ? Thumbnails::WhiteUv() : picture.At(glm::clamp(key.material->uv.At(own[i].uv), 0.f, 1.f));
        }
    }
    return mapped;
}

// Takes the value's raw bytes, so it suits only plain values: behind a pointer, the address would
// be compared and not the content.
template <class T>
void AddBytes(std::vector<uint8_t>& bytes, const T& value) {
    const auto* first = reinterpret_cast<const uint8_t*>(&value);
    bytes.insert(bytes.end(), first, first + sizeof(T));
}

// Merges that recent views have drawn, with the number of the last Extract that used each.
struct Recent {
    // Shared with the views that draw it, so a merge dropped from the list lives on until they let
    // go.
    std::shared_ptr<MergedMeshes> merged;
    int lastUse;
};

}  // namespace

bool MergedMeshes::DrawsFromThumbnail(const MeshBatch& batch) {
    const MeshKey& key = batch.key;
    // Asks the same questions as Extract, but leaves out batches that would be merged merely
    // because their texture has to wait.
    return CanJoinOthers(key) && key.material->texture && Thumbnails::IsOnSheet(*key.material->texture) &&
           IsWorthMerging(batch);
}

std::vector<MergedMeshes::Shared> MergedMeshes::Extract(std::vector<MeshBatch>& batches) {
    // A view or two a frame; what several frames have not needed is let go.
    constexpr int kUsesKept = 3;
    static std::vector<Recent>& recent = *new std::vector<Recent>;  // textures may outlive any static
    // Counts calls of Extract, not frames. A merge last used in call 10 outlives calls 11 and 12
    // and is dropped at the end of call 13, unless that call uses it again.
    static int use = 0;
    ++use;

    struct Group {
        Material look;
        std::vector<Part> parts;
    };
    std::vector<Group> groups;
    // Batches are only marked at first. The parts hold pointers into the list, and erasing from it
    // before the merges are written would move other batches under those pointers.
    std::vector<bool> isTaken(batches.size(), false);
    for (size_t i = 0; i < batches.size(); ++i) {
        const MeshBatch& batch = batches[i];
        const MeshKey& key = batch.key;
        const Material& material = *key.material;
        if (!CanJoinOthers(key)) continue;
        // A batch not worth merging is still taken while its texture has to wait, so that it shows
        // its thumbnail meanwhile.
        if (!IsWorthMerging(batch) && !MustWaitFor(material.texture)) continue;
        const auto place = material.texture ? Thumbnails::Find(material.texture) : std::nullopt;
        // Without a place on the sheet the batch stays in the list, to be drawn by itself.
        if (material.texture && !place) continue;

        auto alike =
            std::ranges::find_if(groups, [&](const Group& other) { return CanShareCall(other.look, material); });
        if (alike == groups.end()) alike = groups.insert(groups.end(), {SharedLook(material), {}});
        alike->parts.push_back({&batch, place ? place->uv : UvRect()});
        isTaken[i] = true;
    }

    std::vector<Shared> merged;
    // The signature of a merge that stands as before is thrown away, and its room serves the next.
    static std::vector<uint8_t>& scratch = *new std::vector<uint8_t>;
    for (const Group& group : groups) {
        std::vector<Place> places;
        std::vector<uint8_t> signature = std::move(scratch);
        SignatureOf(group.parts, places, signature);
        auto same = std::ranges::find_if(recent, [&](const Recent& made) {
            // The look has to be compared as well, since shading, blending and the like are not
            // part of the signature.
            return CanShareCall(made.merged->m_Look, group.look) && made.merged->m_Signature == signature;
        });
        // Something in it moved: what stands still is kept, as long as no view of this frame has drawn the merge.
        if (same == recent.end()) {
            same = std::ranges::find_if(recent, [&](const Recent& made) {
                return made.lastUse != use && CanShareCall(made.merged->m_Look, group.look) &&
                       made.merged->HasLayout(places);
            });
            if (same != recent.end()) {
                // CanShareCall has compared only some fields, so the rest of the look is brought
                // up to date too.
                same->merged->m_Look = group.look;
                same->merged->Remake(group.parts, std::move(signature), std::move(places));
            }
        }
        if (same == recent.end()) {
            auto made = std::make_shared<MergedMeshes>(group.look);
            // Both arrays get their full size before the first Write, which fills them through raw
            // pointers and cannot grow them. The last place ends where the whole ends.
            made->m_Vertices.resize(places.empty() ? 0 : places.back().firstVertex + places.back().vertexCount);
            made->m_Indices.resize(places.empty() ? 0 : places.back().firstIndex + places.back().indexCount);
            for (size_t i = 0; i < places.size(); ++i)
                made->Write(*group.parts[i].batch, group.parts[i].picture, places[i]);
            made->m_Signature = std::move(signature);
            made->m_Places = std::move(places);
            same = recent.insert(recent.end(), {std::move(made), use});
        }
        same->lastUse = use;
        merged.push_back(same->merged);
        // Only an exact match leaves the bytes here. In the other cases they have moved into the
        // merge, and there is no room to hand back.
        if (signature.capacity() > scratch.capacity()) scratch = std::move(signature);
    }
    std::erase_if(recent, [&](const Recent& made) { return use - made.lastUse >= kUsesKept; });

    size_t next = 0;
    // The predicate is asked once for each batch from front to back, which keeps the counter in
    // step with the marks.
    std::erase_if(batches, [&](const MeshBatch&) { return isTaken[next++]; });
    return merged;
}

void MergedMeshes::SignatureOf(std::span<const Part> parts, std::vector<Place>& places, std::vector<uint8_t>& bytes) {
    bytes.clear();
    uint32_t vertices = 0, indices = 0;
    for (const auto& [batch, picture] : parts) {
        const MeshKey& key = batch->key;
        AddBytes(bytes, key.mesh->Version());
        AddBytes(bytes, key.subMesh);
        AddBytes(bytes, PaintOf(*key.material));
        AddBytes(bytes, key.material->uv);
        AddBytes(bytes, picture);
        // The count goes before the instances, so that lists of different length cannot be
        // mistaken for each other.
        AddBytes(bytes, batch->instances.size());
        const auto* first = reinterpret_cast<const uint8_t*>(batch->instances.data());
        bytes.insert(bytes.end(), first, first + batch->instances.size() * sizeof(MeshInstance));

        const auto copies = uint32_t(batch->instances.size());
        // Running sums place the parts end to end: 2 copies of 24 vertices and 3 copies of 10
        // begin at 0 and 48 and fill 78. The signature's end is taken after the part's bytes, and
        // the next part begins there.
        const Place place{bytes.size(), vertices, uint32_t(key.mesh->Vertices().size()) * copies, indices,
                          uint32_t(IndicesOf(key).size()) * copies};
        vertices += place.vertexCount;
        indices += place.indexCount;
        places.push_back(place);
    }
}

// Equal counts in equal order give equal starts as well. A different mesh with the same counts
// also fits, because Remake writes its part again.
bool MergedMeshes::HasLayout(std::span<const Place> places) const {
    return std::ranges::equal(m_Places, places, [](const Place& a, const Place& b) {
        return a.vertexCount == b.vertexCount && a.indexCount == b.indexCount;
    });
}

// Keeps one range that covers all changes: 0 to 48 and 96 to 120 become 0 to 120, so unchanged
// elements between them are sent along.
void MergedMeshes::Changed::Add(size_t from, size_t count) {
    first = std::min(first, from);
    end = std::max(end, from + count);
}

// Relies on HasLayout having said yes, so that every part fits exactly where the old one lay.
void MergedMeshes::Remake(std::span<const Part> parts, std::vector<uint8_t> signature, std::vector<Place> places) {
    for (size_t i = 0, begin = 0, oldBegin = 0; i < places.size(); ++i) {
        const size_t end = places[i].signatureEnd, oldEnd = m_Places[i].signatureEnd;
        // The offsets must agree before the bytes are compared, which also keeps the comparison
        // inside the old signature. After a part whose byte length changed, later parts are
        // written again even if they are alike.
        const bool isSame = begin == oldBegin && end == oldEnd &&
                            std::equal(signature.begin() + begin, signature.begin() + end, m_Signature.begin() + begin);
        begin = end;
        oldBegin = oldEnd;
        if (isSame) continue;
        Write(*parts[i].batch, parts[i].picture, places[i]);
        m_ChangedVertices.Add(places[i].firstVertex, places[i].vertexCount);
        m_ChangedIndices.Add(places[i].firstIndex, places[i].indexCount);
    }
    // Replaced only now, as the loop reads the old signature and places.
    m_Signature = std::move(signature);
    m_Places = std::move(places);
}

void MergedMeshes::Write(const MeshBatch& batch, const UvRect& picture, const Place& place) {
    const std::vector<Vertex> vertices = MappedVertices(batch.key, picture);
    MergedVertex* vertex = m_Vertices.data() + place.firstVertex;
    uint32_t* index = m_Indices.data() + place.firstIndex;
    for (const MeshInstance& instance : batch.instances) {
        // Each copy's indices are shifted to its own vertices: with a first vertex of 100 and a
        // mesh of 24, index 5 of the second copy becomes 129.
        const auto base = uint32_t(vertex - m_Vertices.data());
        for (const uint32_t own : IndicesOf(batch.key)) *index++ = base + own;

        const Vec3 x(instance.rows[0]), y(instance.rows[1]), z(instance.rows[2]);
        const Vec3 origin(instance.rows[0].w, instance.rows[1].w, instance.rows[2].w);
        // The instance holds rows while glm builds matrices from columns, hence the transpose.
        const glm::mat3 turn = glm::transpose(glm::mat3(x, y, z));
        // The cross products keep normals perpendicular to the surface under uneven scale, without
        // a division that a flat scale would break. The results are not of unit length.
        const glm::mat3 turnNormal = glm::transpose(glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)));
        const Vec4 tint = instance.tint * PaintOf(*batch.key.material);
        // White leaves the colour as it is, so the conversion there and back is skipped.
        const bool isTinted = tint != Vec4(1);
        for (Vertex corner : vertices) {
            corner.position = turn * corner.position + origin;
            corner.normal = turnNormal * corner.normal;
            if (isTinted) corner.color = Pixel::From(corner.color.ToColor() * Color{tint.r, tint.g, tint.b, tint.a});
            *vertex++ = {corner, instance.placeLight};
        }
    }
}

void MergedMeshes::Draw() const {
    // Must be asked before Get, since the name exists from then on.
    const bool isSent = m_VertexArray.Exists();
    // Bound first, because the vertex array records the index buffer and the attributes set below.
    // Later draws need only bind it.
    glBindVertexArray(m_VertexArray.Get());
    if (!isSent) {
        Gpu::Fill<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer, m_Indices, GL_STATIC_DRAW);
        Gpu::Fill<MergedVertex>(GL_ARRAY_BUFFER, m_VertexBuffer, m_Vertices, GL_STATIC_DRAW);
        Gpu::FloatAttribute(0, 3, sizeof(MergedVertex), offsetof(Vertex, position));
        Gpu::FloatAttribute(1, 3, sizeof(MergedVertex), offsetof(Vertex, normal));
        Gpu::FloatAttribute(2, 2, sizeof(MergedVertex), offsetof(Vertex, uv));
        Gpu::PixelAttribute(3, sizeof(MergedVertex), offsetof(Vertex, color));
        Gpu::FloatAttribute(8, 4, sizeof(MergedVertex), offsetof(MergedVertex, placeLight));
    } else if (m_ChangedVertices.end > 0) {
        const auto send = [](GLenum target, GLuint buffer, const auto& elements, const Changed& changed) {
            constexpr size_t size = sizeof(elements[0]);
            glBindBuffer(target, buffer);
            glBufferSubData(target, GLintptr(changed.first * size), GLsizeiptr((changed.end - changed.first) * size),
                            elements.data() + changed.first);
        };
        send(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer.Get(), m_Indices, m_ChangedIndices);
        send(GL_ARRAY_BUFFER, m_VertexBuffer.Get(), m_Vertices, m_ChangedVertices);
    }
    // A full send has included any earlier changes, so both ranges are emptied in either case.
    m_ChangedVertices = m_ChangedIndices = {};
    // In place of an instance: no transform and no tint, and the light comes with each vertex.
    glVertexAttrib4f(4, 1, 0, 0, 0);
    // These constants apply because no arrays are enabled for attributes 4 to 7 in this vertex
    // array. They belong to the context and not to the vertex array, so each draw sets them anew.
    glVertexAttrib4f(5, 0, 1, 0, 0);
    glVertexAttrib4f(6, 0, 0, 1, 0);
    glVertexAttrib4f(7, 1, 1, 1, 1);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_Indices.size()), GL_UNSIGNED_INT, nullptr);
    Gpu::CountDraw(m_Indices.size());
}
