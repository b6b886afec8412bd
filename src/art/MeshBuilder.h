#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "art/Palette.h"
#include "engine/render/Texture.h"

class Node;

namespace art {

// A mesh and one material for each of its parts. Copies share both.
struct Model {
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
};

// Builds one mesh from painted primitives. Paint goes into the vertices, so all that shares a material is one draw
// call. Each primitive's comment gives its cost in triangles, which are the budget.
//
//     art::Attach(node, art::Cached("Stool", [](art::MeshBuilder& b) {
//         b.Box({0, 0.45f, 0}, {0.4f, 0.05f, 0.4f}, art::kOak, 0.01f);
//         b.Cylinder({0, 0, 0}, 0.04f, 0.43f, art::kInk);
//         b.ShadeByHeight(0, 0.4f);
//     }));
class MeshBuilder {
public:
    // Moves, turns (Euler degrees) and scales what is built while it lives: `auto arm = b.At({1, 0, 0}, {0, 90, 0});`
    // Scopes nest. A negative scale mirrors.
    class Scope {
    public:
        Scope(const Scope&) = delete;
        ~Scope() { m_Builder.m_Transform = m_Outer; }

    private:
        friend MeshBuilder;
        Scope(MeshBuilder& builder, const Mat4& local);
        MeshBuilder& m_Builder;
        Mat4 m_Outer;
    };
    [[nodiscard]] Scope At(Vec3 position, Vec3 euler = Vec3(0), Vec3 scale = Vec3(1));

    MeshBuilder();

    // What follows is drawn with this material, multiplied by its paint. A builder starts with PaintMaterial().
    void Use(const MaterialPtr& material);
    void UsePaint();

    // 12, or 44 with a bevel.
    void Box(Vec3 centre, Vec3 size, Color color, float bevel = 0);
    void BoxBetween(Vec3 corner, Vec3 opposite, Color color, float bevel = 0);

    // Round shapes stand on `base` and rise along y; about 4 a side. Up to 6 sides they show their facets.
    void Cylinder(Vec3 base, float radius, float height, Color color, int sides = 10);
    void Cone(Vec3 base, float bottomRadius, float topRadius, float height, Color color, int sides = 10);
    void Rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 6);
    // `profile` is (radius, height) from the bottom up; start and end at radius 0 to close it. Sharp bends stay sharp.
    void Lathe(Vec3 base, const std::vector<Vec2>& profile, Color color, int sides = 10);
    // sides x (sides - 2).
    void Sphere(Vec3 centre, float radius, Color color, int sides = 8);
    void Ellipsoid(Vec3 centre, Vec3 radii, Color color, int sides = 8);
    // Faces up; 1 a side.
    void Disc(Vec3 centre, float radius, Color color, int sides = 12);

    // A smooth tube through rings of equally many points, from the bottom up; each runs from +z round by +x. Band i
    // takes colour i, or the last one. 2 a point and band; a ring that is shrunk to one place closes an end for 1.
    void Loft(const std::vector<std::vector<Vec3>>& rings, const std::vector<Color>& colors);
    // One side of an outline in x and y, facing +z; its points less 2.
    void Patch(Vec3 centre, const std::vector<Vec2>& outline, Color color);

    // An outline in x and y (it may be concave, in either direction), `depth` thick about `centre`; 4 a point.
    void Extrude(Vec3 centre, const std::vector<Vec2>& outline, float depth, Color color);

    // One-sided; the corners run clockwise as seen from the front, starting at the picture's top left.
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    // With the place of each corner in the picture, and with normals of its own if it is part of a curved surface.
    void PrintedTriangle(const std::array<Vec3, 3>& corners, const std::array<Vec2, 3>& uvs,
                         const std::optional<std::array<Vec3, 3>>& normals = {});
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, UvRect uv = {});
    // As Quad, fading from the colour of edge a-b to that of edge c-d.
    void Gradient(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color top, Color bottom, UvRect uv = {});
    // An upright rectangle that faces -z, as every sign and printed front does.
    void Panel(Vec3 centre, Vec2 size, Color color = kWhite, UvRect uv = {});
    // A level rectangle that faces up, with the picture's top towards +z.
    void Tile(Vec3 centre, Vec2 size, Color color = kWhite, UvRect uv = {});
    // A Panel in its own material; the current material stays.
    void Picture(Vec3 centre, Vec2 size, const MaterialPtr& material, UvRect uv = {});

    // Bakes soft shade into all that is built so far: `amount` darker at height `low`, untouched from `high` up.
    void ShadeByHeight(float low, float high, float amount = 0.25f);

    int TriangleCount() const;
    // The parts come in the order in which their materials were first drawn with.
    Model Build() const;

private:
    struct Corner {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        Color color;
    };
    struct Part {
        MaterialPtr material;
        std::vector<unsigned> indices;
    };

    unsigned AddCorner(Vec3 position, Vec3 normal, Color color, Vec2 uv = Vec2(0));
    void AddTriangle(unsigned a, unsigned b, unsigned c);
    void AddFace(const std::vector<Vec3>& points, Vec3 normal, Color color);
    void AddBevels(Vec3 centre, Vec3 half, float bevel, Color color);
    void AddBand(Vec3 base, Vec2 from, Vec2 to, Vec2 fromNormal, Vec2 toNormal, Color color, int sides);

    Mat4 m_Transform{1};
    MaterialPtr m_Material;
    std::vector<Corner> m_Corners;
    std::vector<Part> m_Parts;
};

// Shared materials, all multiplied by the paint. Don't change them: take a renderer's own instance for that.
const MaterialPtr& PaintMaterial();  // lit
const MaterialPtr& GlowMaterial();   // unlit: bulbs and screens
const MaterialPtr& GlassMaterial();  // lit, as see-through as the paint's alpha
const MaterialPtr& ShadeMaterial();  // unlit, as see-through as the paint's alpha
// A new lit material that shows a picture.
MaterialPtr PrintMaterial(TexturePtr texture);

// Builds the model the first time its name is asked for.
const Model& Cached(const std::string& name, const std::function<void(MeshBuilder&)>& build);

// Gives the node a renderer that shows the model.
MeshRenderer& Attach(Node& node, const Model& model);
// The same on a new child, which it returns.
Node& AddModel(Node& parent, const std::string& name, const Model& model, Vec3 position = Vec3(0),
               Vec3 euler = Vec3(0));

// A soft dark patch on the floor under a footprint (x by z), as a child so that outlines leave it out.
Node& AddContactShadow(Node& parent, Vec2 footprint, float strength = 0.35f);
Node& AddRoundShadow(Node& parent, float radius, float strength = 0.35f);

// A rectangle with round corners, for Extrude.
std::vector<Vec2> RoundedOutline(Vec2 size, float radius, int stepsPerCorner = 3);
std::vector<Vec2> StarOutline(float outerRadius, float innerRadius, int points = 5);

}  // namespace art
