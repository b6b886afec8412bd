/*
 * Collects flat shapes as vertices, indices and batches for later drawing. Rectangles, sprites,
 * quads and triangles all become convex polygons, which are cut to the innermost clip on the
 * processor and then stored as triangle fans. As the cutting is done before storing, a clip leaves
 * no trace in the batches. The clip and material in force when a shape is added apply to it, so
 * they must be set beforehand.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>

namespace {

Rect ExtentOf(std::span<const DrawVertex> corners) {
    // Starts from the first corner, so the span must not be empty.
    Rect extent{corners.front().position, corners.front().position};
    for (const DrawVertex& corner : corners) {
        extent = {glm::min(extent.min, corner.position), glm::max(extent.max, corner.position)};
    }
    return extent;
}

DrawVertex Between(const DrawVertex& a, const DrawVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t),
            Pixel::From(Lerp(a.color.ToColor(), b.color.ToColor(), t))};
}

// Keeps the part of a convex polygon that lies on the `side` (1 or -1) of `limit` along an axis.
std::vector<DrawVertex> Cut(const std::vector<DrawVertex>& polygon, int axis, float limit, float side) {
    std::vector<DrawVertex> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const DrawVertex& from = polygon[i];
        const DrawVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromInside = (from.position[axis] - limit) * side;
        const float toInside = (to.position[axis] - limit) * side;
        if (fromInside >= 0) kept.push_back(from);
        // An edge that crosses the line gains a corner there. With limit 10 and side 1, an edge
        // from 4 to 14 has distances -6 and 4, so t is -6 / -10 = 0.6 and the new corner lies at
        // 10. The strict test adds nothing for a corner exactly on the line, which is already kept
        // as it is.
        if (fromInside * toInside < 0) kept.push_back(Between(from, to, fromInside / (fromInside - toInside)));
    }
    return kept;
}

// The four lines that slice a span; the borders shrink together when they do not fit.
std::array<float, 4> SliceLines(float from, float to, float near, float far) {
    // For a span from 0 to 30 with borders 20 and 40, fit is 30 / 60 = 0.5 and the lines are 0,
    // 10, 10, 30: the borders keep their ratio and the middle has no width.
    const float fit = near + far > to - from ? std::max(to - from, 0.0f) / (near + far) : 1;
    return {from, from + near * fit, to - far * fit, to};
}

void AddPatch(DrawList& list, const TexturePtr& texture, const Rect& place, const UvRect& uv, Pixel color) {
    list.AddQuad(texture, {{place.min.x, place.max.y}, uv.topLeft, color}, {place.max, uv.At({1, 0}), color},
                 {{place.max.x, place.min.y}, uv.bottomRight, color}, {place.min, uv.At({0, 1}), color});
}

}  // namespace

void DrawList::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
    m_Batches.clear();
    m_Clips.clear();
    m_Material = nullptr;
    m_Extent = {};
}

void DrawList::PushClip(Vec2 min, Vec2 max) {
    const Rect clip{min, max};
    // Each entry is already narrowed by the ones below it, so AddPolygon needs to look only at the
    // last, and popping brings back the wider clip.
    m_Clips.push_back(m_Clips.empty() ? clip : clip.Intersection(m_Clips.back()));
}

void DrawList::PopClip() {
    if (!m_Clips.empty()) m_Clips.pop_back();
}

void DrawList::AddRect(Vec2 min, Vec2 max, Color color) { AddSprite({}, min, max, color); }

void DrawList::AddSprite(const Sprite& sprite, Vec2 min, Vec2 max, Color color) {
    AddPatch(*this, sprite.texture, {min, max}, sprite.uv, Pixel::From(color));
}

void DrawList::AddSliced(const Sprite& sprite, Vec2 min, Vec2 max, Color color, float borderScale) {
    if (!sprite || sprite.border == SpriteBorder()) return AddSprite(sprite, min, max, color);

    const SpriteBorder& border = sprite.border;
    const Vec2 size = sprite.Size();
    const auto xs = SliceLines(min.x, max.x, border.left * borderScale, border.right * borderScale);
    const auto ys = SliceLines(min.y, max.y, border.bottom * borderScale, border.top * borderScale);
    const std::array us{0.0f, border.left / size.x, 1 - border.right / size.x, 1.0f};
    // Rows are built from the bottom up while v grows downwards, so these run from 1 to 0. A
    // bottom border of 6 on a sprite 30 high gives 1 - 6 / 30 = 0.8. borderScale plays no part
    // here, as it changes only the size on screen.
    const std::array vs{1.0f, 1 - border.bottom / size.y, border.top / size.y, 0.0f};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect place{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            const UvRect uv{sprite.uv.At({us[column], vs[row + 1]}), sprite.uv.At({us[column + 1], vs[row]})};
            if (!place.IsEmpty()) AddPatch(*this, sprite.texture, place, uv, Pixel::From(color));
        }
    }
}

void DrawList::AddQuad(const TexturePtr& texture, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                       const DrawVertex& d) {
    AddPolygon(texture, std::array{a, b, c, d});
}

void DrawList::AddTriangles(const TexturePtr& texture, std::span<const DrawVertex> vertices,
                            std::span<const uint32_t> indices) {
    // Each triangle is cut on its own and gets its own vertices, even where the input shares them.
    // Indices left over after the last full three are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        AddPolygon(texture, std::array{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]});
    }
}

void DrawList::AddPolygon(const TexturePtr& texture, std::span<const DrawVertex> corners) {
    // This is also true of an empty span, so ExtentOf below has at least one corner to start from.
    if (std::ranges::all_of(corners, [](const DrawVertex& corner) { return corner.color.a == 0; })) return;
    if (m_Clips.empty()) return AddFan(texture, corners);

    const Rect& clip = m_Clips.back();
    const Rect extent = ExtentOf(corners);
    const Rect shown = extent.Intersection(clip);
    if (shown.IsEmpty()) return;
    // A shape wholly inside the clip skips the copying and cutting.
    if (shown == extent) return AddFan(texture, corners);

    std::vector<DrawVertex> polygon(corners.begin(), corners.end());
    // Each of the four cuts works on the result of the one before. The extent may overlap the clip
    // where the shape itself does not, as with a slanted triangle near a corner; nothing is then
    // left, and AddFan drops it.
    for (int axis : {0, 1}) polygon = Cut(Cut(polygon, axis, clip.min[axis], 1), axis, clip.max[axis], -1);
    AddFan(texture, polygon);
}

void DrawList::AddFan(const TexturePtr& texture, std::span<const DrawVertex> corners) {
    if (corners.size() < 3) return;
    const auto first = static_cast<uint32_t>(m_Vertices.size());
    const auto count = static_cast<uint32_t>(corners.size());
    if (m_Batches.empty() || m_Batches.back().texture != texture || m_Batches.back().material != m_Material) {
        m_Batches.push_back({texture, m_Material, first, 0, static_cast<uint32_t>(m_Indices.size()), 0});
    }
    m_Batches.back().vertexCount += count;
    m_Batches.back().indexCount += (count - 2) * 3;

    const Rect extent = ExtentOf(corners);
    // The first shape replaces the extent instead of widening it, or the rectangle would take in
    // the origin even when nothing is drawn there.
    m_Extent = first == 0 ? extent : Rect{glm::min(m_Extent.min, extent.min), glm::max(m_Extent.max, extent.max)};
    m_Vertices.insert(m_Vertices.end(), corners.begin(), corners.end());
    // All triangles share the first corner, which is why the shape must be convex. A quad whose
    // first vertex is 8 gives 8, 9, 10 and 8, 10, 11.
    for (uint32_t i = 2; i < count; ++i) m_Indices.insert(m_Indices.end(), {first, first + i - 1, first + i});
}
