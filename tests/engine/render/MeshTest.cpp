/*
 * Compares a cube with the part of it that faces an eye, by unpacking both into triangles of
 * positions, since the smaller mesh may number its vertices differently.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using Triangle = std::array<Vec3, 3>;

std::vector<Triangle> TrianglesOf(const Mesh& mesh) {
    std::vector<Triangle> triangles;
    const std::vector<uint32_t>& indices = mesh.Indices();
    // Written as i + 2 because size() - 2 would wrap around for an empty list.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto corner = [&](size_t at) { return mesh.Vertices().at(indices[at]).position; };
        triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
    }
    return triangles;
}

TEST(MeshTest, WhatFacesAnEyeKeepsOnlyTheCornersOfItsTrianglesAndTheBoundsOfTheWhole) {
    const MeshPtr cube = Mesh::Cube();
    const Mesh& facing = cube->FacingFrom({2, 3, 4});
    // Three of the six sides, and of their corners only those four each.
    EXPECT_EQ(facing.TriangleCount(), 6);
    EXPECT_EQ(facing.Vertices().size(), 12u);
    const std::vector<Triangle> whole = TrianglesOf(*cube);
    // Corners are compared in order, so a triangle whose winding was turned would not be found.
    for (const Triangle& kept : TrianglesOf(facing)) EXPECT_TRUE(std::ranges::count(whole, kept) == 1);
    EXPECT_EQ(facing.Bounds().min, cube->Bounds().min);
    EXPECT_EQ(facing.Bounds().max, cube->Bounds().max);
}

}  // namespace
