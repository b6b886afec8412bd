/*
 * Loads a named SVG icon from the assets as a 128 by 128 sprite.
 */
#include "engine/ui/Icons.h"

namespace {

constexpr int kIconPixels = 128;

}  // namespace

Sprite Icons::Get(std::string_view name) {
    return Texture::FromAsset("images/icons/" + std::string(name) + ".svg", kIconPixels, kIconPixels);
}
