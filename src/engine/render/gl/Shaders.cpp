/*
 * Turns shader text into GL programs, one per pair of file and feature bits, and keeps them in a
 * map inside Use. Use builds a program when its stored generation differs from Gpu::Generation(),
 * then makes it current, so uniforms are set after it. Texture units and the View block's binding
 * are fixed at build time. SetView refills one uniform buffer that the programs share, so it must
 * run again before drawing from another view.
 */
#include "engine/render/gl/Shaders.h"

#include <array>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace Shaders {
namespace {

// Indexed by the value of File, so both must keep the same order: File::Depth is 2 and reads
// "depth".
constexpr std::array kFileNames{"surface", "flat", "depth", "sky"};
// A name's position is its bit number: kCutout is 1 << 5 and entry 5 is "CUTOUT". A new feature
// takes the same place in both lists.
constexpr std::array kFeatureNames{"TEXTURED", "LIT",     "LIGHT_MAP", "SHADOWS",   "SOFT_SHADOWS",
                                   "CUTOUT",   "BLENDED", "FOIL",      "TWO_SIDED", "GHOST",
                                   "OUTLINE",  "STARS",   "MIP_BIAS"};
constexpr GLuint kViewBinding = 0;

std::string ReadSource(const std::string& name) { return Files::ReadAsset("shaders/" + name + ".glsl"); }

// Features 3 has bits 0 and 1 set, and gives the defines TEXTURED and LIT, each on its own line.
std::string Defines(unsigned features) {
    std::string defines;
    for (size_t bit = 0; bit < kFeatureNames.size(); ++bit) {
        if (features & (1u << bit)) defines += std::string("#define ") + kFeatureNames[bit] + "\n";
    }
    return defines;
}

void AttachStage(GLuint program, GLenum stage, const std::string& body, const char* name) {
    // The version directive must come before everything else, so this head goes ahead of the
    // defines. Both stages compile the same body, and VERTEX or FRAGMENT selects the part that
    // counts.
    const char* head = stage == GL_VERTEX_SHADER ? "#version 300 es\n#define VERTEX\n#define VARYING out\n"
                                                 : "#version 300 es\n#define FRAGMENT\n#define VARYING in\n";
    const std::array texts{head, body.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        Log::Error("The shader {} does not compile: {}", name, message.data());
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion; GL keeps it as long as it is attached to the program.
    glDeleteShader(shader);
}

Program Build(File file, unsigned features) {
    const char* name = kFileNames[static_cast<size_t>(file)];
    const std::string body = Defines(features) + ReadSource("common") + ReadSource(name);
    const GLuint id = glCreateProgram();
    AttachStage(id, GL_VERTEX_SHADER, body, name);
    AttachStage(id, GL_FRAGMENT_SHADER, body, name);
    glLinkProgram(id);

    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(id, message.size(), nullptr, message.data());
        Log::Error("The shader {} does not link: {}", name, message.data());
        glDeleteProgram(id);
        // Storing the current generation stops Use from building and logging the same failure at
        // each call. It is tried again once the generation changes.
        return {.generation = Gpu::Generation()};
    }

    // glUniform1i writes to the current program, so this must precede the sampler units below.
    glUseProgram(id);
    glUniformBlockBinding(id, glGetUniformBlockIndex(id, "View"), kViewBinding);
    glUniform1i(glGetUniformLocation(id, "uTexture"), Gpu::kPictureUnit);
    glUniform1i(glGetUniformLocation(id, "uLightMap"), Gpu::kLightMapUnit);
    glUniform1i(glGetUniformLocation(id, "uShadowMap"), Gpu::kShadowUnit);
    return {id, Gpu::Generation(), glGetUniformLocation(id, "uColor"), glGetUniformLocation(id, "uEmission"),
            glGetUniformLocation(id, "uUvPlace")};
}

}  // namespace

const Program& Use(File file, unsigned features) {
    static std::map<std::pair<File, unsigned>, Program> programs;
    // References into a std::map survive later insertions, so a returned Program stays valid,
    // though a rebuild overwrites it in place. The first build relies on Gpu::Generation() not
    // being 0, which a fresh entry holds.
    Program& program = programs[{file, features}];
    if (program.generation != Gpu::Generation()) program = Build(file, features);
    glUseProgram(program.id);
    return program;
}

void SetView(const ViewUniforms& view) {
    static Gpu::Name buffer(Gpu::Kind::Buffer);
    Gpu::Fill(GL_UNIFORM_BUFFER, buffer, std::span(&view, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, kViewBinding, buffer.Get());
}

}  // namespace Shaders
