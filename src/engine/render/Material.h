#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"

enum class Shading {
    Lit,
    Unlit,
    Ghost,  // see-through and brightest at the rim, in the colour "_FresnelColor"
};

enum class BlendMode { Opaque, Cutout, Transparent, Additive };

// How a surface looks: colour x vertex colour x texture, then light. Share materials wherever you can.
class Material {
public:
    static MaterialPtr Lit(Color color = Color(1, 1, 1, 1), TexturePtr texture = nullptr);
    static MaterialPtr Unlit(Color color = Color(1, 1, 1, 1), TexturePtr texture = nullptr);
    // Lit and blended, for glass.
    static MaterialPtr Transparent(Color color, TexturePtr texture = nullptr);
    static MaterialPtr Ghost(Color color);
    // One shared white lit material, for meshes coloured by their vertices.
    static const MaterialPtr& Default();

    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }
    void SetSprite(const Sprite& sprite);

    // The renderer reads "_Outline" (its width; 0 is none, 5 is usual). Other names are only remembered.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // "_Color" and "_FresnelColor" are `color`, "_EmissionColor" is `emission`.
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;

    bool IsBlended() const { return blend == BlendMode::Transparent || blend == BlendMode::Additive; }

    Shading shading = Shading::Lit;
    BlendMode blend = BlendMode::Opaque;
    Color color{1, 1, 1, 1};
    Color emission{0, 0, 0, 1};  // light that the surface gives itself; white makes it look unlit
    TexturePtr texture;
    UvRect uv;       // where the mesh's uv 0..1 lands; beyond 1 it tiles a repeating texture
    float foil = 0;  // 0..1: a rainbow sheen that moves as the surface tilts
    float outline = 0;
    bool twoSided = false;
    bool decal = false;  // wins against the surface that it lies flat on

private:
    std::vector<std::pair<std::string, float>> m_Floats;
};

// Sub-meshes beyond the list take its last material.
inline const Material* MaterialOf(std::span<const MaterialPtr> materials, size_t subMesh) {
    return materials.empty() ? nullptr : materials[std::min(subMesh, materials.size() - 1)].get();
}

inline bool IsOpaque(const Material* material) { return material && material->blend == BlendMode::Opaque; }
