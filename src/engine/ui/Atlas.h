#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/Fonts.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

/// Letters and rounded shapes, white, packed into one texture so that widgets draw in few batches.
///
/// A full page is left to whoever still holds its sprites and a new one is begun, so a sprite never goes stale.
class Atlas {
public:
    struct Entry {
        Sprite sprite;  // empty for a blank
        Rect area;      // in pixels from the pen, y up
    };

    /// For pictures shown at their own size.
    static Atlas& Sharp();
    /// For pictures seen from any distance.
    static Atlas& Mipmapped();

    Entry Glyph(const Fonts::GlyphRequest& request);
    /// A rounded square, or with a `border` its rim, whose edge fades over `blur` pixels to either side. Its area is
    /// measured from the square's corner, and its two middle rows and columns can be stretched.
    Entry RoundedSquare(int radius, int border, int blur);

private:
    using Key = std::array<int, 6>;

    explicit Atlas(bool hasMipmaps) : m_HasMipmaps(hasMipmaps) {}
    Entry Store(const Key& key, const Fonts::GlyphPicture& picture);
    void BeginPage();

    bool m_HasMipmaps;
    TexturePtr m_Page;
    // What the page shows: it is white, and this much opaque. The page is made from it whenever it needs its pixels.
    std::shared_ptr<std::vector<uint8_t>> m_Coverage;
    std::map<Key, Entry> m_Entries;
    Vec2i m_Cursor{0};
    int m_ShelfHeight = 0;
};
