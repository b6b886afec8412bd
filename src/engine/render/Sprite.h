#pragma once

#include <utility>

#include "engine/render/Texture.h"

// The edges of a sprite that keep their size when it is stretched, in pixels of its texture.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

// A region of a texture, passed by value. An empty sprite is false.
struct Sprite {
    TexturePtr texture;
    UvRect uv;
    SpriteBorder border;

    Sprite() = default;
    Sprite(TexturePtr picture, UvRect region = {}, SpriteBorder edges = {})
        : texture(std::move(picture)), uv(region), border(edges) {}

    // The region whose top left pixel is (x, y).
    static Sprite Region(const TexturePtr& picture, int x, int y, int width, int height, SpriteBorder edges = {}) {
        return {picture, {Vec2(x, y) / picture->Size(), Vec2(x + width, y + height) / picture->Size()}, edges};
    }

    // In pixels of the texture.
    Vec2 Size() const { return texture ? glm::abs(uv.bottomRight - uv.topLeft) * texture->Size() : Vec2(0); }
    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};
