/*
 * Gathers the scene's lamps and indoor areas, paints them into a bitmap seen from above, and
 * serves it both to shaders as a texture and to the CPU through At. Refresh calls Paint only when
 * the lists differ from those last painted. Paint fixes origin and cell size first, since CellOf
 * and AddLamp depend on them, then stamps the rooms, then sums the lamps. The upload waits for the
 * next Bind.
 */
#include "engine/render/gl/LightMap.h"

#include <algorithm>

#include "engine/render/Light.h"
#include "engine/render/gl/Shaders.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kFinestCell = 0.125f;
constexpr float kMostCellsASide = 768;
// A fading lamp repaints the map in steps, not on every frame.
constexpr float kLightSteps = 24;
constexpr float kLampGain = 2.6f;
constexpr uint8_t kOpenSky = 255;

Vec2 FromAbove(Vec3 position) { return {position.x, position.z}; }

}  // namespace

void LightMap::Refresh() {
    std::vector<Lamp> lamps;
    for (const Light* light : Light::All()) {
        // Rounded to 24ths, so 0.51 becomes 12/24 = 0.5 and small flicker leaves the lists equal.
        // A lamp below half a step in each channel rounds to zero and is dropped.
        const Vec3 strength = glm::round(Rgb(light->color) * light->intensity * kLightSteps) / kLightSteps;
        if (light->type != LightType::Lamp || light->range <= 0 || strength == Vec3(0)) continue;
        lamps.push_back({FromAbove(light->GetNode().Position()), strength, light->range});
    }
    std::vector<Rect> rooms;
    for (const IndoorArea* area : IndoorArea::All()) {
        const Vec2 center = FromAbove(area->GetNode().Position()), half = FromAbove(area->size) * 0.5f;
        rooms.push_back({center - half, center + half});
    }
    if (lamps == m_Lamps && rooms == m_Rooms) return;

    m_Lamps = std::move(lamps);
    m_Rooms = std::move(rooms);
    Paint();
}

void LightMap::Paint() {
    // Starting at the world's origin keeps a map even for an empty scene: 2 by 2 units, or 16 by
    // 16 cells.
    Rect extent{Vec2(0), Vec2(0)};
    const auto include = [&](Vec2 min, Vec2 max) { extent = {glm::min(extent.min, min), glm::max(extent.max, max)}; };
    for (const Rect& room : m_Rooms) include(room.min, room.max);
    for (const Lamp& lamp : m_Lamps) include(lamp.place - lamp.range, lamp.place + lamp.range);

    // The rim stays dark and open, and stands for everything beyond it.
    m_Origin = glm::floor(extent.min) - 1.0f;
    const Vec2 size = extent.max + 1.0f - m_Origin;
    // The finest cells cover 768 * 0.125 = 96 units. A side of 150 doubles the cell once, to 0.25,
    // and takes 600 cells.
    m_CellSize = kFinestCell;
    while (std::max(size.x, size.y) > m_CellSize * kMostCellsASide) m_CellSize *= 2;
    m_Cells = Bitmap(CeilToInt(size.x / m_CellSize), CeilToInt(size.y / m_CellSize), {0, 0, 0, kOpenSky});

    for (const Rect& room : m_Rooms) {
        // CellOf cuts off the fraction, so half a cell more rounds each edge to the nearest cell
        // border.
        const Vec2i from = CellOf(room.min + m_CellSize * 0.5f), to = CellOf(room.max + m_CellSize * 0.5f);
        m_Cells.Blit(Bitmap(to.x - from.x, to.y - from.y), from.x, from.y);
    }
    std::vector<Vec3> sums(m_Cells.Pixels().size(), Vec3(0));
    for (const Lamp& lamp : m_Lamps) AddLamp(lamp, sums);

    for (size_t i = 0; i < sums.size(); ++i) {
        // Levels off by the strongest channel, so that many lamps together keep their colour.
        const float peak = std::max({sums[i].r, sums[i].g, sums[i].b});
        if (peak <= 0) continue;
        // A peak of 1 gives 180 and a peak of 3 gives 241, so no sum overflows a byte.
        const Vec3 light = sums[i] * (255 / std::sqrt(1 + peak * peak));
        Pixel& cell = m_Cells.Pixels()[i];
        cell = {uint8_t(light.r), uint8_t(light.g), uint8_t(light.b), cell.a};
    }
    m_IsSent = false;
}

void LightMap::AddLamp(const Lamp& lamp, std::vector<Vec3>& sums) const {
    const Vec2i home = CellOf(lamp.place), from = CellOf(lamp.place - lamp.range), to = CellOf(lamp.place + lamp.range);
    // Light stays on the lamp's own side of the roof edge, which is why the rooms must be stamped
    // before.
    const uint8_t side = m_Cells.At(home.x, home.y).a;
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            if (m_Cells.At(x, y).a != side) continue;
            const Vec2 offset = (m_Origin + (Vec2(x, y) + 0.5f) * m_CellSize - lamp.place) / lamp.range;
            // Falls smoothly to zero at the lamp's range; at half of it, 0.75 cubed leaves 0.42
            // before the gain.
            const float nearness = std::max(1 - glm::dot(offset, offset), 0.0f);
            sums[y * m_Cells.Width() + x] += lamp.light * (nearness * nearness * nearness * kLampGain);
        }
    }
}

Vec2i LightMap::CellOf(Vec2 place) const {
    // Places off the map land on its rim.
    return glm::clamp(Vec2i((place - m_Origin) / m_CellSize), Vec2i(0), Vec2i(m_Cells.Width(), m_Cells.Height()) - 1);
}

Vec4 LightMap::At(Vec3 position) const {
    const Vec2i cell = CellOf(FromAbove(position));
    const Pixel light = m_Cells.At(cell.x, cell.y);
    return Vec4(light.r, light.g, light.b, light.a) / 255.0f;
}

Vec4 LightMap::Placement() const {
    const Vec2 scale = 1.0f / (Vec2(m_Cells.Width(), m_Cells.Height()) * m_CellSize);
    return {scale, -m_Origin * scale};
}

void LightMap::Bind() {
    // A new painting clears the flag, and a texture without a name holds no pixels whatever the
    // flag says.
    const bool isCurrent = m_IsSent && m_Texture.name.Exists();
    m_Texture.options.mipmaps = false;
    Gpu::BindTexture(Gpu::kLightMapUnit, m_Texture);
    if (isCurrent) return;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Cells.Width(), m_Cells.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 m_Cells.Pixels().data());
    m_IsSent = true;
}
