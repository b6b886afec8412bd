#pragma once

#include "engine/render/gl/Gpu.h"

// Mirrors the block View in common.glsl.
struct ViewUniforms {
    Mat4 viewProjection{1};
    Mat4 toShadowMap{1};
    Vec4 eye{0};
    Vec4 outdoorLight{1};
    Vec4 indoorLight{1};
    Vec4 sunLight{0};
    Vec4 toSun{0, 1, 0, 0};
    Vec4 lightMapPlace{0};
    Vec4 pixel{0};
};

namespace Shaders {

enum class File { Surface, Flat, Depth, Sky };

// Each is a define in the shader files.
enum Feature : unsigned {
    kTextured = 1 << 0,
    kLit = 1 << 1,
    kLightMap = 1 << 2,
    kShadows = 1 << 3,
    kSoftShadows = 1 << 4,
    kCutout = 1 << 5,
    kBlended = 1 << 6,
    kFoil = 1 << 7,
    kTwoSided = 1 << 8,
    kGhost = 1 << 9,
    kOutline = 1 << 10,
    kStars = 1 << 11,
    kMipBias = 1 << 12,
};

struct Program {
    GLuint id = 0;
    int generation = 0;
    GLint color = -1, emission = -1, uvPlace = -1;
};

// Makes the variant current, compiling it on first use. One that fails is logged and draws nothing.
const Program& Use(File file, unsigned features = 0);
void SetView(const ViewUniforms& view);

inline void Set(GLint location, Vec4 value) { glUniform4f(location, value.x, value.y, value.z, value.w); }

}  // namespace Shaders

inline Vec3 Rgb(const Color& color) { return {color.r, color.g, color.b}; }
inline Vec4 Rgba(const Color& color) { return {color.r, color.g, color.b, color.a}; }
