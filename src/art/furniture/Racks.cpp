/*
 * Builds the warehouse racks. PlanOf turns an object type into counts and colours, and Design
 * derives the bays, posts and decks from the size of a carton slot, so that the cartons fit.
 * RackDesign builds a type's rack on the first request and keeps it.
 */
#include "art/furniture/Cartons.h"
#include "art/furniture/Shelving.h"

#include <map>

namespace art {
namespace {

constexpr float kDepth = 0.5f;
constexpr float kLowest = 0.16f;
constexpr float kHeadroom = 0.15f;

struct RackPlan {
    int columns, levels;
    int boxesAcross, boxesUp;  // big boxes in each bay
    float postWidth;
    Color post, beam;
};

RackPlan PlanOf(EObjectType type) {
    switch (type) {
        case EObjectType::WarehouseShelfA: return {1, 3, 1, 2, 0.035f, kSteel, kTeal};
        case EObjectType::WarehouseShelfB: return {2, 4, 2, 1, 0.045f, kTeal, kGold};
        case EObjectType::WarehouseShelfC: return {2, 3, 2, 2, 0.08f, kSlate, kCoral};
        default: return {1, 3, 2, 1, 0.045f, Rgb(0x3F6FB5), kCoral};
    }
}

// Two posts and the zigzag between them.
void AddUpright(MeshBuilder& b, const RackPlan& plan, float x, float height) {
    const float z = (kDepth - plan.postWidth) / 2;
    for (const float side : {-z, z}) {
        b.Box({x, height / 2, side}, {plan.postWidth, height, plan.postWidth}, plan.post);
    }
    // Each brace starts where the last one ended, on alternate sides, and the highest ends 5 cm
    // below the top of the posts.
    const float rise = (height - kLowest - 0.05f) / float(plan.levels);
    for (int i = 0; i < plan.levels; ++i) {
        const float from = i % 2 ? z : -z;
        b.Rod({x, kLowest + rise * float(i), from}, {x, kLowest + rise * float(i + 1), -from}, 0.012f, plan.post, 3);
    }
    b.Box({x, 0.02f, 0}, {plan.postWidth, 0.04f, kDepth}, Darker(plan.post, 0.4f));
}

void AddDeck(MeshBuilder& b, float width, float y, Color beam) {
    b.BoxBetween({-width / 2, y - 0.02f, -kDepth / 2 + 0.02f}, {width / 2, y, kDepth / 2 - 0.02f}, kBirch);
    for (const float side : {-1.f, 1.f})
        b.Box({0, y - kRailDrop / 2, side * (kDepth / 2 - 0.012f)}, {width, kRailDrop + 0.016f, 0.02f}, beam);
}

Shelving Design(const RackPlan& plan) {
    const Vec3 bay{kRackSlot.x * float(plan.boxesAcross), kRackSlot.y * float(plan.boxesUp) + kHeadroom, kRackSlot.z};
    // Posts stand one pitch apart, centre to centre, which leaves exactly a bay's width between
    // them.
    const float pitch = bay.x + plan.postWidth;
    const float span = pitch * float(plan.columns);
    // The posts end where the topmost carton slots do, so the last headroom is taken off again.
    const float top = kLowest + bay.y * float(plan.levels) - kHeadroom;

    MeshBuilder b;
    std::vector<Bay> bays;
    for (int i = 0; i <= plan.columns; ++i) AddUpright(b, plan, pitch * float(i) - span / 2, top);
    for (int level = 0; level < plan.levels; ++level) {
        const float y = kLowest + bay.y * float(level);
        AddDeck(b, span, y, plan.beam);
        for (int column = 0; column < plan.columns; ++column) {
            // Bays go from the lowest level up, and within a level from -x to +x: in a rack of two
            // columns, column 1 on level 2 is index 5.
            bays.push_back({{pitch * (float(column) + 0.5f) - span / 2, y, -kDepth / 2}, 0, bay, false});
        }
    }
    b.ShadeByHeight(0, 0.5f, 0.2f);
    return {b.Build(), {span + plan.postWidth, top, kDepth}, bays};
}

}  // namespace

const Shelving& RackDesign(EObjectType type) {
    static std::map<EObjectType, Shelving> designs;
    if (!designs.contains(type)) designs[type] = Design(PlanOf(type));
    // The reference stays valid, as a map does not move its entries when it grows.
    return designs[type];
}

}  // namespace art
