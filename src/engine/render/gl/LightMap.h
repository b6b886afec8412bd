#pragma once

#include <vector>

#include "engine/render/gl/Gpu.h"

// The scene from above: the lamps' light in the colour channels, and in alpha whether the sky is open.
// One lookup thus stands for any number of lamps.
class LightMap {
public:
    // Paints the map again if a lamp or a room has changed.
    void Refresh();

    Vec4 At(Vec3 position) const;
    // World x and z, times xy plus zw, give the map's uv.
    Vec4 Placement() const;
    void Bind();

private:
    struct Lamp {
        Vec2 place;
        Vec3 light;
        float range;

        bool operator==(const Lamp&) const = default;
    };

    void Paint();
    void AddLamp(const Lamp& lamp, std::vector<Vec3>& sums) const;
    Vec2i CellOf(Vec2 place) const;

    std::vector<Lamp> m_Lamps;
    std::vector<Rect> m_Rooms;
    Vec2 m_Origin{0};
    float m_CellSize = 1;
    Bitmap m_Cells{1, 1, {0, 0, 0, 255}};
    GpuTexture m_Texture;
    bool m_IsSent = false;
};
