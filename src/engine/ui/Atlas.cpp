/*
 * Packs glyphs and rounded squares into 1024-pixel pages and remembers where each one lies. A
 * request is looked up by its key first; on a miss the picture is made and Store puts it on the
 * current shelf, on a new shelf, or on a new page. Each page is backed by a coverage array, which
 * must change together with the texture so that the page can be made again.
 */
#include "engine/ui/Atlas.h"

namespace {

constexpr int kPageSide = 1024;
constexpr int kSharpGap = 1;
constexpr int kMipmappedGap = 6;
constexpr int kShapeFace = -1;
constexpr float kKeySteps = 8;  // sizes that differ by less than an eighth of a pixel share a picture
// White even where it is clear, so that filtering across an edge doesn't darken it.
constexpr Pixel kBlank{255, 255, 255, 0};

float CoverageOfRoundedSquare(Vec2 fromCenter, float half, float radius, float border, float blur) {
    // A signed distance to the outline, negative inside. The first term measures round the corner,
    // the second covers points where neither axis is past the corner's centre.
    const Vec2 pastCorner = glm::abs(fromCenter) - (half - radius);
    const float outside =
        glm::length(glm::max(pastCorner, 0.0f)) + std::min(std::max(pastCorner.x, pastCorner.y), 0.0f) - radius;
    // The fade runs from full at `blur` inside to nothing at `blur` outside, and the power thins
    // it: on the edge itself it is 0.5^1.6, about 0.33.
    if (blur > 0) return std::pow(1 - glm::smoothstep(-blur, blur, outside), 1.6f);
    // The rim is the shape less the same shape moved in by `border`. With a border of 2, a point 1
    // inside gives 1 - 0, and a point 5 inside gives 1 - 1.
    return Clamp01(0.5f - outside) - (border > 0 ? Clamp01(0.5f - outside - border) : 0);
}

}  // namespace

Atlas& Atlas::Sharp() {
    static Atlas atlas(false);
    return atlas;
}

Atlas& Atlas::Mipmapped() {
    static Atlas atlas(true);
    return atlas;
}

Atlas::Entry Atlas::Glyph(const Fonts::GlyphRequest& request) {
    const auto steps = [](float pixels) { return RoundToInt(pixels * kKeySteps); };
    // Only the key is rounded. Sizes 18 and 18.05 both give 144, and the later one gets the
    // picture rasterized for the first.
    const Key key{request.face,           int(request.glyph),    steps(request.pixels),
                  steps(request.outline), steps(request.shiftX), request.italic};
    const auto known = m_Entries.find(key);
    return known != m_Entries.end() ? known->second : Store(key, Fonts::Rasterize(request));
}

Atlas::Entry Atlas::RoundedSquare(int radius, int border, int blur) {
    const Key key{kShapeFace, radius, border, blur};
    if (const auto known = m_Entries.find(key); known != m_Entries.end()) return known->second;

    const int margin = blur + 1;
    // The half side exceeds the radius by at least 1, which keeps the two middle rows and columns
    // on the straight part, fit for stretching. Radius 8, border 2 and no blur give half 9, margin
    // 1 and side 20, with the area running from -1 to 19.
    const int half = std::max(radius, border + 1) + blur + 1;
    const int side = 2 * (half + margin);
    Fonts::GlyphPicture picture{side, side, -margin, side - margin, {}};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 fromCenter = Vec2(x, y) + 0.5f - float(side) / 2;
            const float coverage = CoverageOfRoundedSquare(fromCenter, half, radius, border, blur);
            picture.coverage.push_back(uint8_t(coverage * 255 + 0.5f));
        }
    }
    return Store(key, picture);
}

Atlas::Entry Atlas::Store(const Key& key, const Fonts::GlyphPicture& picture) {
    const int gap = m_HasMipmaps ? kMipmappedGap : kSharpGap;
    const Vec2i cell = Vec2i(picture.width, picture.height) + gap;
    // Blank and oversized pictures are remembered as empty entries, so they are not made again on
    // this page.
    if (picture.coverage.empty() || std::max(cell.x, cell.y) + gap > kPageSide) return m_Entries[key] = {};

    // The shelf is full: the next starts below its tallest cell, and the height restarts at 0.
    if (m_Cursor.x + cell.x > kPageSide - gap) m_Cursor = {0, m_Cursor.y + std::exchange(m_ShelfHeight, 0)};
    // This has to come before the corner is taken and the entry stored, because a new page resets
    // the cursor and clears the entries.
    if (!m_Page || m_Cursor.y + cell.y > kPageSide - gap) BeginPage();
    // The gap lies before each picture, and the limits above keep another one free at the far
    // edges.
    const Vec2i corner = m_Cursor + gap;
    m_Cursor.x += cell.x;
    m_ShelfHeight = std::max(m_ShelfHeight, cell.y);

    Bitmap patch(picture.width, picture.height, kBlank);
    for (size_t i = 0; i < picture.coverage.size(); ++i) patch.Pixels()[i].a = picture.coverage[i];
    for (int y = 0; y < picture.height; ++y) {
        const auto row = picture.coverage.begin() + ptrdiff_t(y) * picture.width;
        std::copy(row, row + picture.width, m_Coverage->begin() + ptrdiff_t(corner.y + y) * kPageSide + corner.x);
    }
    m_Page->Amend(patch, corner.x, corner.y);
    const Vec2 lowerLeft(picture.left, picture.top - picture.height);
    return m_Entries[key] = {Sprite::Region(m_Page, corner.x, corner.y, picture.width, picture.height),
                             {lowerLeft, lowerLeft + Vec2(picture.width, picture.height)}};
}

void Atlas::BeginPage() {
    // A quarter of the memory that the page's own pixels would hold between the frames that add to it.
    m_Coverage = std::make_shared<std::vector<uint8_t>>(size_t(kPageSide) * kPageSide, 0);
    // The function holds its own reference to the coverage, so an older page can still be made
    // after m_Coverage moves on to the next.
    const auto make = [coverage = m_Coverage] {
        Bitmap page(kPageSide, kPageSide, kBlank);
        for (size_t i = 0; i < coverage->size(); ++i) page.Pixels()[i].a = (*coverage)[i];
        return page;
    };
    // The atlas bounds its pages, and one let go by the memory cap would cost a whole page to make again.
    m_Page = Texture::Lazy(kPageSide, kPageSide, make, {.mipmaps = m_HasMipmaps, .isKeptByOwner = true});
    m_Entries.clear();
    m_Cursor = {0, 0};
    m_ShelfHeight = 0;
}
