/*
 * Turns a row of points into flat strips, one for each side or dash, by stretching a single shared
 * unit rectangle with a matrix made for each strip.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderView.h"
#include "engine/scene/Node.h"

namespace {

const DrawList& UnitStroke() {
    static DrawList stroke;
    if (stroke.IsEmpty()) stroke.AddRect({0, -0.5f}, {1, 0.5f}, kWhite);
    return stroke;
}

// A strip that turns its face to the eye.
void AddStroke(RenderView& view, Vec3 from, Vec3 to, float width, const WorldDrawOptions& options) {
    const Vec3 across = Normalized(glm::cross(to - from, view.Eye() - from)) * width;
    // The rectangle's x 0..1 runs from `from` to `to`, and its y -0.5..0.5 spans `width` across.
    view.Add(UnitStroke(), Mat4(Vec4(to - from, 0), Vec4(across, 0), Vec4(0), Vec4(from, 1)), options);
}

}  // namespace

void LineRenderer::Submit(RenderView& view) {
    if (points.size() < 2) return;
    const WorldDrawOptions options{.node = &GetNode(), .tint = color};
    const auto place = [&](size_t i) { return worldSpace ? points[i] : GetNode().ToWorld(points[i]); };

    for (size_t i = 0; i < points.size() - (loop ? 0 : 1); ++i) {
        const Vec3 from = place(i), to = place((i + 1) % points.size());
        // A whole number of dashes to a side, so that every corner looks alike.
        const bool isDashed = dashLength > 0 && gapLength > 0;
        const int dashes = isDashed ? std::max(1, RoundToInt(Distance(from, to) / (dashLength + gapLength))) : 1;
        // Half a gap is left at either end of each dash's share. A 1 m side with dashes of 0.15
        // and gaps of 0.05 gets 5 dashes, and the first runs from 0.025 to 0.175.
        const float halfGap = isDashed ? 0.5f * gapLength / (dashLength + gapLength) : 0;
        for (int dash = 0; dash < dashes; ++dash) {
            AddStroke(view, Lerp(from, to, (dash + halfGap) / dashes), Lerp(from, to, (dash + 1 - halfGap) / dashes),
                      width, options);
        }
    }
}
