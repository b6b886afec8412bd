/*
 * Makes materials from a few presets and lets code set them by property name. Names with a field
 * of their own go to it; other floats land in a small list searched in order, and other colours
 * fall back to `color`.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace {

constexpr std::string_view kOutline = "_Outline";
constexpr std::string_view kEmission = "_EmissionColor";

MaterialPtr Make(Shading shading, BlendMode blend, Color color, TexturePtr texture) {
    auto material = std::make_shared<Material>();
    material->shading = shading;
    material->blend = blend;
    material->color = color;
    material->texture = std::move(texture);
    return material;
}

}  // namespace

MaterialPtr Material::Lit(Color color, TexturePtr texture) {
    return Make(Shading::Lit, BlendMode::Opaque, color, std::move(texture));
}

MaterialPtr Material::Unlit(Color color, TexturePtr texture) {
    return Make(Shading::Unlit, BlendMode::Opaque, color, std::move(texture));
}

MaterialPtr Material::Transparent(Color color, TexturePtr texture) {
    return Make(Shading::Lit, BlendMode::Transparent, color, std::move(texture));
}

MaterialPtr Material::Ghost(Color color) { return Make(Shading::Ghost, BlendMode::Transparent, color, nullptr); }

// Every caller gets the same object, so a change to it shows wherever it is used; Clone it first
// to change one.
const MaterialPtr& Material::Default() {
    static const MaterialPtr white = Lit();
    return white;
}

void Material::SetSprite(const Sprite& sprite) {
    texture = sprite.texture;
    uv = sprite.uv;
}

void Material::SetFloat(std::string_view name, float value) {
    if (name == kOutline) {
        outline = value;
        return;
    }
    // Dropping the old entry first keeps each name in the list once, so that GetFloat finds the
    // newest value.
    std::erase_if(m_Floats, [&](const auto& entry) { return entry.first == name; });
    m_Floats.emplace_back(name, value);
}

float Material::GetFloat(std::string_view name) const {
    if (name == kOutline) return outline;
    const auto found = std::ranges::find_if(m_Floats, [&](const auto& entry) { return entry.first == name; });
    // A name that was never set reads as 0.
    return found == m_Floats.end() ? 0 : found->second;
}

void Material::SetColor(std::string_view name, Color value) { (name == kEmission ? emission : color) = value; }

Color Material::GetColor(std::string_view name) const { return name == kEmission ? emission : color; }
