/*
 * Starts the graphics context on demand through a callback and wraps the objects that live in it.
 * Each Name remembers the generation it was made in, and Stop raises that number, so older names
 * count as missing and are made again on their next Get. Samplers, framebuffers and textures build
 * on this, and set up their state again when their name turns out to be new.
 */
#include "engine/render/gl/Gpu.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <tuple>

namespace Gpu {
namespace {

// Set only when the extension was found, since a context without it rejects the parameter.
constexpr GLenum kMaxAnisotropy = 0x84FE;

// Failed is kept, so a failing source is not asked again on every Start; a new source or Stop
// clears it.
enum class Status { NotAsked, Running, Failed };

std::function<bool()> g_MakeCurrent;
Status g_Status = Status::NotAsked;
int g_Generation = 1;
bool g_IsSoftware = false;
bool g_HasAnisotropy = false;
FrameStats g_Stats;
int g_PicturesBeingMade = 0;  // one inside another, as a print's pieces are made while it is

bool Mentions(GLenum property, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(property));
    // glGetString gives null on an error, which counts as no mention.
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

GLenum MinFilter(const TextureOptions& options) {
    if (!options.mipmaps) return options.smooth ? GL_LINEAR : GL_NEAREST;
    // Blending two levels doubles the cost of every textured pixel on a processor.
    return g_IsSoftware ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
}

// Keeps one sampler for each combination of options and limit, and sets its parameters only when
// it is first made in a context.
GLuint Sampler(const TextureOptions& options, int mipLimit) {
    static std::map<std::tuple<bool, bool, bool, int>, Name> samplers;
    Name& name =
        samplers.try_emplace({options.mipmaps, options.repeat, options.smooth, mipLimit}, Kind::Sampler).first->second;
    // Asked before Get, which would make the name and so hide that its parameters are still unset.
    if (name.Exists()) return name.Get();

    const GLuint sampler = name.Get();
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, options.smooth ? GL_LINEAR : GL_NEAREST);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(MinFilter(options)));
    // A limit of 2 keeps sampling from levels sharper than level 2, which has a quarter of the
    // width.
    if (mipLimit > 0) glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, static_cast<float>(mipLimit));
    if (options.mipmaps && g_HasAnisotropy) glSamplerParameterf(sampler, kMaxAnisotropy, 8);
    return sampler;
}

void Attach(GLenum attachment, Name& buffer, GLenum format, int width, int height, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
    // Zero asks for plain storage, while 1 could be rounded up to a multisampled one. The buffer
    // is attached to whichever framebuffer is bound.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
}

}  // namespace

void SetContextSource(std::function<bool()> makeCurrent) {
    g_MakeCurrent = std::move(makeCurrent);
    if (g_Status == Status::Failed) g_Status = Status::NotAsked;
}

bool Start() {
    // Without a source the status stays NotAsked, so a later call can still start the context.
    if (g_Status != Status::NotAsked || !g_MakeCurrent) return g_Status == Status::Running;
    g_Status = g_MakeCurrent() ? Status::Running : Status::Failed;
    if (g_Status == Status::Failed) return false;

    // These queries need the context that was just made current.
    g_IsSoftware = Mentions(GL_RENDERER, "llvmpipe") || Mentions(GL_RENDERER, "softpipe");
    g_HasAnisotropy = !g_IsSoftware && Mentions(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic");
    glDisable(GL_DITHER);
    // Lets a surface drawn again at exactly the same depth pass the test.
    glDepthFunc(GL_LEQUAL);
    return true;
}

void Stop() {
    g_Status = Status::NotAsked;
    // Nothing is deleted here; the new generation alone makes every existing Name report that it
    // does not exist.
    ++g_Generation;
}

bool IsSoftware() { return g_IsSoftware; }
int Generation() { return g_Generation; }
FrameStats& Stats() { return g_Stats; }

void CountDraw(size_t indexCount, size_t instanceCount) {
    if (g_PicturesBeingMade > 0) {
        ++g_Stats.pictureDrawCalls;
        return;
    }
    ++g_Stats.drawCalls;
    // 36 indices drawn 10 times count as 12 * 10 = 120 triangles.
    g_Stats.triangles += static_cast<int>(indexCount / 3 * instanceCount);
}

MakingPicture::MakingPicture() { ++g_PicturesBeingMade; }
MakingPicture::~MakingPicture() { --g_PicturesBeingMade; }

GLuint Name::Get() {
    if (Exists()) return m_Id;
    // An id from an earlier generation is simply overwritten, as it means nothing in the present
    // context.
    m_Generation = Generation();
    switch (m_Kind) {
        case Kind::Texture: glGenTextures(1, &m_Id); break;
        case Kind::Buffer: glGenBuffers(1, &m_Id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &m_Id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &m_Id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &m_Id); break;
        case Kind::Sampler: glGenSamplers(1, &m_Id); break;
    }
    return m_Id;
}

void Name::Release() {
    // A stale id must not be deleted, because the new context may have given the same number to
    // another object.
    if (!Exists()) return;
    switch (m_Kind) {
        case Kind::Texture: glDeleteTextures(1, &m_Id); break;
        case Kind::Buffer: glDeleteBuffers(1, &m_Id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &m_Id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &m_Id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_Id); break;
        case Kind::Sampler: glDeleteSamplers(1, &m_Id); break;
    }
    m_Id = 0;
}

void FloatAttribute(GLuint location, int count, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void PixelAttribute(GLuint location, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // GL_TRUE scales the bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, 4, GL_UNSIGNED_BYTE, GL_TRUE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void BindTexture(Unit unit, GpuTexture& texture, int mipLimit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.name.Get());
    // The sampler overrides the texture's own filter and wrap settings, and takes the plain unit
    // number, not one offset by GL_TEXTURE0. The unit stays active, so calls that follow act on
    // this texture.
    glBindSampler(unit, Sampler(texture.options, mipLimit));
}

void Framebuffer::Bind(int width, int height, int samples) {
    // Worked out before Get, which would make a missing framebuffer exist and leave it without
    // attachments.
    const bool fits = m_Framebuffer.Exists() && width == m_Width && height == m_Height && samples == m_Samples;
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.Get());
    if (fits) return;

    m_Width = width;
    m_Height = height;
    // Keeps the number asked for, not the one granted. If 8 are asked for and 4 allowed, the next
    // request for 8 still matches and the buffers are not made again.
    m_Samples = samples;
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    Attach(GL_COLOR_ATTACHMENT0, m_Color, GL_RGBA8, width, height, std::min(samples, most));
    // Colour and depth get the same number of samples, without which the framebuffer would be
    // incomplete.
    Attach(GL_DEPTH_ATTACHMENT, m_Depth, GL_DEPTH_COMPONENT24, width, height, std::min(samples, most));
}

void Framebuffer::CopyTo(GLuint other, int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer.Get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other);
    // At equal size nearest copies each pixel exactly. When the source is multisampled the sizes
    // must be equal, as OpenGL ES 3.0 resolves only between identical rectangles.
    glBlitFramebuffer(0, 0, m_Width, m_Height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      width == m_Width && height == m_Height ? GL_NEAREST : GL_LINEAR);
}

Bitmap ReadPixels(GLuint framebuffer, int width, int height) {
    Bitmap bitmap(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // Four bytes a pixel keep each row a multiple of the default pack alignment of 4, so the rows
    // lie without padding.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

}  // namespace Gpu

GLuint GpuTexture::Framebuffer(int level) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    // Attached on every call, since the last one may have chosen another level. The framebuffer
    // stays bound on return.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name.Get(), level);
    return framebuffer.Get();
}

void GpuTexture::UpdateMipmaps() {
    if (!options.mipmaps) return;
    if (!Gpu::IsSoftware()) {
        Gpu::BindTexture(Gpu::kPictureUnit, *this);
        glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    // The software renderer compiles a program of its own for making levels for each kind of side it meets, taking
    // tens of milliseconds of a frame in play; the processor makes them from the first level, by the same filter.
    const std::vector<Bitmap> levels = Bitmap::Levels(Gpu::ReadPixels(Framebuffer(0), size.x, size.y));
    // Must come before the sending, which writes to whatever texture is bound on the active unit.
    Gpu::BindTexture(Gpu::kPictureUnit, *this);
    SendSmallerLevels(levels);
}

void GpuTexture::SendSmallerLevels(std::span<const Bitmap> levels) {
    // Starts at 1 because the texture already holds the first level; a list of one level or none
    // sends nothing. Storage for the smaller levels must already exist, as glTexSubImage2D only
    // replaces pixels.
    for (size_t level = 1; level < levels.size(); ++level) {
        const Bitmap& smaller = levels[level];
        glTexSubImage2D(GL_TEXTURE_2D, int(level), 0, 0, smaller.Width(), smaller.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        smaller.Pixels().data());
    }
}
