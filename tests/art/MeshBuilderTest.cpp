/*
 * Checks solids by their volume and vector pictures by single pixels. Each solid is built under a
 * shifted, turned and possibly mirrored placement, then measured by VolumeOf. One number thus
 * catches gaps, wrong sizes and faces turned the wrong way.
 */
#include "art/MeshBuilder.h"

#include <gtest/gtest.h>

#include "art/Svg.h"
#include "engine/render/Mesh.h"

namespace {

using namespace art;

// Right only if the surface is closed and every triangle faces outwards.
float VolumeOf(const MeshBuilder& builder) {
    const MeshPtr mesh = builder.Build().mesh;
    const auto corner = [&](size_t i) { return mesh->Vertices()[mesh->Indices()[i]].position; };
    float volume = 0;
    // Adds the signed volume of the tetrahedron between the origin and each triangle. Faces turned
    // towards the origin subtract, so the origin may lie outside the solid. A 1 by 2 by 3 box
    // gives 6, and the same box inside out gives -6.
    for (size_t i = 0; i < mesh->Indices().size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    // The volumes are worked out by hand. The bevelled cube, for one, loses 0.108 along its twelve
    // edges and about 0.007 at its eight corners: 8 - 0.115 = 7.885.
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> build;
        float volume;
    } solids[] = {
        {"box",
         [](MeshBuilder& b) {
             b.Box({}, {1, 2, 3}, kOak);
         },
         6},
        {"bevelled box", [](MeshBuilder& b) { b.Box({}, Vec3(2), kOak, 0.1f); }, 7.885f},
        {"cone", [](MeshBuilder& b) { b.Cone({}, 1, 0, 3, kOak, 4); }, 2},
        {"rod",
         [](MeshBuilder& b) {
             // With four sides the cross-section is a square of area 2 inside the unit circle, and
             // the ends are 3 apart, hence 6. The cone and the lathe use the same square.
             b.Rod({1, 1, 1}, {2, -1, 3}, 1, kOak, 4);
         },
         6},
        {"sphere", [](MeshBuilder& b) { b.Sphere({}, 1, kOak, 128); }, 4.185f},
        {"lathe",
         [](MeshBuilder& b) {
             b.Lathe({}, {{0, 0}, {1, 0}, {1, 2}, {0, 2}}, kOak, 4);
         },
         4},
        {"concave outline",
         [](MeshBuilder& b) {
             // A 3 by 2 block with a 1 by 1 notch has area 5, times a depth of 2. Filling the
             // notch would give 12.
             b.Extrude({}, {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 0}}, 2, kOak);
         },
         10},
    };
    for (const auto& solid : solids) {
        for (float mirror : {1.f, -1.f}) {
            MeshBuilder builder;
            // The placement is held in a variable while the solid is built. Shifting and turning
            // keep the volume, but a mirror of -1 reverses the winding, and the sum turns negative
            // unless the builder turns it back.
            const auto placed = builder.At({1, 2, 3}, {10, 20, 30}, {mirror, 1, 1});
            solid.build(builder);
            EXPECT_NEAR(VolumeOf(builder), solid.volume, 0.01f) << solid.name << " x " << mirror;
        }
    }
}

TEST(Svg, GradientsSpanTheirShapeAndLetteringIsCentred) {
    Svg svg(200, 100);
    svg.Rect(0, 0, 100, 100, svg.Linear(kBlack, kWhite, 0));
    svg.Text(150, 50, "I", 80, kWhite).Stroke(kBlack, 5);
    const Bitmap picture = svg.ToBitmap();
    // A quarter of the way from black to white is about 64, and three quarters about 192. A
    // gradient spread over the whole 200-wide picture would give half of that.
    EXPECT_NEAR(picture.At(25, 50).r, 64, 6);
    EXPECT_NEAR(picture.At(75, 50).r, 192, 6);
    EXPECT_EQ(picture.At(150, 50), Pixel::From(kWhite));
    EXPECT_EQ(picture.At(158, 50), Pixel::From(kBlack));
    EXPECT_EQ(picture.At(190, 50).a, 0);
}

}  // namespace
