#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// A colour as pictures and vertices store it. Alpha is straight, not multiplied in.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

// A picture in main memory. Row 0 is the top.
class Bitmap {
public:
    static constexpr int kMaxSide = 4096;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // PNG or JPEG from anywhere: nothing if it is damaged or claims a side longer than maxSide.
    static std::optional<Bitmap> Decode(std::string_view bytes, int maxSide = kMaxSide);
    // The drawing fitted into width x height, keeping its proportions; 0 x 0 is its own size. SVG text is not drawn.
    static std::optional<Bitmap> DecodeSvg(std::string_view svg, int width = 0, int height = 0);
    // PNG, JPEG or SVG under the assets folder. A damaged one is logged and gives a magenta picture.
    static Bitmap FromAsset(const std::string& path, int svgWidth = 0, int svgHeight = 0);

    // The bytes of a PNG file; empty on failure.
    std::string EncodePng() const;
    bool SavePng(const std::string& path) const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool IsEmpty() const { return m_Pixels.empty(); }
    Pixel& At(int x, int y) { return m_Pixels[static_cast<size_t>(y) * m_Width + x]; }
    Pixel At(int x, int y) const { return m_Pixels[static_cast<size_t>(y) * m_Width + x]; }
    std::span<Pixel> Pixels() { return m_Pixels; }
    std::span<const Pixel> Pixels() const { return m_Pixels; }

    // Both put the source's top left corner at (x, y) and drop what falls outside: Blit copies, Blend paints over.
    void Blit(const Bitmap& source, int x, int y);
    void Blend(const Bitmap& source, int x, int y);
    Bitmap Cropped(int x, int y, int width, int height) const;
    Bitmap Resized(int width, int height) const;

    // Half the size, rounded down and never below one pixel, each pixel the mean of the two by two it stands for. For a
    // picture whose alpha is multiplied in, as the graphics card's smaller levels are.
    Bitmap Halved() const;
    // This picture and each half of the one before, down to a single pixel: the levels of a texture with mipmaps.
    static std::vector<Bitmap> Levels(Bitmap first);

    // To and from the form in which the graphics card filters and blends.
    void MultiplyAlpha();
    void DivideAlpha();

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<Pixel> m_Pixels;
};
