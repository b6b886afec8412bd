#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <functional>
#include <span>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

// The context, and the objects that live in it. Only engine/render includes this folder.
namespace Gpu {

void SetContextSource(std::function<bool()> makeCurrent);
bool Start();
void Stop();
bool IsSoftware();
// Changes whenever the context goes, and with it every name handed out before.
int Generation();

FrameStats& Stats();
void CountDraw(size_t indexCount, size_t instanceCount = 1);
// While one lives, what is drawn makes a picture, and counts as such.
class MakingPicture {
public:
    MakingPicture();
    MakingPicture(const MakingPicture&) = delete;
    MakingPicture& operator=(const MakingPicture&) = delete;
    ~MakingPicture();
};

enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Sampler };

// Owns one object's name. It is made on first use, and again in a new context.
class Name {
public:
    explicit Name(Kind kind) : m_Kind(kind) {}
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { Release(); }

    bool Exists() const { return m_Id != 0 && m_Generation == Generation(); }
    GLuint Get();
    void Release();

private:
    Kind m_Kind;
    GLuint m_Id = 0;
    int m_Generation = 0;
};

// Binds the buffer and replaces its contents.
template <class T>
void Fill(GLenum target, Name& buffer, std::span<const T> data, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer.Get());
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

// Reads `count` floats, or four bytes as 0..1, from the bound buffer.
void FloatAttribute(GLuint location, int count, size_t stride, size_t offset);
void PixelAttribute(GLuint location, size_t stride, size_t offset);

enum Unit : GLuint { kPictureUnit, kLightMapUnit, kShadowUnit };
void BindTexture(Unit unit, GpuTexture& texture, int mipLimit = 0);

// Colour and depth to draw a view into.
class Framebuffer {
public:
    // Binds it, making it anew if the size or the number of samples has changed.
    void Bind(int width, int height, int samples = 1);
    GLuint Id() { return m_Framebuffer.Get(); }
    // Copies the colour over the whole of another framebuffer, resolving samples or scaling smoothly.
    void CopyTo(GLuint other, int width, int height);

private:
    Name m_Framebuffer{Kind::Framebuffer};
    Name m_Color{Kind::Renderbuffer};
    Name m_Depth{Kind::Renderbuffer};
    int m_Width = 0, m_Height = 0, m_Samples = 0;
};

// Rows in the order they lie in the framebuffer, alpha still multiplied in.
Bitmap ReadPixels(GLuint framebuffer, int width, int height);

}  // namespace Gpu

struct GpuTexture {
    // Lets the texture be drawn into.
    GLuint Framebuffer(int level = 0);
    // Makes the smaller levels again from the first, after rendering into it. Binds other framebuffers.
    void UpdateMipmaps();
    // Sends the levels after the first, alpha multiplied in, to the bound texture.
    static void SendSmallerLevels(std::span<const Bitmap> levels);

    Gpu::Name name{Gpu::Kind::Texture};
    Vec2i size{1, 1};
    Gpu::Name framebuffer{Gpu::Kind::Framebuffer};
    TextureOptions options;
};

struct GpuMesh {
    Gpu::Name vertexArray{Gpu::Kind::VertexArray};
    Gpu::Name vertices{Gpu::Kind::Buffer};
    Gpu::Name indices{Gpu::Kind::Buffer};
};
