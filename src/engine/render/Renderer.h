#pragma once

#include <functional>

#include "engine/render/Bitmap.h"
#include "engine/render/Light.h"
#include "engine/render/RenderFwd.h"

// The player's graphics settings; a change shows in the next frame.
struct RenderQuality {
    int samples = 1;                        // anti-aliasing: 1, 2, 4 or 8, as far as the device goes
    ShadowMode shadows = ShadowMode::None;  // the most that the sun may cast
    float shadowDistance = 30;
    int shadowResolution = 1024;
    int mipLimit = 0;      // how many times textures in the world are halved
    float brightness = 0;  // stops, added to the environment's exposure
    bool vignette = false;
    float detailRange = 1;  // scales the distance beyond which meshes turn simple; set from the device
};

// What a frame sent to draw its view and overlay. The calls that made pictures for this frame and later ones (prints,
// thumbnails, studio shots) are counted apart: they come once, within the frame's budget for such work.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int pictureDrawCalls = 0;
};

namespace Renderer {

// `makeCurrent` is called once, when something is first drawn: it makes an OpenGL ES 3 context current, or fails.
void SetContextSource(std::function<bool()> makeCurrent);
// Asks for the context if need be. Without one, all drawing does nothing.
bool IsAvailable();
// Call before the context goes. Textures and meshes stay usable with a later one.
void Shutdown();
// Whether the processor does the drawing, so that costly settings should start off.
bool IsSoftware();

RenderQuality& Quality();

// Paints what lies over the world, in window pixels from the bottom left; called only for frames that are drawn.
void SetOverlay(std::function<void(DrawList&)> paint);

// Draws the main camera's view and the overlay into the window, whose size is given in pixels.
void DrawFrame(int width, int height);
// For measuring what drawing costs the renderer alone: while keeping, each frame's world and overlay are kept as they
// were sent, and `DrawKeptFrame` sends the last of them to the window again, preparing nothing. Its meshes, materials
// and textures must live until then, so nothing may be stepped between.
void KeepFrames(bool isKeeping);
void DrawKeptFrame();
// Waits until all that was drawn is really done.
void Finish();
const FrameStats& LastFrame();

// The frame as it would be drawn now, `scale` times the screen's size. Empty without a context.
Bitmap Capture(float scale = 1, bool withOverlay = true);
// Both replace the contents of a Texture::Target. The list is in its pixels, from the bottom left.
void DrawInto(Texture& target, const DrawList& list);
void DrawInto(Texture& target, const Camera& camera);

/// Lets go of every uploaded picture that can be made again when it is next drawn.
void ReleaseRemakeableTextures();
/// Lets go only of those that have not been drawn for a few seconds, so that no frame must make again what is in view.
void ReleaseIdleTextures();

}  // namespace Renderer
