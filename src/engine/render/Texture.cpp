#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>

#include "engine/core/Background.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/TextureBudget.h"
#include "engine/render/gl/Thumbnails.h"

namespace {

// A few threads make the pictures that are made aside, the oldest wish first, so that they neither crowd the machine
// nor each keep memory of their own. Never destroyed: the threads outlive any static.
class Painters {
public:
    static Painters& Shared() {
        static Painters& painters = *new Painters;
        return painters;
    }

    template <class Result>
    std::future<Result> Make(std::function<Result()> make) {
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(make));
        std::future<Result> result = task->get_future();
        {
            const std::lock_guard lock(m_Mutex);
            m_Queue.emplace_back([task] { (*task)(); });
        }
        m_Wake.notify_one();
        return result;
    }

private:
    static constexpr int kThreads = 2;

    Painters() {
        for (int i = 0; i < kThreads; ++i) std::thread([this] { Work(); }).detach();
    }

    [[noreturn]] void Work() {
        for (;;) {
            std::unique_lock lock(m_Mutex);
            m_Wake.wait(lock, [this] { return !m_Queue.empty(); });
            std::function<void()> task = std::move(m_Queue.front());
            m_Queue.pop_front();
            lock.unlock();
            task();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<std::function<void()>> m_Queue;
};

// The levels that a first upload sends, each half the one before down to a single pixel: far cheaper than the
// software renderer's own making of them, and done wherever the picture was made.
std::vector<Bitmap> LevelsOf(Bitmap picture, bool mipmaps) {
    if (picture.IsEmpty()) return {};
    picture.MultiplyAlpha();
    if (mipmaps) return Bitmap::Levels(std::move(picture));
    std::vector<Bitmap> only;
    only.push_back(std::move(picture));
    return only;
}

// About a quarter of a megapixel a band, which the software renderer copies in a millisecond or two.
constexpr int kPixelsABand = 1 << 18;

}  // namespace

Texture::Texture(int width, int height, TextureOptions options)
    : m_Width(std::max(width, 1)), m_Height(std::max(height, 1)), m_Options(options) {}

Texture::~Texture() {
    TextureBudget::Forget(*this);
    Thumbnails::Forget(*this);
}

TexturePtr Texture::FromBitmap(Bitmap bitmap, TextureOptions options) {
    auto texture = std::make_shared<Texture>(bitmap.Width(), bitmap.Height(), options);
    texture->m_Bitmap = std::move(bitmap);
    return texture;
}

TexturePtr Texture::Lazy(int width, int height, std::function<Bitmap()> make, TextureOptions options) {
    auto texture = std::make_shared<Texture>(width, height, options);
    texture->m_Make = std::move(make);
    return texture;
}

TexturePtr Texture::MadeAside(int width, int height, std::function<Bitmap()> make, TextureOptions options) {
    TexturePtr texture = Lazy(width, height, std::move(make), options);
    texture->m_IsMadeAside = true;
    return texture;
}

TexturePtr Texture::Drawn(int width, int height, std::function<Bitmap(Vec2i)> draw, TextureOptions options) {
    // One drawing, which may hold a long description, for the picture and all its copies.
    auto shared = std::make_shared<const std::function<Bitmap(Vec2i)>>(std::move(draw));
    TexturePtr texture = MadeAside(
        width, height, [shared, size = Vec2i(width, height)] { return (*shared)(size); }, options);
    texture->m_Draw = std::move(shared);
    return texture;
}

TexturePtr Texture::Fitting(const TexturePtr& picture, Vec2 pixels) {
    if (!picture || !picture->m_Draw) return picture;
    // A rounding short of it is as large.
    const Vec2 wanted = glm::abs(pixels) - 0.5f;
    const auto shrunk = [&](int steps) {
        return Vec2i(glm::max(glm::round(picture->Size() * std::exp2(-0.5f * float(steps))), Vec2(1)));
    };
    int steps = 0;
    while (shrunk(steps + 1) != shrunk(steps) && glm::all(glm::greaterThanEqual(Vec2(shrunk(steps + 1)), wanted)))
        ++steps;
    if (steps == 0) return picture;
    std::vector<TexturePtr>& smaller = picture->m_Smaller;
    if (smaller.size() < size_t(steps)) smaller.resize(size_t(steps));
    TexturePtr& copy = smaller[size_t(steps - 1)];
    if (!copy) {
        const Vec2i size = shrunk(steps);
        copy = MadeAside(
            size.x, size.y, [draw = picture->m_Draw, size] { return (*draw)(size); }, picture->m_Options);
    }
    return copy;
}

TexturePtr Texture::FromAsset(const std::string& path, int svgWidth, int svgHeight, TextureOptions options) {
    static std::map<std::tuple<std::string, int, int, bool, bool, bool>, TexturePtr> loaded;
    TexturePtr& texture = loaded[{path, svgWidth, svgHeight, options.mipmaps, options.repeat, options.smooth}];
    if (texture) return texture;

    const auto load = [=] { return Bitmap::FromAsset(path, svgWidth, svgHeight); };
    const bool sizeIsKnown = path.ends_with(".svg") && svgWidth > 0 && svgHeight > 0;
    texture = sizeIsKnown ? MadeAside(svgWidth, svgHeight, load, options) : FromBitmap(load(), options);
    return texture;
}

TexturePtr Texture::FromDrawing(int width, int height, std::function<void(DrawList&)> paint, TextureOptions options) {
    const auto render = [paint = std::move(paint)](Texture& target) {
        DrawList list;
        paint(list);
        Renderer::DrawInto(target, list);
    };
    return Target(width, height, render, options);
}

TexturePtr Texture::Target(int width, int height, std::function<void(Texture&)> render, TextureOptions options) {
    auto texture = std::make_shared<Texture>(width, height, options);
    texture->m_IsTarget = true;
    texture->m_Render = std::move(render);
    return texture;
}

void Texture::SetBitmap(Bitmap bitmap) {
    TakeSize({bitmap.Width(), bitmap.Height()});
    m_Bitmap = std::move(bitmap);
    m_IsTarget = false;
    m_Render = nullptr;
    DropRecipe();
}

void Texture::SetRegion(const Bitmap& patch, int x, int y) {
    MakeBitmap();
    m_Bitmap.Blit(patch, x, y);
    DropRecipe();
    TextureBudget::Forget(*this);
    Thumbnails::Forget(*this);
    const int first = std::clamp(y, 0, m_Height);
    m_FirstDirtyRow = m_EndDirtyRow > m_FirstDirtyRow ? std::min(m_FirstDirtyRow, first) : first;
    m_EndDirtyRow = std::max(m_EndDirtyRow, std::clamp(y + patch.Height(), 0, m_Height));
}

void Texture::Amend(const Bitmap& patch, int x, int y) {
    // Made again only to send the patch's rows from: the rest is the same on the graphics card.
    if (m_Bitmap.IsEmpty() && m_Make) m_Bitmap = m_Make();
    std::function<Bitmap()> make = m_Make;
    SetRegion(patch, x, y);
    m_Make = std::move(make);
}

void Texture::Invalidate() {
    m_IsRendered = false;
    m_Making = {};
    m_Levels.clear();
    Thumbnails::Forget(*this);
    if (!m_Make) return;
    m_Bitmap = {};
    m_Gpu.reset();
    TextureBudget::Forget(*this);
}

Bitmap Texture::ToBitmap() {
    if (!m_IsTarget) {
        MakeBitmap();
        return m_Bitmap;
    }
    if (!Gpu::Start()) return {m_Width, m_Height};
    Bitmap picture = Gpu::ReadPixels(Upload().Framebuffer(), m_Width, m_Height);
    picture.DivideAlpha();
    return picture;
}

bool Texture::IsOnGpu() const { return m_Gpu && m_Gpu->name.Exists(); }

bool Texture::IsDrawable() const {
    return IsOnGpu() && m_EndDirtyRow <= m_FirstDirtyRow && (!m_Render || m_IsRendered);
}

void Texture::NoteUse() { TextureBudget::NoteUse(*this, *m_Gpu, (m_Make || m_Render) && !m_Options.isKeptByOwner); }

bool Texture::RunPreparation(bool waits) {
    if (!m_Preparation) return true;
    // Set aside meanwhile, so that a step may draw the picture.
    std::function<Progress()> steps = std::exchange(m_Preparation, nullptr);
    bool isDone = true;
    if (waits) {
        while (steps() != Progress::Done) continue;
    } else {
        isDone = TextureBudget::Spend(steps);
    }
    m_Preparation = std::move(steps);
    return isDone;
}

bool Texture::Prepare() {
    // A picture that is drawn already and has only changed is sent whole when it is drawn.
    const bool isOnGpu = IsOnGpu();
    if (IsDrawable() || (isOnGpu && !m_IsSending && (!m_Render || m_IsRendered))) return true;
    if (!RunPreparation(false)) return false;
    if (m_IsMadeAside && m_Make && m_Bitmap.IsEmpty() && m_Levels.empty() && !isOnGpu) {
        if (!m_Making.valid()) {
            m_Making = Painters::Shared().Make<std::vector<Bitmap>>(
                [make = m_Make, mipmaps = m_Options.mipmaps] { return LevelsOf(make(), mipmaps); });
        }
        if (!TextureBudget::MustBeComplete() && !Background::IsDone(m_Making)) return false;
        TakeMadeAside();
    }
    if (!Gpu::Start()) return true;
    return TextureBudget::Spend([this] { return UploadStep(); });
}

void Texture::HasServed() const { TextureBudget::NoteServed(*this); }

GpuTexture& Texture::Upload() {
    // Whoever draws it before it is prepared waits for it.
    if (!IsDrawable()) {
        TextureBudget::Complete([this] {
            RunPreparation(true);
            while (UploadStep() != Progress::Done) continue;
        });
    }
    NoteUse();
    return *m_Gpu;
}

Progress Texture::UploadStep() {
    const bool isOnGpu = IsOnGpu();
    if (!m_IsTarget && !isOnGpu && m_Bitmap.IsEmpty() && m_Levels.empty()) {
        if (m_Making.valid()) {
            TakeMadeAside();
        } else {
            MakeBitmap();
        }
        return Progress::More;
    }
    if (!m_Gpu) m_Gpu = std::make_unique<GpuTexture>();
    if (!isOnGpu) {
        m_Gpu->options = m_Options;
        Gpu::BindTexture(Gpu::kPictureUnit, *m_Gpu);
        // Every level at once and for good, rather than leaving the driver to guess them from the first and make
        // them again when the mipmaps come: the software renderer holds far less for the card prints this way.
        const int levels = m_Options.mipmaps ? int(std::bit_width(unsigned(std::max(m_Width, m_Height)))) : 1;
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, m_Width, m_Height);
        m_Gpu->size = {m_Width, m_Height};
        m_FirstDirtyRow = 0;
        m_EndDirtyRow = m_Render ? 0 : m_Height;
        m_IsRendered = false;
        m_IsSending = true;
    }
    // Counted as used in each frame that goes on with it, so that the memory cap does not take it half sent.
    NoteUse();
    if (m_EndDirtyRow > m_FirstDirtyRow) {
        SendRows(std::min(m_EndDirtyRow, m_FirstDirtyRow + std::max(1, kPixelsABand / m_Width)));
        return m_EndDirtyRow > m_FirstDirtyRow || m_Render ? Progress::More : Progress::Done;
    }
    m_IsSending = false;
    // Marked first: rendering into the texture comes back here.
    if (m_Render && !std::exchange(m_IsRendered, true)) {
        m_Render(*this);
        // The renderer draws later, on threads of its own; waiting here lets the step measure what the drawing cost.
        if (!TextureBudget::MustBeComplete()) glFinish();
    }
    return Progress::Done;
}

// A lazy or drawn picture keeps what made it, so that it can be made again; one rendered into becomes a plain picture.
void Texture::MakeBitmap() {
    if (!m_Bitmap.IsEmpty()) return;
    if (m_Making.valid()) TakeMadeAside();
    Bitmap made;
    if (!m_Levels.empty()) {
        made = m_Levels.front();
        made.DivideAlpha();
    } else if (m_Make) {
        made = m_Make();
    }
    // Only a first upload sends them.
    if (IsOnGpu()) m_Levels.clear();
    m_IsTarget = false;
    m_Render = nullptr;
    if (made.IsEmpty()) made = Bitmap(m_Width, m_Height);
    TakeSize({made.Width(), made.Height()});
    m_Bitmap = std::move(made);
}

void Texture::TakeMadeAside() {
    std::vector<Bitmap> levels = m_Making.get();
    if (levels.empty()) levels = LevelsOf(Bitmap(m_Width, m_Height), m_Options.mipmaps);
    TakeSize({levels.front().Width(), levels.front().Height()});
    m_Levels = std::move(levels);
}

void Texture::TakeSize(Vec2i size) {
    if (size.x != m_Width || size.y != m_Height) m_Gpu.reset();
    m_Width = std::max(size.x, 1);
    m_Height = std::max(size.y, 1);
    m_FirstDirtyRow = 0;
    m_EndDirtyRow = m_Height;
    TextureBudget::Forget(*this);
    Thumbnails::Forget(*this);
}

void Texture::DropRecipe() {
    m_Make = nullptr;
    m_Draw = nullptr;
    m_Smaller.clear();
    m_Levels.clear();
}

void Texture::SendRows(int endRow) {
    Gpu::BindTexture(Gpu::kPictureUnit, *m_Gpu);
    const int rowCount = endRow - m_FirstDirtyRow;
    if (!m_Levels.empty()) {
        const Pixel* first = m_Levels.front().Pixels().data() + size_t(m_FirstDirtyRow) * size_t(m_Width);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_FirstDirtyRow, m_Width, rowCount, GL_RGBA, GL_UNSIGNED_BYTE, first);
    } else {
        Bitmap rows = m_Bitmap.Cropped(0, m_FirstDirtyRow, m_Width, rowCount);
        rows.MultiplyAlpha();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_FirstDirtyRow, m_Width, rowCount, GL_RGBA, GL_UNSIGNED_BYTE,
                        rows.Pixels().data());
    }
    m_FirstDirtyRow = endRow;
    if (m_FirstDirtyRow < m_EndDirtyRow) return;
    m_IsSending = false;
    if (m_Levels.size() > 1) {
        GpuTexture::SendSmallerLevels(m_Levels);
    } else if (m_Options.mipmaps) {
        // A picture made on this thread, or a patch: the renderer makes the levels from what it holds, on its own
        // threads.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    m_Levels.clear();
    m_FirstDirtyRow = m_EndDirtyRow = 0;
    // It can be made again, and the graphics card's copy is the one in use.
    if (m_Make) m_Bitmap = {};
}
