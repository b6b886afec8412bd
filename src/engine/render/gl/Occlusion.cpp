#include "engine/render/gl/Occlusion.h"

#include <algorithm>

#include "engine/core/Parallel.h"
#include "engine/render/Material.h"

namespace {

// Nearer than this a wall may be cut open by the camera's near plane.
constexpr float kNearestOccluder = 0.15f;
constexpr float kDepthMargin = 0.02f;

}  // namespace

void Occlusion::AddAll(std::span<const Occluder> occluders) {
    // Below this many the helpers would cost more than they save.
    constexpr size_t kFewest = 32;
    if (occluders.size() < kFewest) {
        for (const Occluder& occluder : occluders) Add(occluder, m_Nearness);
        return;
    }
    for (const Occluder& occluder : occluders) occluder.mesh->BroadTriangles();  // made once, here
    const int parts = Parallel::Threads();
    static std::vector<std::vector<float>>& pictures = *new std::vector<std::vector<float>>;
    pictures.resize(parts - 1);
    for (std::vector<float>& picture : pictures) picture.assign(kWidth * kHeight, 0.0f);
    Parallel::Run(parts, [&](int part) {
        const std::span<float> nearness = part == 0 ? std::span(m_Nearness) : std::span(pictures[part - 1]);
        for (size_t i = part; i < occluders.size(); i += parts) Add(occluders[i], nearness);
    });
    for (const std::vector<float>& picture : pictures) {
        for (size_t cell = 0; cell < m_Nearness.size(); ++cell)
            m_Nearness[cell] = std::max(m_Nearness[cell], picture[cell]);
    }
}

void Occlusion::Add(const Occluder& occluder, std::span<float> nearness) {
    // To cells, and not yet divided by the distance in z.
    const auto project = [&](Vec3 position) {
        const Vec4 clip = occluder.toClip * Vec4(position, 1);
        return Vec3((clip.x + clip.w) * (kWidth / 2), (clip.y + clip.w) * (kHeight / 2), clip.w);
    };
    for (const BroadTriangle& triangle : occluder.mesh->BroadTriangles()) {
        if (!IsOpaque(MaterialOf(occluder.materials, triangle.subMesh))) continue;
        Fill(project(triangle.a), project(triangle.b), project(triangle.c), occluder.showsClockwise, nearness);
    }
}

// Works on undivided coordinates, so a wall that runs past the eye needs no clipping: each corner's weight is linear
// across the picture, and the three add up to the nearness.
void Occlusion::Fill(Vec3 a, Vec3 b, Vec3 c, bool showsClockwise, std::span<float> nearnessOfCells) {
    const float winding = glm::dot(a, glm::cross(b, c));
    if (!std::isnormal(winding) || (winding < 0) != showsClockwise || std::max({a.z, b.z, c.z}) <= 0) return;
    const std::array weights{glm::cross(b, c) / winding, glm::cross(c, a) / winding, glm::cross(a, b) / winding};
    const Vec3 nearness = weights[0] + weights[1] + weights[2];
    const std::array limits{weights[0], weights[1], weights[2], Vec3(0, 0, 1 / kNearestOccluder) - nearness};

    int firstRow = 0, endRow = kHeight;
    if (std::min({a.z, b.z, c.z}) > 0) {
        const auto [low, high] = std::minmax({a.y / a.z, b.y / b.z, c.y / c.z});
        firstRow = static_cast<int>(Clamp(low, 0, kHeight));
        endRow = static_cast<int>(Clamp(high + 1, 0, kHeight));
    }
    for (int row = firstRow; row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        float left = 0, right = kWidth;
        for (const Vec3& limit : limits) {
            const float atLeftEdge = limit.y * y + limit.z;
            if (limit.x > 0) left = std::max(left, -atLeftEdge / limit.x);
            if (limit.x < 0) right = std::min(right, -atLeftEdge / limit.x);
            if (limit.x == 0 && atLeftEdge < 0) right = 0;
        }
        if (left >= right) continue;

        float* cells = &nearnessOfCells[row * kWidth];
        const float atFirstCell = nearness.x * 0.5f + nearness.y * y + nearness.z;
        // A little overlap, or rounding would open cracks between neighbours.
        for (int x = int(left + 0.49f), end = int(right + 0.51f); x < end; ++x) {
            cells[x] = std::max(cells[x], atFirstCell + nearness.x * static_cast<float>(x));
        }
    }
}

bool Occlusion::Hides(const Footprint& footprint) const {
    if (footprint.distance < kNearestOccluder) return false;
    const float nearness = 1 / (footprint.distance - kDepthMargin);
    // Cells only know their centres, so the test reaches to the next centre on every side.
    const Vec2 cells(kWidth, kHeight);
    const Vec2i from(footprint.area.min * cells - 0.6f), to(footprint.area.max * cells + 0.6f);
    for (int y = from.y; y <= std::min(to.y, kHeight - 1); ++y) {
        for (int x = from.x; x <= std::min(to.x, kWidth - 1); ++x) {
            if (m_Nearness[y * kWidth + x] <= nearness) return false;
        }
    }
    return true;
}
