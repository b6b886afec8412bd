#pragma once

#include "engine/nav/Nav.h"
#include "engine/physics/Shape.h"

#include <memory>
#include <optional>

class dtNavMesh;
class dtNavMeshQuery;

/// The polygons that paths run over. Floors, obstacles and cuts are stamped into a grid of cells,
/// which Detour's tile-cache builder turns into polygons; a changed cut redoes only its own tiles.
/// (The cache's own obstacle list is not used, because an obstacle there may touch only 8 tiles.)
class NavMesh {
public:
    NavMesh(Vec2 min, Vec2 max, float walkerRadius, const std::vector<Shape>& solids);
    ~NavMesh();

    void SetCuts(std::vector<Shape> cuts);
    Path FindPath(Vec3 from, Vec3 to, PathEnd end);

private:
    using PolyRef = unsigned;

    struct Spot {
        PolyRef poly = 0;
        Vec3 point{0};
    };

    /// Both corners are included.
    struct CellRange {
        glm::ivec2 min;
        glm::ivec2 max;
    };

    CellRange CellsUnder(const Shape& shape, float border) const;
    CellRange CellsOfTile(int x, int z) const;
    Vec3 CellCenter(int x, int z) const;
    void StampFloor(const Shape& floor);
    template <class Block>
    void StampObstacle(const Shape& obstacle, CellRange within, Block block) const;
    void MarkTilesStale(const Shape& cut);
    void BuildTile(int x, int z);
    float FloorHeight(Vec3 point) const;

    Spot SpotOn(PolyRef poly, Vec3 point) const;
    std::optional<Spot> NearestSpot(Vec3 point) const;
    bool IsWallBetween(Vec3 from, Vec3 to) const;
    Spot NearestSearchedSpot(Vec3 point) const;
    std::vector<PolyRef> Corridor(const Spot& start, const Spot& goal) const;
    std::vector<Vec3> Corners(const Spot& start, const Spot& goal, const std::vector<PolyRef>& corridor) const;

    Vec2 m_Origin;
    glm::ivec2 m_TileCount;
    glm::ivec2 m_CellCount;
    float m_WalkerRadius;
    std::vector<float> m_FloorHeights;
    std::vector<unsigned char> m_Areas;
    std::vector<bool> m_IsTileStale;
    std::vector<Shape> m_Obstacles;
    std::vector<Shape> m_Cuts;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> m_Polygons;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> m_Query;
};
