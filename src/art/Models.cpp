/*
 * Builds models once by name, hangs them on scene nodes and lays soft shadows under them. The two
 * shadow functions hand AddShadow a solid outline and a wider one; it builds the mesh through
 * Cached and places it through AddModel. The static map in Cached holds the models until the
 * program ends.
 */
#include <fmt/format.h>

#include <map>

#include "art/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace art {
namespace {

constexpr float kShadowLift = 0.006f;
constexpr float kShadowSpread = 0.14f;

MaterialPtr MakeShade() {
    MaterialPtr material = Material::Unlit();
    material->blend = BlendMode::Transparent;
    material->decal = true;
    return material;
}

// Solid within `inner` and fading to nothing at `outer`; both run anticlockwise, point for point.
Node& AddShadow(Node& parent, const std::string& key, const std::vector<Vec2>& inner, const std::vector<Vec2>& outer,
                float strength) {
    // Strength is part of the name because it is baked into the vertex colours.
    const Model& model = Cached(fmt::format("Shadow {} {}", key, strength), [&](MeshBuilder& b) {
        const auto onFloor = [](Vec2 point) { return Vec3(point.x, 0, point.y); };
        const Color dark = Alpha(Rgb(0x140F18), strength);
        b.Use(ShadeMaterial());
        for (size_t i = 0; i < inner.size(); ++i) {
            const size_t next = (i + 1) % inner.size();
            b.Gradient(onFloor(inner[i]), onFloor(inner[next]), onFloor(outer[next]), onFloor(outer[i]), dark,
                       Alpha(dark, 0));
            // The solid middle is a fan from point 0. The first and last sides touch that point
            // and would give empty triangles, so ten points make eight.
            if (i > 0 && next > 0) b.Triangle(onFloor(inner[0]), onFloor(inner[next]), onFloor(inner[i]), dark);
        }
    });
    Node& node = AddModel(parent, "ContactShadow", model, {0, kShadowLift, 0});
    node.Get<MeshRenderer>()->castShadow = false;
    return node;
}

}  // namespace

const MaterialPtr& PaintMaterial() { return Material::Default(); }

const MaterialPtr& GlowMaterial() {
    static const MaterialPtr material = Material::Unlit();
    return material;
}

const MaterialPtr& GlassMaterial() {
    static const MaterialPtr material = Material::Transparent(kWhite);
    return material;
}

const MaterialPtr& ShadeMaterial() {
    static const MaterialPtr material = MakeShade();
    return material;
}

MaterialPtr PrintMaterial(TexturePtr texture) { return Material::Lit(kWhite, std::move(texture)); }

// The build runs on the first call for a name. Later calls get that first model whatever they
// pass, so the name must carry everything the shape depends on. References stay good as the map
// grows, since std::map does not move its entries.
const Model& Cached(const std::string& name, const std::function<void(MeshBuilder&)>& build) {
    static std::map<std::string, Model> models;
    if (const auto found = models.find(name); found != models.end()) return found->second;
    MeshBuilder builder;
    build(builder);
    return models[name] = builder.Build();
}

MeshRenderer& Attach(Node& node, const Model& model) { return node.Add<MeshRenderer>(model.mesh, model.materials); }

Node& AddModel(Node& parent, const std::string& name, const Model& model, Vec3 position, Vec3 euler) {
    Node& node = parent.AddChild(name, position, Euler(euler));
    Attach(node, model);
    return node;
}

Node& AddContactShadow(Node& parent, Vec2 footprint, float strength) {
    // The solid part ends 0.035 inside each side and the fade 0.105 beyond it: 0.5 by 0.3 gives
    // 0.43 by 0.23 and 0.71 by 0.51.
    const Vec2 core = glm::max(footprint - kShadowSpread / 2, Vec2(0.01f));
    return AddShadow(parent, fmt::format("{}x{}", footprint.x, footprint.y), RoundedOutline(core, 0, 1),
                     RoundedOutline(core + 2 * kShadowSpread, kShadowSpread, 1), strength);
}

Node& AddRoundShadow(Node& parent, float radius, float strength) {
    constexpr int kPoints = 5;  // a star with equal radii is a ring of twice as many
    return AddShadow(parent, fmt::format("{}", radius), StarOutline(radius * 0.4f, radius * 0.4f, kPoints),
                     StarOutline(radius * 1.2f, radius * 1.2f, kPoints), strength);
}

}  // namespace art
