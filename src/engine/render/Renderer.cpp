/*
 * Draws whole frames: first the pictures of cameras that have a target, then the main camera's
 * view, then the overlay on top. DrawFrame and Capture share that path through DrawScreen and
 * differ in the Destination they give it. Work that may bind other framebuffers comes before the
 * drawing into the destination, which must stay bound from the world to the overlay. Quality,
 * overlay painter, kept frame and release requests are globals without locks, so calls belong on
 * one thread.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <optional>

#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/gl/ScenePass.h"
#include "engine/render/gl/TextureBudget.h"
#include "engine/render/gl/Thumbnails.h"
#include "engine/scene/Node.h"

namespace Renderer {
namespace {

// Asked for between frames, done when the context is sure to be current.
bool g_IsReleasingRemakeable = false;
bool g_IsReleasingIdle = false;
// Pictures not drawn for that many frames are no longer in view.
constexpr int kIdleFrames = 180;

using Rows = Viewpoint::Rows;

// Framebuffer 0 is the one OpenGL gives the window.
constexpr GLuint kWindow = 0;
// Pixels along the longer side.
constexpr int kLargestCapture = 8192;

RenderQuality g_Quality;
FrameStats g_LastFrame;
std::function<void(DrawList&)> g_PaintOverlay;

// Where a picture goes. `framebuffer` is asked for only once the preparations, which bind others, are over.
struct Destination {
    Vec2i size;
    Rows rows;
    std::function<GLuint()> framebuffer;
};

// Collects and prepares everything the camera shows but draws nothing, so the destination need not
// be bound yet.
ScenePass PrepareView(const Camera& camera, const Destination& destination) {
    const Node& node = camera.GetNode();
    ScenePass pass(Viewpoint::Perspective(node.Position(), node.Rotation(), camera.fieldOfView, camera.nearClip,
                                          camera.farClip, destination.size, destination.rows),
                   Lighting::OfScene());
    pass.background = camera.background;
    pass.drawOutlines = camera.drawOutlines;
    pass.mergesSmallThings = true;
    pass.leavesOutUnready = true;
    pass.mipLimit = g_Quality.mipLimit;
    pass.SubmitAll();
    pass.Prepare();
    return pass;
}

void Clear(GLuint framebuffer, float alpha) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Leaves the destination, which must have a depth buffer, bound.
void DrawPass(ScenePass& pass, const Destination& destination, bool isRedrawn) {
    // Redraw is handed its framebuffer, while Draw goes to whichever one is bound.
    const auto draw = [&](GLuint framebuffer) {
        if (isRedrawn) return pass.Redraw(framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        pass.Draw();
    };
    const Vec2i size = destination.size;
    if (g_Quality.samples <= 1) return draw(destination.framebuffer());

    // Samples resolve only into the same format, which a window need not have.
    static Gpu::Framebuffer sampled, resolved;
    // Both are kept between calls. The view goes from `sampled` to `resolved`, where each pixel
    // has one sample, and from there to the destination.
    resolved.Bind(size.x, size.y);
    sampled.Bind(size.x, size.y, g_Quality.samples);
    draw(sampled.Id());
    sampled.CopyTo(resolved.Id(), size.x, size.y);
    resolved.CopyTo(destination.framebuffer(), size.x, size.y);
    // The overlay is drawn next, straight into the destination and without extra samples.
    glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer());
}

// Without a camera the destination is cleared to opaque black and left bound for the overlay; the
// empty result means there is no world to keep.
std::optional<ScenePass> DrawView(const Camera* camera, const Destination& destination) {
    if (!camera) {
        Clear(destination.framebuffer(), 1);
        return std::nullopt;
    }
    ScenePass pass = PrepareView(*camera, destination);
    DrawPass(pass, destination, false);
    return pass;
}

// The canvas is held by reference and must outlive the Destination. Asking for the framebuffer
// also binds it.
Destination Offscreen(Gpu::Framebuffer& canvas, Vec2i size) {
    return {size, Rows::TopFirst, [&canvas, size] {
                canvas.Bind(size.x, size.y);
                return canvas.Id();
            }};
}

// A ring that darkens the corners and leaves the middle of the picture untouched.
void AddVignette(DrawList& list, Vec2 size) {
    constexpr int kSegments = 32;
    // Reach is a share of the picture's size: 0.5 touches the middle of each side and the corners
    // lie at 0.707, so the outer edge at 0.72 covers them. Opacity climbs from 0 at 0.42 through
    // 20 to 80 of 255.
    const auto corner = [&](int step, float reach, uint8_t alpha) {
        const float angle = 2 * kPi * static_cast<float>(step) / kSegments;
        return DrawVertex{size * (0.5f + Vec2(std::cos(angle), std::sin(angle)) * reach), {}, {20, 12, 24, alpha}};
    };
    for (int i = 0; i < kSegments; ++i) {
        list.AddQuad(nullptr, corner(i, 0.42f, 0), corner(i + 1, 0.42f, 0), corner(i + 1, 0.55f, 20),
                     corner(i, 0.55f, 20));
        list.AddQuad(nullptr, corner(i, 0.55f, 20), corner(i + 1, 0.55f, 20), corner(i + 1, 0.72f, 80),
                     corner(i, 0.72f, 80));
    }
}

// What the last frame sent, for drawing it again.
struct KeptFrame {
    ScenePass world;
    DrawList overlay;
    Vec2 windowSize;
};

bool g_IsKeepingFrames = false;
std::optional<KeptFrame> g_KeptFrame;

Destination Window(Vec2i size) {
    return {size, Rows::BottomFirst, [] { return kWindow; }};
}

// The overlay is laid out in `windowSize` and drawn at the destination's size: a capture at scale
// 2 of an 800 by 600 window keeps its layout and fills 1600 by 1200 pixels.
void DrawScreen(const Destination& destination, Vec2 windowSize, bool withOverlay, bool mayKeep = false) {
    // Each request is taken once, before anything of this frame is uploaded.
    if (std::exchange(g_IsReleasingRemakeable, false)) {
        TextureBudget::ReleaseAllRemakeable();
        // What the old scene and its pictures held is free now; without this the allocator keeps it from the system.
        Device::ReleaseUnusedMemory();
    }
    if (std::exchange(g_IsReleasingIdle, false)) {
        TextureBudget::ReleaseIdle(kIdleFrames);
        Device::ReleaseUnusedMemory();
    }
    // Done first, so that the main view and the overlay can show these pictures in the same frame.
    for (const Camera* camera : Camera::All()) {
        if (camera->target) DrawInto(*camera->target, *camera);
    }

    DrawList overlay;
    if (g_Quality.vignette) AddVignette(overlay, windowSize);
    if (withOverlay && g_PaintOverlay) g_PaintOverlay(overlay);
    // Must come before the world is drawn: an upload can render into a texture and so bind another
    // framebuffer.
    UploadTextures(overlay, Unready::LeaveOut);

    std::optional<ScenePass> world = DrawView(Camera::Main(), destination);
    DrawOverlay(overlay, Viewpoint::Plane(windowSize, destination.size, destination.rows), true, Unready::LeaveOut);
    Thumbnails::EndFrame();
    TextureBudget::EndFrame();
    // Any later frame or capture drops the kept one. The world and overlay are moved only now that
    // both have been drawn.
    g_KeptFrame.reset();
    if (mayKeep && g_IsKeepingFrames && world) g_KeptFrame.emplace(std::move(*world), std::move(overlay), windowSize);
}

}  // namespace

void SetContextSource(std::function<bool()> makeCurrent) { Gpu::SetContextSource(std::move(makeCurrent)); }

bool IsAvailable() { return Gpu::Start(); }

void Shutdown() { Gpu::Stop(); }

bool IsSoftware() { return IsAvailable() && Gpu::IsSoftware(); }

RenderQuality& Quality() { return g_Quality; }

void SetOverlay(std::function<void(DrawList&)> paint) { g_PaintOverlay = std::move(paint); }

// With no area or no context nothing is drawn, and LastFrame keeps its old counts.
void DrawFrame(int width, int height) {
    if (width <= 0 || height <= 0 || !IsAvailable()) return;
    Gpu::Stats() = {};
    TextureBudget::BeginFrame(false);
    DrawScreen(Window({width, height}), Vec2(width, height), true, true);
    g_LastFrame = Gpu::Stats();
}

// Turning it on or off also drops the frame kept so far.
void KeepFrames(bool isKeeping) {
    g_IsKeepingFrames = isKeeping;
    g_KeptFrame.reset();
}

void DrawKeptFrame() {
    // Zeroed first, so that a call with nothing to draw reports zero.
    g_LastFrame = {};
    if (!g_KeptFrame || !IsAvailable()) return;
    const Vec2 windowSize = g_KeptFrame->windowSize;
    const Destination window = Window(Vec2i(windowSize));
    Gpu::Stats() = {};
    DrawPass(g_KeptFrame->world, window, true);
    DrawOverlay(g_KeptFrame->overlay, Viewpoint::Plane(windowSize, window.size, window.rows));
    g_LastFrame = Gpu::Stats();
}

// Only sets a flag; the next DrawFrame or Capture does the work.
void ReleaseRemakeableTextures() { g_IsReleasingRemakeable = true; }

void ReleaseIdleTextures() { g_IsReleasingIdle = true; }

void Finish() {
    if (IsAvailable()) glFinish();
}

const FrameStats& LastFrame() { return g_LastFrame; }

Bitmap Capture(float scale, bool withOverlay) {
    if (!IsAvailable()) return {};
    const Vec2 windowSize(Screen::Size());
    // Lowers the scale where needed: a window 4000 wide asked for at 4 gets 8192 / 4000 = 2.048.
    // The size below is at least 1 by 1.
    scale = std::min(scale, kLargestCapture / std::max(windowSize.x, windowSize.y));
    const Vec2i size = glm::max(Vec2i(glm::round(windowSize * scale)), 1);

    Gpu::Stats() = {};
    TextureBudget::BeginFrame(true);
    Gpu::Framebuffer canvas;
    DrawScreen(Offscreen(canvas, size), windowSize, withOverlay);
    g_LastFrame = Gpu::Stats();

    Bitmap picture = Gpu::ReadPixels(canvas.Id(), size.x, size.y);
    // Drawing can leave other alpha values behind; the picture is to be opaque.
    for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

void DrawInto(Texture& target, const DrawList& list) {
    if (!IsAvailable()) return;
    const Gpu::MakingPicture making;
    // Before the target is bound, since uploading may bind others.
    UploadTextures(list);
    Thumbnails::Forget(target);
    // When a texture's own render function leads here, it is already marked as rendered, so this
    // returns it without rendering again.
    GpuTexture& texture = target.Upload();
    Clear(texture.Framebuffer(), 0);
    DrawOverlay(list, Viewpoint::Plane(target.Size(), Vec2i(target.Size()), Rows::TopFirst));
    texture.UpdateMipmaps();
}

void DrawInto(Texture& target, const Camera& camera) {
    if (!IsAvailable()) return;
    GpuTexture& texture = target.Upload();
    // DrawPass needs a depth buffer, so the view is drawn on a canvas and then copied.
    Gpu::Framebuffer canvas;
    DrawView(&camera, Offscreen(canvas, Vec2i(target.Size())));
    canvas.CopyTo(texture.Framebuffer(), target.Width(), target.Height());
    texture.UpdateMipmaps();
    Thumbnails::Forget(target);
}

}  // namespace Renderer
