/*
 * Finds, loads, shapes and draws the installed fonts. FaceFor asks Fontconfig for a ranked list
 * per weight and picks the first font that covers a character; Load opens it and returns its place
 * in Library::faces. That number is the Face which Shape, Rasterize and Outline take, so entries
 * are never removed or reordered. HarfBuzz shapes and FreeType draws, both from the same file. The
 * library object, its buffer and its faces are shared without a lock, so calls must not overlap.
 */
#include "engine/text/Fonts.h"

#include "engine/core/FatalError.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace Fonts {
namespace {

constexpr float kSubpixels = 64;  // FreeType counts in 26.6 fixed point
// In 16.16 fixed point: 0x3000 / 0x10000 is 0.1875, so a point 16 pixels above the baseline moves
// 3 to the right.
constexpr FT_Matrix kItalicShear{0x10000, 0x3000, 0, 0x10000};
constexpr const char* kFallbackFamilies[] = {"Noto Sans",         "Noto Sans Thai",
                                             "Noto Sans Arabic",  "Noto Sans Devanagari",
                                             "Noto Sans Symbols", "Noto Sans Symbols2"};

// Carries the freeing function in the type, so an Owned needs no room for a deleter, and
// unique_ptr skips the call on null.
template <auto Free>
struct Freer {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

/// Where each digit stands in a cell of one width: its ink in the middle. In font units.
struct Figures {
    /// The font's own tabular figures are used as they are.
    bool isOwn = false;
    // The advance given to each digit when the font has no even figures.
    float cell = 0;
    // Offset of each digit's glyph from the start of its cell; it replaces the shaper's own
    // offset.
    std::array<float, 10> shift{};
};

struct LoadedFace {
    std::string file;
    int index;
    Owned<FT_FaceRec, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
    // Empty until tabular figures are first asked of this face.
    std::optional<Figures> figures;
};

// The installed fonts of one weight, best first.
struct Candidates {
    Owned<FcFontSet, FcFontSetDestroy> fonts;
    // Runs parallel to the patterns in `fonts`; a loaded entry is an index into Library::faces.
    std::vector<int> faces;  // -1 until loaded
};

struct Library {
    Library() {
        FT_Library started = nullptr;
        if (FT_Init_FreeType(&started) != 0) throw FatalError("The text library could not be started.");
        freeType.reset(started);
    }

    // Declared before `faces` so that it is destroyed after them: FT_Done_FreeType frees the faces
    // still open, and FT_Done_Face would then free them again.
    Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
    Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    std::vector<LoadedFace> faces;
    std::array<Candidates, 2> byWeight;
    // Agrees with what PreferLanguage picks for languages it has no region for, so choosing one of
    // those first keeps the lists.
    std::string hanFamily = "Noto Sans CJK SC";
};

Library& TheLibrary() {
    // Built on first use. If the constructor throws, the next call tries again.
    static Library library;
    return library;
}

// Sorts the installed fonts once per weight and keeps the result until PreferLanguage empties it.
// The order in which families are added is their order of preference.
Candidates& CandidatesFor(bool bold) {
    Library& library = TheLibrary();
    Candidates& candidates = library.byWeight[bold];
    if (candidates.fonts) return candidates;

    Owned<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
    const auto addFamily = [&](const char* family) {
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    };
    // The regular weight is too thin to read on a screen, and the medium one may be a family of its own.
    if (!bold) addFamily("Quicksand Medium");
    addFamily("Quicksand");
    std::ranges::for_each(kFallbackFamilies, addFamily);
    addFamily(library.hanFamily.c_str());
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_MEDIUM);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcDefaultSubstitute(pattern.get());

    FcResult result;
    // FcFalse keeps fonts that add no characters over earlier ones, so the list is complete, if
    // long.
    candidates.fonts.reset(FcFontSort(library.config.get(), pattern.get(), FcFalse, nullptr, &result));
    if (!candidates.fonts || candidates.fonts->nfont == 0) {
        // An empty list must not stay behind, or the next call would take it for a finished one
        // and FaceFor would read its first entry.
        candidates.fonts.reset();
        throw FatalError("No font is installed: the game needs Quicksand and Noto Sans.");
    }
    candidates.faces.assign(candidates.fonts->nfont, -1);
    return candidates;
}

// Opens a font once per file and index, so a fallback font found under both weights shares one
// entry. Both libraries are set up before the entry is added, so a font FreeType cannot read
// leaves no trace in the list.
Face Load(FcPattern* font) {
    FcChar8* path = nullptr;
    int index = 0;
    FcPatternGetString(font, FC_FILE, 0, &path);
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    const std::string file = path ? reinterpret_cast<const char*>(path) : "";

    std::vector<LoadedFace>& faces = TheLibrary().faces;
    for (size_t i = 0; i < faces.size(); ++i)
        if (faces[i].file == file && faces[i].index == index) return Face(i);

    FT_Face outlines = nullptr;
    if (FT_New_Face(TheLibrary().freeType.get(), file.c_str(), index, &outlines) != 0)
        throw FatalError("The font " + file + " could not be read.");
    // HarfBuzz counts references: the font keeps its face and the face its blob, so both local
    // owners may let go at the end.
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    // The low 16 bits pick the face within the file; FreeType uses the bits above them for named
    // instances of variable fonts.
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), index & 0xFFFF));
    faces.push_back({file, index, decltype(LoadedFace::outlines)(outlines),
                     decltype(LoadedFace::shaper)(hb_font_create(tables.get()))});
    return Face(faces.size() - 1);
}

bool Covers(FcPattern* font, char32_t character) {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    // Without a stroker the glyph simply keeps its plain shape.
    if (FT_Stroker_New(TheLibrary().freeType.get(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, std::lround(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border alone, which yields a filled, fatter shape instead of a ring. The
    // last argument frees the old glyph and puts the new one in its place, hence the reference
    // parameter.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphPicture CopyOf(const FT_BitmapGlyphRec& rendered) {
    const FT_Bitmap& bitmap = rendered.bitmap;
    GlyphPicture picture{int(bitmap.width), int(bitmap.rows), rendered.left, rendered.top, {}};
    for (int row = 0; row < picture.height; ++row) {
        // Rows in the bitmap lie `pitch` bytes apart, which may be more than the width, so they
        // are copied one at a time into a picture without gaps.
        const uint8_t* start = bitmap.buffer + row * bitmap.pitch;
        picture.coverage.insert(picture.coverage.end(), start, start + picture.width);
    }
    return picture;
}

}  // namespace

void PreferLanguage(const std::string& code) {
    // Only the exact code "zh-TW" gives TC; any other code that begins with neither "ja" nor "ko"
    // gives SC.
    const char* region = code.starts_with("ja") ? "JP" : code.starts_with("ko") ? "KR" : code == "zh-TW" ? "TC" : "SC";
    const std::string family = std::string("Noto Sans CJK ") + region;
    if (family == TheLibrary().hanFamily) return;
    TheLibrary().hanFamily = family;
    // Both lists are sorted anew on next use. The loaded faces stay, so Face numbers already
    // handed out keep their meaning.
    TheLibrary().byWeight = {};
}

Face FaceFor(char32_t character, bool bold) {
    Candidates& candidates = CandidatesFor(bold);
    int best = 0;
    while (best < candidates.fonts->nfont && !Covers(candidates.fonts->fonts[best], character)) ++best;
    // When no font has the character, the best one stands in and draws its glyph for missing
    // characters.
    if (best == candidates.fonts->nfont) best = 0;
    if (candidates.faces[best] < 0) candidates.faces[best] = Load(candidates.fonts->fonts[best]);
    return Face(candidates.faces[best]);
}

std::string FamilyOf(Face face) { return TheLibrary().faces[face].outlines->family_name; }

namespace {

// Shapes the ten digits with the tabular feature on and compares their advances. A font whose
// digits are even without the feature passes too.
bool HasTabularFigures(hb_font_t* font) {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, "0123456789", -1, 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    const hb_feature_t tabular{HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(font, buffer, &tabular, 1);
    unsigned count = 0;
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, &count);
    const bool isEven =
        std::all_of(places, places + count, [&](const auto& place) { return place.x_advance == places[0].x_advance; });
    hb_buffer_destroy(buffer);
    return isEven;
}

// The cell is as wide as the widest digit's ink, with the side bearings of the 0.
Figures MeasureFigures(hb_font_t* font) {
    Figures figures;
    figures.isOwn = HasTabularFigures(font);
    std::array<hb_glyph_extents_t, 10> inks{};
    for (int digit = 0; digit < 10; ++digit) {
        // A digit the font lacks keeps zero extents and so does not widen the cell.
        hb_codepoint_t glyph = 0;
        if (hb_font_get_nominal_glyph(font, '0' + digit, &glyph)) hb_font_get_glyph_extents(font, glyph, &inks[digit]);
        figures.cell = std::max(figures.cell, float(inks[digit].width));
    }
    hb_codepoint_t zero = 0;
    hb_font_get_nominal_glyph(font, '0', &zero);
    // Advance minus ink is the air on both sides of the 0. With a widest ink of 600 and a 0 of
    // advance 640 and ink 560, the cell becomes 600 + 80 = 680.
    figures.cell += float(hb_font_get_glyph_h_advance(font, zero) - inks[0].width);
    for (int digit = 0; digit < 10; ++digit) {
        // Centres the ink and takes off the bearing the glyph already brings. In a cell of 680, a
        // 1 with ink 200 and bearing 50 gets (680 - 200) / 2 - 50 = 190, so its ink runs from 240
        // to 440.
        figures.shift[digit] = (figures.cell - float(inks[digit].width)) / 2 - float(inks[digit].x_bearing);
    }
    return figures;
}

bool IsDigit(char32_t character) { return character >= '0' && character <= '9'; }

}  // namespace

std::vector<ShapedGlyph> Shape(std::u32string_view text, size_t begin, size_t end, Face face, bool rightToLeft,
                               bool tabularFigures) {
    LoadedFace& loaded = TheLibrary().faces[face];
    hb_font_t* font = loaded.shaper.get();
    hb_buffer_t* buffer = TheLibrary().buffer.get();
    hb_buffer_clear_contents(buffer);
    // The whole text is handed over with a range in it, so letters at the edges join to their
    // neighbours outside. Clusters therefore count from the start of the text, not from `begin`.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), int(text.size()), unsigned(begin),
                        int(end - begin));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Fills in script and language; the direction is already set and stays.
    hb_buffer_guess_segment_properties(buffer);
    // Quicksand's "fi" ligature drops the dot, and a caret could not stand inside it.
    const hb_feature_t features[] = {
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    };
    // The order of the array matters: a count of 1 passes the ligature switch alone.
    hb_shape(font, buffer, features, tabularFigures ? 2 : 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // A new HarfBuzz font is scaled to its units per em, so dividing by them gives ems.
    const float em = float(hb_face_get_upem(hb_font_get_face(font)));
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i)
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, places[i].x_advance / em, places[i].x_offset / em,
                     places[i].y_offset / em};
    if (!tabularFigures) return glyphs;
    // Fonts without tabular figures of their own, such as Quicksand, get cells of one width.
    if (!loaded.figures) loaded.figures = MeasureFigures(font);
    if (loaded.figures->isOwn) return glyphs;
    for (ShapedGlyph& glyph : glyphs) {
        // The cluster indexes the whole text, so this works for any range.
        const char32_t character = text[glyph.character];
        if (!IsDigit(character)) continue;
        glyph.advance = loaded.figures->cell / em;
        glyph.offsetX = loaded.figures->shift[character - '0'] / em;
    }
    return glyphs;
}

// Draws one glyph as a coverage picture. The steps work on the face's single glyph slot, so slant
// and shift must follow the load and precede the copy. A failure gives an empty picture.
GlyphPicture Rasterize(const GlyphRequest& request) {
    FT_Face face = TheLibrary().faces[request.face].outlines.get();
    // At 72 dots per inch a point is a pixel, so 20 pixels are passed as 1280. The width of 0
    // means the same as the height.
    if (FT_Set_Char_Size(face, 0, std::lround(request.pixels * kSubpixels), 72, 72) != 0) return {};
    // Hinting would snap the shape to the pixel grid and undo the shift by a fraction of a pixel;
    // embedded bitmaps have no outline to transform.
    if (FT_Load_Glyph(face, request.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (request.italic) FT_Outline_Transform(&face->glyph->outline, &kItalicShear);
    FT_Outline_Translate(&face->glyph->outline, std::lround(request.shiftX * kSubpixels), 0);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (request.outline > 0) Grow(glyph, request.outline);
    GlyphPicture picture;
    // On success the outline glyph is freed and replaced by the bitmap, on failure it stays;
    // either way `glyph` holds one object to free below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        picture = CopyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return picture;
}

std::vector<OutlineStep> Outline(Face face, uint32_t glyph) {
    using Steps = std::vector<OutlineStep>;
    using Point = const FT_Vector*;
    // The pen's functions are plain C pointers and cannot capture, so the list travels through the
    // void pointer. Returning 0 tells FreeType to go on.
    static constexpr auto add = [](void* steps, char command, std::initializer_list<Point> points) {
        std::vector<float>& coordinates = static_cast<Steps*>(steps)->emplace_back(OutlineStep{command}).coordinates;
        for (Point point : points) coordinates.insert(coordinates.end(), {float(point->x), float(point->y)});
        return 0;
    };
    const FT_Outline_Funcs pen{[](Point to, void* steps) { return add(steps, 'M', {to}); },
                               [](Point to, void* steps) { return add(steps, 'L', {to}); },
                               [](Point c, Point to, void* steps) {
                                   return add(steps, 'Q', {c, to});
                               },
                               [](Point c, Point d, Point to, void* steps) {
                                   return add(steps, 'C', {c, d, to});
                               }};

    FT_Face outlines = TheLibrary().faces[face].outlines.get();
    Steps steps;
    // Unscaled loading gives font units whatever size Rasterize last set on the face. A glyph that
    // fails to load gives no steps.
    if (FT_Load_Glyph(outlines, glyph, FT_LOAD_NO_SCALE) == 0)
        FT_Outline_Decompose(&outlines->glyph->outline, &pen, &steps);
    for (OutlineStep& step : steps)
        for (float& coordinate : step.coordinates) coordinate /= outlines->units_per_EM;
    return steps;
}

}  // namespace Fonts
