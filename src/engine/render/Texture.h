#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/RenderFwd.h"

struct GpuTexture;

struct TextureOptions {
    bool mipmaps = true;  // turn off for pictures that change often or are only shown at their own size
    bool repeat = false;
    bool smooth = true;
    // Its owner bounds what it keeps, so the memory cap for pictures leaves it alone even though it can be made again.
    bool isKeptByOwner = false;
};

// How far work that is spread over frames has come: it has more to do now, waits for other threads, or is done.
enum class Progress { More, Waiting, Done };

// A picture that can be drawn with; uv (0, 0) is its top left corner.
// Nothing reaches the graphics card until it is first drawn, so textures can be made without a context.
class Texture {
public:
    static TexturePtr FromBitmap(Bitmap bitmap, TextureOptions options = {});
    // `make` runs when the picture is first drawn or read.
    static TexturePtr Lazy(int width, int height, std::function<Bitmap()> make, TextureOptions options = {});
    // Lazy too, but `make` may run on a worker thread once `Prepare` is called, so it must own all that it touches.
    static TexturePtr MadeAside(int width, int height, std::function<Bitmap()> make, TextureOptions options = {});
    // Made aside too, from a drawing that can be made at any size, so that it can be had smaller: `draw` is given the
    // size in pixels.
    static TexturePtr Drawn(int width, int height, std::function<Bitmap(Vec2i)> draw, TextureOptions options = {});
    // What draws the picture at `pixels` without wasting memory: for a drawn picture, the drawing made at the smallest
    // of its smaller sizes, each of half the pixels of the one before, that is at least that large, shared by all who
    // ask; for any other, itself.
    static TexturePtr Fitting(const TexturePtr& picture, Vec2 pixels);
    // Shared by everyone who asks for the same file and size. An SVG that is given a size is rasterised lazily, aside.
    static TexturePtr FromAsset(const std::string& path, int svgWidth = 0, int svgHeight = 0,
                                TextureOptions options = {});
    // Baked when first drawn from what `paint` adds: in pixels, (0, 0) at the bottom left.
    static TexturePtr FromDrawing(int width, int height, std::function<void(DrawList&)> paint,
                                  TextureOptions options = {});
    // A transparent picture to render into. `render`, if given, fills it when it is first drawn.
    static TexturePtr Target(int width, int height, std::function<void(Texture&)> render = {},
                             TextureOptions options = {});

    Texture(int width, int height, TextureOptions options);
    ~Texture();

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Vec2 Size() const { return Vec2(m_Width, m_Height); }

    // Replaces the whole picture, also with one of another size.
    void SetBitmap(Bitmap bitmap);
    // Replaces the pixels whose top left corner is (x, y); only the changed rows are sent again.
    void SetRegion(const Bitmap& patch, int x, int y);
    // The same for a lazy picture whose `make` gives the patch too from now on: it keeps no copy of its own once the
    // rows are sent, and makes the picture again when it needs one.
    void Amend(const Bitmap& patch, int x, int y);
    // Makes a lazy, baked or self-rendering picture again before its next use.
    void Invalidate();
    // A rendered picture reads as transparent when there is no context.
    Bitmap ToBitmap();
    // Work that must be done before the picture is drawn, in steps that `Prepare` spreads over frames. It is done again
    // whenever the picture is made again, so it must tell `Done` at once when there is nothing left to do.
    void SetPreparation(std::function<Progress()> steps) { m_Preparation = std::move(steps); }
    // Goes on within the frame's time with what the picture still needs: its preparation, the making of a picture that
    // is made aside, and the upload, a band of rows at a time. Tells whether it can be drawn without waiting. In a
    // frame that must be complete it is always ready.
    bool Prepare();

    // Tells the memory cap that the picture has been copied into another and is not needed for itself until it is drawn
    // again, so that it may go at the end of the frame rather than a moment later.
    void HasServed() const;

    // For the renderer: brings the copy on the graphics card up to date.
    GpuTexture& Upload();

    float mipBias = 0;  // on meshes: levels towards the blurred, or below 0 the sharp

private:
    bool IsOnGpu() const;
    bool IsDrawable() const;
    // Tells the memory budget that the picture serves this frame, and whether it could be made again.
    void NoteUse();
    // Runs the preparation to its end, or only while the frame has time for it, and tells whether it is done.
    bool RunPreparation(bool waits);
    // One piece of the upload: making the picture, sending a band of its rows, or rendering it.
    Progress UploadStep();
    // The picture itself, for changing or reading it; from its levels if it was made aside.
    void MakeBitmap();
    // Only the levels, which is all that a first upload needs.
    void TakeMadeAside();
    // For new pixels of this size, all of whose rows are still to be sent: another size needs another texture on the
    // graphics card, and what the memory cap and the thumbnails knew of the old picture no longer holds.
    void TakeSize(Vec2i size);
    // For a picture whose pixels are set: what made it, its smaller copies and its levels no longer stand.
    void DropRecipe();
    void SendRows(int endRow);

    int m_Width;
    int m_Height;
    TextureOptions m_Options;
    Bitmap m_Bitmap;
    std::function<Bitmap()> m_Make;
    std::shared_ptr<const std::function<Bitmap(Vec2i)>> m_Draw;
    // Its smaller copies, once asked for: the first has half its pixels.
    std::vector<TexturePtr> m_Smaller;
    std::function<void(Texture&)> m_Render;
    std::function<Progress()> m_Preparation;
    bool m_IsMadeAside = false;
    std::future<std::vector<Bitmap>> m_Making;
    // For the first upload, with alpha multiplied in: the picture and, with mipmaps, its smaller levels, so that
    // neither is worked out on the main thread when the picture is made aside.
    std::vector<Bitmap> m_Levels;
    bool m_IsTarget = false;
    bool m_IsRendered = false;
    bool m_IsSending = false;  // its first upload is under way
    int m_FirstDirtyRow = 0;
    int m_EndDirtyRow = 0;
    std::unique_ptr<GpuTexture> m_Gpu;
};

// The part of a texture between two uv corners.
struct UvRect {
    Vec2 topLeft{0, 0};
    Vec2 bottomRight{1, 1};

    Vec2 At(Vec2 fraction) const { return topLeft + (bottomRight - topLeft) * fraction; }
    bool operator==(const UvRect&) const = default;
};
