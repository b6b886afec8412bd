/*
 * Builds cardboard boxes of a given size, either whole or as walls and four loose flaps that a
 * caller can swing. Faces describes the four walls, and the print, walls and flaps are each drawn
 * in the frame of one wall. Hinge places the flaps both for the open box and for the loose ones,
 * so the two agree. Models are cached under their part and size.
 */
#include "art/furniture/Cartons.h"

#include <fmt/format.h>
#include <algorithm>

namespace art {
namespace {

// How far print and tape lie in front of the card, so that they don't flicker against it.
constexpr float kProud = 0.0012f;
constexpr float kTapeWidth = 0.06f;
constexpr float kFlapThickness = 0.004f;
// Paler than the floorboards that it lies on.
constexpr Color kCarton = Lighter(kCardboard, 0.35f);
constexpr Color kInside = Darker(kCardboard, 0.08f);

// One of the four walls, as seen from outside.
struct Face {
    // The turn that brings the front, -z, to this wall, then its width, and its distance from the
    // middle of the box.
    float yaw, width, distance;

    // Exact comparison works because Faces writes these very numbers. The long walls carry the
    // outer flaps.
    bool IsLong() const { return yaw == 0 || yaw == 180; }
};

std::array<Face, 4> Faces(Vec3 size) {
    return {{{0, size.x, size.z / 2}, {180, size.x, size.z / 2}, {90, size.z, size.x / 2}, {270, size.z, size.x / 2}}};
}

// The size is part of the key, or boxes of different sizes would share a model.
std::string Key(std::string_view part, Vec3 size) {
    return fmt::format("Carton {} {}x{}x{}", part, size.x, size.y, size.z);
}

// Any size other than the two named here, the small box included, gets teal.
Color TapeColor(Vec3 size) { return size == kFurnitureCarton ? kPlum : size == kBigCarton ? kCoral : kTeal; }

// The wholesaler's stripe, and on the ends the tape and a pair of arrows.
void AddPrint(MeshBuilder& b, Vec3 size) {
    for (const Face& face : Faces(size)) {
        const auto frame = b.At({}, {0, face.yaw, 0});
        const float z = -face.distance - kProud;
        b.Panel({0, 0.028f, z}, {face.width - 0.012f, 0.022f}, TapeColor(size));
        if (face.IsLong()) continue;
        // The top tape runs along x, so it is carried on down the two ends.
        b.Panel({0, size.y - 0.04f, z}, {kTapeWidth, 0.07f}, TapeColor(size));
        for (const float x : {0.1f, 0.145f})
            b.Triangle({x, 0.105f, z}, {x + 0.018f, 0.06f, z}, {x - 0.018f, 0.06f, z}, kWalnut);
    }
}

void AddWalls(MeshBuilder& b, Vec3 size) {
    for (const Face& face : Faces(size)) {
        const auto frame = b.At({}, {0, face.yaw, 0});
        const float x = face.width / 2;
        const float z = face.distance - kFlapThickness;
        b.Panel({0, size.y / 2, -face.distance}, {face.width, size.y}, kCarton);
        // Seen from this wall, +z is the opposite one: each pass draws its own outside and the
        // inside of the wall across, which has the same width.
        b.Gradient({-x, size.y, z}, {x, size.y, z}, {x, 0, z}, {-x, 0, z}, kInside, Darker(kInside, 0.35f));
    }
    // Slightly smaller than the box, so that its edges stay behind the walls.
    b.Box({0, kFlapThickness / 2, 0}, {size.x - kProud, kFlapThickness, size.z - kProud}, Darker(kInside, 0.2f));
    AddPrint(b, size);
}

void AddFlap(MeshBuilder& b, Vec3 size, const Face& face) {
    // The outer flaps stop 0.002 short of the middle and so meet with a gap of 0.004. For a depth
    // of 0.39 they are 0.193 long, the inner ones 0.117.
    const float length = face.IsLong() ? face.distance - 0.002f : size.z * 0.3f;
    b.Box({0, 0, length / 2}, {face.width - 0.004f, kFlapThickness, length}, kCarton);
    if (face.IsLong())
        b.Tile({0, kFlapThickness / 2 + kProud, length - kTapeWidth / 4}, {face.width - 0.004f, kTapeWidth / 2},
               TapeColor(size));
}

Vec3 Hinge(Vec3 size, const Face& face) {
    // The inner flaps hang one thickness lower, so that they shut beneath the outer ones: for a
    // height of 0.33 at 0.324 and 0.328.
    return Yaw(face.yaw) * Vec3(0, size.y - kFlapThickness * (face.IsLong() ? 0.5f : 1.5f), -face.distance);
}

}  // namespace

const Model& ClosedCarton(Vec3 size) {
    return Cached(Key("closed", size), [&](MeshBuilder& b) {
        b.Box({0, size.y / 2, 0}, size, kCarton, 0.005f);
        b.Tile({0, size.y + kProud, 0}, {size.x - 0.006f, kTapeWidth}, TapeColor(size));
        AddPrint(b, size);
    });
}

const Model& OpenCarton(Vec3 size) {
    return Cached(Key("open", size), [&](MeshBuilder& b) {
        AddWalls(b, size);
        for (const Face& face : Faces(size)) {
            const auto hinge = b.At(Hinge(size, face), {kFlapOpenPitch, face.yaw, 0});
            AddFlap(b, size, face);
        }
    });
}

const Model& CartonWalls(Vec3 size) {
    return Cached(Key("walls", size), [&](MeshBuilder& b) { AddWalls(b, size); });
}

std::array<Flap, 4> CartonFlaps(Vec3 size) {
    std::array<Flap, 4> flaps;
    std::ranges::transform(Faces(size), flaps.begin(), [&](const Face& face) {
        // Opposite flaps are alike and share a model; the hinge and yaw tell them apart. The outer
        // pair comes first, as in Faces.
        const Model& model = Cached(Key(face.IsLong() ? "outer flap" : "inner flap", size),
                                    [&](MeshBuilder& b) { AddFlap(b, size, face); });
        return Flap{model, Hinge(size, face), face.yaw, face.IsLong()};
    });
    return flaps;
}

}  // namespace art
