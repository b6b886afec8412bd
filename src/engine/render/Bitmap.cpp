/*
 * Turns PNG, JPEG and SVG data into RGBA bitmaps with 8 bits a channel, and pastes, crops, scales
 * and encodes them. Encoded bytes pass a size check, go through SDL_image and end in Adopt, which
 * copies them into the bitmap's own unpadded rows. Blit and Blend share the clipping in Paint,
 * Resized averages through Mean, and Levels repeats Halved down to a single pixel. The decoders
 * answer a failure with no value, whereas FromAsset logs it and gives a magenta picture.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace {

// Also keeps the length within an int, which the cast in Open needs.
constexpr size_t kMaxFileBytes = 64 << 20;
constexpr Pixel kMissing{255, 0, 255, 255};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's bytes without copying them, so they must outlive it.
Stream Open(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. Negative values and NaN fail the comparison and
// give 0.
uint8_t ToByte(float value) { return value > 0 ? static_cast<uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0; }

// The bytes 02 80 give 640. A start past the end reads nothing and gives 0, as `substr` would
// throw there; near the end only the bytes that exist count.
uint32_t BigEndian(std::string_view bytes, size_t at, int count) {
    uint32_t value = 0;
    for (char byte : bytes.substr(std::min(at, bytes.size()), count)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

// Sizes are read from the header, so that a small file cannot make the decoder claim gigabytes. 0 is unreadable.
uint32_t LongestPngSide(std::string_view png) {
    // After the 8-byte signature come the first chunk's length and, at 12, its name; width and
    // height follow at 16 and 20, so 24 bytes are needed.
    if (png.size() < 24 || png.substr(12, 4) != "IHDR") return 0;
    return std::max(BigEndian(png, 16, 4), BigEndian(png, 20, 4));
}

uint32_t LongestJpegSide(std::string_view jpeg) {
    // Skips the two bytes that open the picture, then walks from segment to segment.
    size_t at = 2;
    // Nine bytes cover the marker, length, sample precision, height and width that are read from a
    // frame header.
    while (at + 9 <= jpeg.size() && BigEndian(jpeg, at, 1) == 0xFF) {
        const uint32_t marker = BigEndian(jpeg, at + 1, 1);
        // C0 to CF start a frame, except C4 and CC, which define coding tables, and the reserved
        // C8.
        const bool startsFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) return std::max(BigEndian(jpeg, at + 5, 2), BigEndian(jpeg, at + 7, 2));
        // These have no length, and no business before the frame.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) return 0;
        // A second FF is only padding, so one byte is skipped. Otherwise the length counts its own
        // two bytes but not the marker: a length of 16 moves on by 18.
        at += marker == 0xFF ? 1 : 2 + BigEndian(jpeg, at + 2, 2);
    }
    return 0;
}

// Takes ownership of `loaded`, which may be null after a failed decode.
std::optional<Bitmap> Adopt(SDL_Surface* loaded) {
    const Surface source(loaded, SDL_FreeSurface);
    if (!source) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // A surface's rows may be padded, so each is found by its pitch and copied alone.
        const char* row = static_cast<const char*>(rgba->pixels) + y * rgba->pitch;
        std::memcpy(static_cast<void*>(&bitmap.At(0, y)), row, rgba->w * sizeof(Pixel));
    }
    return bitmap;
}

Pixel Over(Pixel top, Pixel under) {
    // What still shows of the lower pixel. White with alpha 128 over opaque black gives through
    // 127, alpha 255 and a grey of 255 * 128 / 255 = 128.
    const int through = under.a * (255 - top.a) / 255;
    const int alpha = top.a + through;
    // Both pixels are fully transparent, and `mix` would divide by zero.
    if (alpha == 0) return {};
    const auto mix = [&](int a, int b) { return static_cast<uint8_t>((a * top.a + b * through) / alpha); };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), static_cast<uint8_t>(alpha)};
}

template <class Combine>
void Paint(Bitmap& target, const Bitmap& source, int left, int top, Combine combine) {
    // The loops cover only the overlap. With `left` at -3 they start at target column 0, which
    // reads source column 3.
    const int right = std::min(target.Width(), left + source.Width());
    const int bottom = std::min(target.Height(), top + source.Height());
    for (int y = std::max(top, 0); y < bottom; ++y) {
        for (int x = std::max(left, 0); x < right; ++x) {
            target.At(x, y) = combine(source.At(x - left, y - top), target.At(x, y));
        }
    }
}

// The mean of a box of the picture, each pixel counting by its opacity and by how much of it is covered.
Pixel Mean(const Bitmap& bitmap, Vec2 from, Vec2 to) {
    Vec3 color(0);
    float alpha = 0, area = 0;
    for (int y = std::max(0, int(from.y)); y < std::min<float>(to.y, bitmap.Height()); ++y) {
        // The part of this row inside the box: from 0.5 to 2.5, rows 0, 1 and 2 count 0.5, 1 and
        // 0.5.
        const float tall = std::min(to.y, y + 1.0f) - std::max<float>(from.y, y);
        for (int x = std::max(0, int(from.x)); x < std::min<float>(to.x, bitmap.Width()); ++x) {
            const float share = tall * (std::min(to.x, x + 1.0f) - std::max<float>(from.x, x));
            const Pixel pixel = bitmap.At(x, y);
            // Weighted by opacity, so that the unseen colour of transparent pixels does not tint
            // the edges.
            color += Vec3(pixel.r, pixel.g, pixel.b) * (share * pixel.a);
            alpha += share * pixel.a;
            area += share;
        }
    }
    if (alpha <= 0) return {};
    // Colour was summed with its opacity as weight and is divided by that sum; opacity itself is
    // averaged over the covered area.
    color /= alpha * 255;
    return Pixel::From({color.r, color.g, color.b, alpha / area / 255});
}

}  // namespace

Pixel Pixel::From(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Color Pixel::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

// Negative sides become 0, and the product is taken in size_t so that it does not overflow an int.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_Width(std::max(width, 0)),
      m_Height(std::max(height, 0)),
      m_Pixels(static_cast<size_t>(m_Width) * m_Height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, int maxSide) {
    const bool isPng = bytes.starts_with("\x89PNG");
    const bool isJpeg = bytes.starts_with("\xFF\xD8");
    if ((!isPng && !isJpeg) || bytes.size() > kMaxFileBytes) return std::nullopt;

    const uint32_t side = isPng ? LongestPngSide(bytes) : LongestJpegSide(bytes);
    if (side == 0 || side > static_cast<uint32_t>(maxSide)) return std::nullopt;
    const Stream stream = Open(bytes);
    return Adopt(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

std::optional<Bitmap> Bitmap::DecodeSvg(std::string_view svg, int width, int height) {
    if (svg.empty() || svg.size() > kMaxFileBytes || std::max(width, height) > kMaxSide) return std::nullopt;
    // The temporary stream lasts until the end of this statement, long enough for the decoder.
    std::optional<Bitmap> drawing = Adopt(IMG_LoadSizedSVG_RW(Open(svg).get(), width, height));
    // Without both sides given there is no exact size to fit, so the drawing stays as it came.
    if (!drawing || width <= 0 || height <= 0) return drawing;
    if (drawing->Width() == width && drawing->Height() == height) return drawing;

    // Other proportions, or only rounding: the caller counts on the size it asked for.
    Bitmap sized(width, height);
    // Centres the drawing: 100 by 50 in a wanted 100 by 100 starts at y 25. An offset below zero
    // is clipped by Paint.
    sized.Blit(*drawing, (width - drawing->Width()) / 2, (height - drawing->Height()) / 2);
    return sized;
}

Bitmap Bitmap::FromAsset(const std::string& path, int svgWidth, int svgHeight) {
    const std::string bytes = Files::ReadAsset(path);
    std::optional<Bitmap> bitmap = path.ends_with(".svg") ? DecodeSvg(bytes, svgWidth, svgHeight) : Decode(bytes);
    if (bitmap) return std::move(*bitmap);
    Log::Error("The picture {} cannot be read.", path);
    return {std::max(svgWidth, 4), std::max(svgHeight, 4), kMissing};
}

std::string Bitmap::EncodePng() const {
    if (IsEmpty()) return {};
    // SDL asks for a mutable pointer, but the surface is only read from here.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(m_Pixels.data()), m_Width, m_Height, 32,
                                                             m_Width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // Room for pixels that do not compress at all.
    std::string png(m_Pixels.size() * 5 + m_Height + 1024, '\0');
    // This stream cannot grow beyond the string, which is why the string is made large first.
    const Stream stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return {};
    // The stream's position is the number of bytes written; the unused rest is cut off.
    png.resize(static_cast<size_t>(SDL_RWtell(stream.get())));
    return png;
}

bool Bitmap::SavePng(const std::string& path) const {
    const std::string png = EncodePng();
    return !png.empty() && Files::WriteAtomically(path, png);
}

void Bitmap::Blit(const Bitmap& source, int x, int y) {
    Paint(*this, source, x, y, [](Pixel top, Pixel) { return top; });
}

void Bitmap::Blend(const Bitmap& source, int x, int y) { Paint(*this, source, x, y, Over); }

Bitmap Bitmap::Cropped(int x, int y, int width, int height) const {
    Bitmap part(width, height);
    // Pixel (x, y) lands on (0, 0). Parts of the crop outside this bitmap keep the new bitmap's
    // fill.
    part.Blit(*this, -x, -y);
    return part;
}

Bitmap Bitmap::Resized(int width, int height) const {
    Bitmap resized(width, height);
    if (resized.IsEmpty()) return resized;
    const Vec2 step = Vec2(m_Width, m_Height) / Vec2(width, height);
    // Half the box averaged for each new pixel. From 100 to 50 wide, step is 2 and pixel 0 covers
    // 0 to 2. From 100 to 200, the box stays one pixel wide, and pixel 1 covers 0.25 to 1.25,
    // blending two neighbours.
    const Vec2 reach = glm::max(step, 1.0f) * 0.5f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 center = (Vec2(x, y) + 0.5f) * step;
            resized.At(x, y) = Mean(*this, center - reach, center + reach);
        }
    }
    return resized;
}

Bitmap Bitmap::Halved() const {
    // A side of 1 stays 1, so a long thin picture can go on shrinking in its other direction.
    Bitmap half(std::max(m_Width / 2, 1), std::max(m_Height / 2, 1));
    if (IsEmpty()) return half;
    // Even sides, the common case, go the quick way: the filter below gives the mean of each two by two there too.
    if (m_Width % 2 == 0 && m_Height % 2 == 0) {
        for (int y = 0; y < half.m_Height; ++y) {
            const Pixel* top = &m_Pixels[size_t(2 * y) * size_t(m_Width)];
            const Pixel* bottom = top + m_Width;
            Pixel* out = &half.m_Pixels[size_t(y) * size_t(half.m_Width)];
            for (int x = 0; x < half.m_Width; ++x, top += 2, bottom += 2) {
                const auto mean = [&](uint8_t Pixel::*channel) {
                    // The added 2 rounds to nearest: 10, 11, 11 and 11 give 45 / 4 = 11. Unlike in
                    // Mean, colour is not weighted by opacity.
                    return uint8_t((top[0].*channel + top[1].*channel + bottom[0].*channel + bottom[1].*channel + 2) /
                                   4);
                };
                out[x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
            }
        }
        return half;
    }
    // Otherwise as a graphics card filters: linearly, at the middle of each new pixel.
    struct Tap {
        int first, second;
        float weight;  // of the second
    };
    const auto taps = [](int from, int to) {
        std::vector<Tap> taps(to);
        for (int i = 0; i < to; ++i) {
            // From 5 to 2 pixels, pixel 0 falls at 0.75, a quarter of source 0 and three quarters
            // of 1; pixel 1 falls at 3.25, mostly source 3.
            const float at = (float(i) + 0.5f) * float(from) / float(to) - 0.5f;
            const int first = std::clamp(int(std::floor(at)), 0, from - 1);
            // At the last source pixel both taps are the same one, which also covers a side of 1.
            taps[i] = {first, std::min(first + 1, from - 1), std::clamp(at - float(first), 0.f, 1.f)};
        }
        return taps;
    };
    const std::vector<Tap> across = taps(m_Width, half.m_Width), down = taps(m_Height, half.m_Height);
    for (int y = 0; y < half.m_Height; ++y) {
        const Tap row = down[y];
        for (int x = 0; x < half.m_Width; ++x) {
            const Tap column = across[x];
            const Pixel a = At(column.first, row.first), b = At(column.second, row.first);
            const Pixel c = At(column.first, row.second), d = At(column.second, row.second);
            const auto mix = [&](uint8_t p, uint8_t q, uint8_t r, uint8_t s) {
                const float top = float(p) + (float(q) - float(p)) * column.weight;
                const float bottom = float(r) + (float(s) - float(r)) * column.weight;
                return static_cast<uint8_t>(top + (bottom - top) * row.weight + 0.5f);
            };
            half.At(x, y) = {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
                             mix(a.a, b.a, c.a, d.a)};
        }
    }
    return half;
}

std::vector<Bitmap> Bitmap::Levels(Bitmap first) {
    // A first picture of 5 by 3 is followed by 2 by 1 and 1 by 1.
    std::vector<Bitmap> levels;
    levels.push_back(std::move(first));
    while (levels.back().Width() > 1 || levels.back().Height() > 1) levels.push_back(levels.back().Halved());
    return levels;
}

void Bitmap::MultiplyAlpha() {
    for (Pixel& pixel : m_Pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to nearest: 200 at alpha 128 becomes 100.
        const auto scale = [&](int channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

void Bitmap::DivideAlpha() {
    for (Pixel& pixel : m_Pixels) {
        // At alpha 0 the colour cannot be recovered and the division would fail.
        if (pixel.a == 255 || pixel.a == 0) continue;
        // Rounds down, so a round trip can lose a little: 100 at alpha 128 comes back as 199, not
        // 200. The cap is for a channel larger than its alpha.
        const auto scale = [&](int channel) { return static_cast<uint8_t>(std::min(channel * 255 / pixel.a, 255)); };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}
