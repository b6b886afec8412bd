#pragma once

#include <optional>

#include "engine/render/Texture.h"

// Small copies of textures on one sheet. Things that are small on the screen are drawn from it, so that they can share
// a call whatever their pictures.
namespace Thumbnails {

// A texture whose whole picture would cover no more pixels than this, along its longer side, looks the same from here.
constexpr float kSharpUpTo = 48;

void EndFrame();

struct Place {
    UvRect uv;
    bool isReady = false;  // otherwise `uv` shows a blank, and a later frame brings the picture
};

// Binds other framebuffers. Empty if the texture tiles, or the sheet is full.
std::optional<Place> Find(const TexturePtr& texture);
// Whether the texture's copy is on the sheet, so that drawing from it needs nothing of the texture itself.
bool IsOnSheet(const Texture& texture);
// For a texture that has changed or is going.
void Forget(const Texture& texture);

const TexturePtr& Sheet();
Vec2 WhiteUv();

}  // namespace Thumbnails
