/*
 * Keeps walkable ground as a grid of square cells and turns it, tile by tile, into Detour polygons
 * for path search. The constructor stamps floors and then fixed obstacles into the cells but
 * builds no polygons: it marks all tiles stale. SetCuts builds the stale tiles, so it must be
 * called once, even with an empty list, before there is ground to search. Later calls rebuild just
 * the tiles that a changed cut touches. Cuts are never written into the lasting grid, so taking
 * one away brings the ground back.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/Log.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr float kCellSize = 0.1f;
constexpr int kTileCells = 32;
// 32 cells of 0.1 make a tile 3.2 wide.
constexpr float kTileSize = kCellSize * kTileCells;
constexpr int kMaxTilePolygons = 256;
constexpr int kMaxSearchNodes = 16384;
/// In cells: enough to straighten a diagonal edge, too little to shave off a corner.
constexpr float kMaxEdgeError = 0.9f;
// With the headroom below, this sorts the solids: a top at 0.3 or lower is floor, an underside at
// 1.7 or higher is passed beneath, and whatever lies between blocks the way.
constexpr float kMaxFloorHeight = 0.3f;
constexpr float kHeadroom = 1.7f;
// Marks a cell without floor. Its size also serves as the length of the ray that looks for floors.
constexpr float kNoFloor = -1000;

using TileCells = std::array<unsigned char, kTileCells * kTileCells>;

bool IsFloor(const Shape& shape) { return shape.center.y + shape.Reach().y <= kMaxFloorHeight; }
bool IsOverhead(const Shape& shape) { return shape.center.y - shape.Reach().y >= kHeadroom; }

/// For each cell, the sides with a neighbour in this tile (low bits) or in the next (high bits).
TileCells TileConnections() {
    TileCells connections;
    for (int z = 0; z < kTileCells; ++z) {
        for (int x = 0; x < kTileCells; ++x) {
            // Bits 0 to 3 stand for the sides -x, +z, +x and -z. Cell (0, 0) has portals 1 and 8,
            // together 9, and inner sides 6, which gives 0x96.
            const int portals = (x == 0) | (z == kTileCells - 1) << 1 | (x == kTileCells - 1) << 2 | (z == 0) << 3;
            connections[z * kTileCells + x] = static_cast<unsigned char>(portals << 4 | (~portals & 0xf));
        }
    }
    return connections;
}

/// The polygons of one tile. They all lie at y = 0; paths get their height from the cells.
class TilePolygons {
public:
    ~TilePolygons() {
        dtFreeTileCacheContourSet(&m_Allocator, m_Contours);
        dtFreeTileCachePolyMesh(&m_Allocator, m_Mesh);
    }

    bool Build(TileCells& areas) {
        // The same for every tile, so it is worked out once.
        static TileCells connections = TileConnections();
        // All heights are zero, so no step ever separates two cells; the areas alone decide what
        // is walkable.
        TileCells heights{};
        TileCells regions{};
        dtTileCacheLayerHeader header{};
        header.width = header.height = kTileCells;
        dtTileCacheLayer layer{&header, 0, heights.data(), areas.data(), connections.data(), regions.data()};
        // Each stage feeds the next, regions to contours to polygons, and the first failure skips
        // the rest.
        return dtStatusSucceed(dtBuildTileCacheRegions(&m_Allocator, layer, 1)) &&
               dtStatusSucceed(dtBuildTileCacheContours(&m_Allocator, layer, 1, kMaxEdgeError, *m_Contours)) &&
               dtStatusSucceed(dtBuildTileCachePolyMesh(&m_Allocator, *m_Contours, *m_Mesh));
    }

    bool AddTo(dtNavMesh& navMesh, int x, int z, Vec2 corner) {
        // Having no polygons is no failure; there is just nothing to add.
        if (m_Mesh->npolys == 0) return true;
        // Detour's query filter passes over polygons whose flags are all zero, so each needs at
        // least one bit.
        std::fill_n(m_Mesh->flags, m_Mesh->npolys, 1);
        dtNavMeshCreateParams params{};
        params.verts = m_Mesh->verts;
        params.vertCount = m_Mesh->nverts;
        params.polys = m_Mesh->polys;
        params.polyAreas = m_Mesh->areas;
        params.polyFlags = m_Mesh->flags;
        params.polyCount = m_Mesh->npolys;
        params.nvp = DT_VERTS_PER_POLYGON;
        params.walkableHeight = kHeadroom;
        params.walkableClimb = kMaxFloorHeight;
        params.tileX = x;
        // Detour counts tiles in x and y, where y runs along the world's z.
        params.tileY = z;
        params.cs = params.ch = kCellSize;
        params.bmin[0] = corner.x;
        params.bmin[2] = corner.y;
        params.bmax[0] = corner.x + kTileSize;
        params.bmax[2] = corner.y + kTileSize;

        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&params, &data, &size)) return false;
        // With this flag the mesh owns the data once the tile is added, and frees it with the
        // tile. After a failure it is still ours to free.
        if (dtStatusSucceed(navMesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) return true;
        dtFree(data);
        return false;
    }

private:
    // Must stay declared before the two pointers, whose initialisers use it.
    dtTileCacheAlloc m_Allocator;
    dtTileCacheContourSet* m_Contours = dtAllocTileCacheContourSet(&m_Allocator);
    dtTileCachePolyMesh* m_Mesh = dtAllocTileCachePolyMesh(&m_Allocator);
};

}  // namespace

// The tile count is rounded up, so the grid may reach past `max`: a width of 10 needs 4 tiles,
// which cover 12.8 in 128 cells. There is at least one tile even for an empty area.
NavMesh::NavMesh(Vec2 min, Vec2 max, float walkerRadius, const std::vector<Shape>& solids)
    : m_Origin(min),
      m_TileCount(glm::max(glm::ceil((max - min) / kTileSize), 1.f)),
      m_CellCount(m_TileCount * kTileCells),
      m_WalkerRadius(walkerRadius),
      m_FloorHeights(size_t(m_CellCount.x) * m_CellCount.y, kNoFloor),
      m_Areas(m_FloorHeights.size(), DT_TILECACHE_NULL_AREA),
      m_IsTileStale(m_TileCount.x * m_TileCount.y, true),
      m_Polygons(dtAllocNavMesh(), dtFreeNavMesh),
      m_Query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    const dtNavMeshParams params{
        {min.x, 0, min.y}, kTileSize, kTileSize, m_TileCount.x * m_TileCount.y, kMaxTilePolygons};
    m_Polygons->init(&params);
    m_Query->init(m_Polygons.get(), kMaxSearchNodes);

    for (const Shape& solid : solids) {
        if (IsFloor(solid))
            StampFloor(solid);
        else if (!IsOverhead(solid))
            m_Obstacles.push_back(solid);
    }
    // Only after all floors are stamped, or a floor later in the list would make blocked cells
    // walkable again.
    for (const Shape& obstacle : m_Obstacles)
        StampObstacle(obstacle, {{0, 0}, m_CellCount - 1},
                      [this](int x, int z) { m_Areas[z * m_CellCount.x + x] = DT_TILECACHE_NULL_AREA; });
}

NavMesh::~NavMesh() = default;

void NavMesh::SetCuts(std::vector<Shape> cuts) {
    // Dropped before the comparison, so that a cut moving overhead rebuilds nothing.
    std::erase_if(cuts, IsOverhead);
    if (cuts != m_Cuts) {
        // A moved cut is both a new one and a missing one, so the tiles at its new and its old
        // place are marked. A mere change of order marks none.
        for (const Shape& cut : cuts)
            if (std::ranges::find(m_Cuts, cut) == m_Cuts.end()) MarkTilesStale(cut);
        for (const Shape& cut : m_Cuts)
            if (std::ranges::find(cuts, cut) == cuts.end()) MarkTilesStale(cut);
        m_Cuts = std::move(cuts);
    }
    // Outside the comparison, because the first call has to build every tile even when there are
    // no cuts.
    for (int z = 0; z < m_TileCount.y; ++z)
        for (int x = 0; x < m_TileCount.x; ++x)
            if (m_IsTileStale[z * m_TileCount.x + x]) BuildTile(x, z);
}

NavMesh::CellRange NavMesh::CellsUnder(const Shape& shape, float border) const {
    const Vec3 reach = shape.Reach() + border;
    const auto cellAt = [this](Vec3 point) { return (Vec2(point.x, point.z) - m_Origin) / kCellSize - 0.5f; };
    // Picks the cells whose centres lie under the bounds. From an origin of 0, bounds from 0.1 to
    // 0.4 give cells 1 to 3, with centres at 0.15, 0.25 and 0.35. The 0.01 keeps a centre on the
    // very edge in spite of rounding. For a shape off the grid the minimum exceeds the maximum,
    // and loops over the range do nothing.
    return {glm::max(glm::ivec2(glm::ceil(cellAt(shape.center - reach) - 0.01f)), 0),
            glm::min(glm::ivec2(glm::floor(cellAt(shape.center + reach) + 0.01f)), m_CellCount - 1)};
}

NavMesh::CellRange NavMesh::CellsOfTile(int x, int z) const {
    const glm::ivec2 first = glm::ivec2(x, z) * kTileCells;
    // The last cell is included: tile 1 covers cells 32 to 63.
    return {first, first + (kTileCells - 1)};
}

Vec3 NavMesh::CellCenter(int x, int z) const {
    return {m_Origin.x + (float(x) + 0.5f) * kCellSize, 0, m_Origin.y + (float(z) + 0.5f) * kCellSize};
}

void NavMesh::StampFloor(const Shape& floor) {
    const CellRange cells = CellsUnder(floor, 0);
    // A w of 1 or -1 means no rotation. Such a box has one height all over, so it needs no ray for
    // each cell.
    const bool fillsItsBounds = floor.IsBox() && std::abs(floor.rotation.w) == 1;
    for (int z = cells.min.y; z <= cells.max.y; ++z) {
        for (int x = cells.min.x; x <= cells.max.x; ++x) {
            float height = floor.center.y + floor.halfExtents.y;
            if (!fillsItsBounds) {
                // The ray starts at a height of 1, above any floor's top, so a hit at distance 0.8
                // means a height of 0.2. A miss means that the cell is under the bounds but not
                // under the shape.
                const auto hit = floor.Raycast(CellCenter(x, z) + Vec3(0, 1, 0), {0, -1, 0}, -kNoFloor);
                if (!hit) continue;
                height = 1 - hit->distance;
            }
            const int cell = z * m_CellCount.x + x;
            // Where floors overlap, the highest counts, whatever their order.
            m_FloorHeights[cell] = std::max(m_FloorHeights[cell], height);
            m_Areas[cell] = DT_TILECACHE_WALKABLE_AREA;
        }
    }
}

template <class Block>
void NavMesh::StampObstacle(const Shape& obstacle, CellRange within, Block block) const {
    // One radius would be too little: a box turned by 45 degrees and widened by the radius has
    // corners about 1.41 radii beyond its bounds.
    const CellRange cells = CellsUnder(obstacle, 2 * m_WalkerRadius);
    const glm::ivec2 first = glm::max(cells.min, within.min);
    const glm::ivec2 last = glm::min(cells.max, within.max);
    if (first.x > last.x || first.y > last.y) return;

    // An upright shape blocks its own turned rectangle, a tilted one its bounds.
    const bool isUpright = std::abs((obstacle.rotation * Vec3(0, 1, 0)).y) > 0.999f;
    const Vec3 right = isUpright ? obstacle.rotation * Vec3(1, 0, 0) : Vec3(1, 0, 0);
    // Widening by the walker's radius lets paths treat the walker as a point. A half width of 0.5
    // and a radius of 0.3 block centres nearer than 0.8.
    const Vec3 reach = (isUpright ? obstacle.halfExtents + obstacle.radius : obstacle.Reach()) + m_WalkerRadius;
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec3 offset = CellCenter(x, z) - obstacle.center;
            // Measures the offset along the rectangle's own two sides, the second being `right`
            // turned by a quarter.
            if (std::abs(offset.x * right.x + offset.z * right.z) < reach.x &&
                std::abs(offset.z * right.x - offset.x * right.z) < reach.z)
                block(x, z);
        }
    }
}

void NavMesh::MarkTilesStale(const Shape& cut) {
    // The border must match the one in StampObstacle, or a tile that the cut reaches could keep
    // its old polygons.
    const CellRange cells = CellsUnder(cut, 2 * m_WalkerRadius);
    for (int z = cells.min.y / kTileCells; z <= cells.max.y / kTileCells; ++z)
        for (int x = cells.min.x / kTileCells; x <= cells.max.x / kTileCells; ++x)
            m_IsTileStale[z * m_TileCount.x + x] = true;
}

void NavMesh::BuildTile(int x, int z) {
    // Cleared before the work, so a tile that fails is logged once and not tried again until a cut
    // marks it.
    m_IsTileStale[z * m_TileCount.x + x] = false;
    // The old tile has to go first, as Detour refuses a second one in the same place.
    m_Polygons->removeTile(m_Polygons->getTileRefAt(x, z, 0), nullptr, nullptr);

    const CellRange cells = CellsOfTile(x, z);
    TileCells areas;
    // The cuts are stamped into this copy, and m_Areas keeps the ground beneath them.
    for (int row = 0; row < kTileCells; ++row)
        std::copy_n(&m_Areas[(cells.min.y + row) * m_CellCount.x + cells.min.x], kTileCells, &areas[row * kTileCells]);
    for (const Shape& cut : m_Cuts)
        StampObstacle(cut, cells, [&](int cellX, int cellZ) {
            areas[(cellZ - cells.min.y) * kTileCells + cellX - cells.min.x] = DT_TILECACHE_NULL_AREA;
        });
    // A fully blocked tile stays out of the mesh, which is no error.
    if (std::ranges::count(areas, DT_TILECACHE_WALKABLE_AREA) == 0) return;

    TilePolygons polygons;
    const Vec2 corner = m_Origin + Vec2(x, z) * kTileSize;
    if (!polygons.Build(areas) || !polygons.AddTo(*m_Polygons, x, z, corner))
        Log::Error("The walkable ground at ({}, {}) could not be built", corner.x, corner.y);
}

float NavMesh::FloorHeight(Vec3 point) const {
    // A point outside the grid takes the height of the nearest edge cell. Inside, the fraction is
    // cut off: 1.27 from the origin is 12.7 cells, so cell 12.
    const Vec2 cell = glm::clamp((Vec2(point.x, point.z) - m_Origin) / kCellSize, Vec2(0), Vec2(m_CellCount - 1));
    const float height = m_FloorHeights[int(cell.y) * m_CellCount.x + int(cell.x)];
    return height == kNoFloor ? 0 : height;
}
