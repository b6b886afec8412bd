#pragma once

#include <array>

#include "engine/core/Math.h"

// Where everything stands in the shop scene. The street runs along x and the house fronts stand on z = 0, so
// someone on the pavement who faces the shop looks along +z. Every floor that is walked is y = 0.
//
//  z 16                         +--------+----+----+----+----+----+
//                               | office |  3 |  7 | 11 | 15 | 19 |
//    12  +----+----+----+       +--------+----+----+----+----+----+
//        | w7 | w4 |w1 w0       |        |  2 |  6 | 10 | 14 | 18 |
//        | w6 | w3 +----+       | first  |  1 |  5 |  9 | 13 | 17 |
//        | w5 | w2 |hall| alley |  room  |  0 |  4 |  8 | 12 | 16 |
//     0  +----+----+-  -+       +---  ---+-  -+-  -+-  -+-  -+-  -+
//      x -23      -15  -7      -4        4    8   12   16   20   24
namespace plan {

// Furniture shows its front, the customers' side, to its local -z: at yaw 0 it faces the street, at yaw 90 -x.
// A person at yaw 0 looks along +z.
struct Spot {
    Vec3 position;
    float yaw = 0;
};

// A rectangle of floor.
struct Area {
    float minX, minZ, maxX, maxZ;

    constexpr float Width() const { return maxX - minX; }
    constexpr float Depth() const { return maxZ - minZ; }
    Vec3 Centre(float y = 0) const { return {(minX + maxX) / 2, y, (minZ + maxZ) / 2}; }
    Vec3 Size(float height) const { return {Width(), height, Depth()}; }
    bool Contains(Vec3 p) const { return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ; }
};

// Rooms are measured between the inner faces of their walls; outer walls stand outside them.
constexpr float kWallThickness = 0.2f;
constexpr float kCeilingHeight = 3.4f;
constexpr float kWarehouseHeight = 4.2f;
constexpr float kSectionSize = 4;

constexpr Area kFirstRoom{-4, 0, 4, 12};
constexpr Area kExtension{4, 0, 24, 16};  // all shop sections together
constexpr Area kWarehouse{-23, 0, -7, 12};
constexpr Area kWarehouseHall{-15, 0, -7, 8};  // the part that comes with the warehouse itself
constexpr Area kPavement{-34, -8, 34, -kWallThickness};
constexpr Area kRoad{-34, -14, 34, -8};
constexpr Area kWorld{-34, -17, 34, 16};  // nothing gets out of this

inline bool IsInsideShop(Vec3 position) { return kFirstRoom.Contains(position) || kExtension.Contains(position); }

constexpr int kShopSectionCount = 20;
constexpr int kSectionsPerColumn = 4;
constexpr int kGlassDoorCount = kShopSectionCount / kSectionsPerColumn;

// In unlocking order: column by column, each from the street to the back.
constexpr Area ShopSection(int index) {
    const float x = kExtension.minX + kSectionSize * static_cast<float>(index / kSectionsPerColumn);
    const float z = kSectionSize * static_cast<float>(index % kSectionsPerColumn);
    return {x, z, x + kSectionSize, z + kSectionSize};
}

constexpr std::array<Area, 8> kWarehouseSections{{{-11, 8, -7, 12},
                                                  {-15, 8, -11, 12},
                                                  {-19, 0, -15, 4},
                                                  {-19, 4, -15, 8},
                                                  {-19, 8, -15, 12},
                                                  {-23, 0, -19, 4},
                                                  {-23, 4, -19, 8},
                                                  {-23, 8, -19, 12}}};

// Entrance 0 is the first room's door; entrance k + 1 is glass-door group k.
constexpr int kEntranceCount = 1 + kGlassDoorCount;
constexpr float kDoorWidth = 1.8f;
constexpr float kDoorHeight = 2.4f;
constexpr float EntranceX(int entrance) { return entrance == 0 ? 0 : 2 + kSectionSize * static_cast<float>(entrance); }

// The line across every shop entrance, 0.2 m apart: whoever goes in or out passes one of these.
inline auto GatePoints() {
    constexpr int kPerEntrance = 9;
    std::array<Vec3, kEntranceCount * kPerEntrance> points;
    for (int i = 0; i < kEntranceCount * kPerEntrance; ++i)
        points[i] = {EntranceX(i / kPerEntrance) + 0.2f * static_cast<float>(i % kPerEntrance - 4), 0, 0.1f};
    return points;
}

// The first room's two windows, measured from the middle of its door.
constexpr float kWindowStart = 1.65f;
constexpr float kWindowEnd = 3.8f;
constexpr float kSillHeight = 0.6f;

constexpr float kWarehouseDoorX = -11;
constexpr float kWarehouseDoorWidth = 3;

inline const Spot kPlayerSpawn{{0, 0, -7.5f}, 0};
inline const Spot kNamingSpot{{0, 0, -5.2f}, 0};     // far enough back to see the name sign
inline const Spot kNameSign{{0, 3.72f, -0.42f}, 0};  // the middle of the lettering, just off its board
inline const Vec2 kNameSignSize{5.6f, 0.8f};         // letter it in paper or gold: the board is dark

inline const Spot kCounter{{-2.5f, 0, 2.3f}, 180};  // the queue runs into the room
inline const Spot kShelf{{-3.6f, 0, 7}, 270};
inline const Spot kBin{{3.3f, 0, 0.7f}, 180};
inline const Spot kOutsideBin{{-5.5f, 0, -0.7f}, 0};

// Both hang on the inside of the door's posts and are read from the room; the position is on the wall's face.
inline const Spot kOpenSign{{1.3f, 1.55f, 0}, 180};
inline const Spot kLightSwitch{{-1.25f, 1.3f, 0}, 180};

// Boxes drop on the painted bay left of the door.
constexpr Area kDeliveryBay{-5.4f, -4.4f, -2, -2.4f};
inline const std::array<Spot, 6> kDeliveryPoints{{{{-2.6f, 0.6f, -2.95f}},
                                                  {{-3.7f, 0.6f, -2.95f}},
                                                  {{-4.8f, 0.6f, -2.95f}},
                                                  {{-2.6f, 0.6f, -3.85f}},
                                                  {{-3.7f, 0.6f, -3.85f}},
                                                  {{-4.8f, 0.6f, -3.85f}}}};

// Where customers and workers appear and vanish.
inline const std::array<Spot, 4> kExitPoints{
    {{{-26, 0, -1.4f}, 90}, {{-26, 0, -2.4f}, 90}, {{27, 0, -1.4f}, 270}, {{27, 0, -2.4f}, 270}}};

inline const std::array<Spot, 6> kWindowPoints{{{{-3.2f, 0, -1.1f}},
                                                {{-2.2f, 0, -1.2f}},
                                                {{2.2f, 0, -1.2f}},
                                                {{3.2f, 0, -1.1f}},
                                                {{2.7f, 0, -1.9f}},
                                                {{4.4f, 0, -1.4f}}}};

// Where customers wander when they find nothing; all in the first room, which is always open.
inline const std::array<Spot, 6> kShopPoints{{{{0, 0, 3.5f}},
                                              {{1.8f, 0, 4.5f}, 90},
                                              {{-0.6f, 0, 6}, 270},
                                              {{1.5f, 0, 7.5f}, 90},
                                              {{-1, 0, 9}, 270},
                                              {{0.8f, 0, 10}}}};

// One for each worker, on the pavement and facing the shop.
inline const std::array<Spot, 8> kWorkerRestPoints{{{{2.6f, 0, -3.6f}},
                                                    {{3.6f, 0, -3.6f}},
                                                    {{4.6f, 0, -3.6f}},
                                                    {{5.6f, 0, -3.6f}},
                                                    {{6.6f, 0, -3.6f}},
                                                    {{7.6f, 0, -3.6f}},
                                                    {{8.6f, 0, -3.6f}},
                                                    {{9.6f, 0, -3.6f}}}};

}  // namespace plan
