#include "engine/text/Lettering.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace {

FT_Face LoadBoldFace() {
    static FT_Library library = nullptr;
    FT_Face face = nullptr;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Quicksand:bold"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && FT_Init_FreeType(&library) == 0)
        FT_New_Face(library, reinterpret_cast<const char*>(file), 0, &face);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return face;
}

}  // namespace

Lettering::Lettering(std::string_view utf8) {
    static const FT_Face face = LoadBoldFace();
    if (!face) return;
    static constexpr auto add = [](void* self, char command, std::initializer_list<const FT_Vector*> points) {
        auto& lettering = *static_cast<Lettering*>(self);
        Step step{command, {}};
        for (const FT_Vector* point : points)
            step.points.push_back(Vec2(point->x, -point->y) / float(face->units_per_EM) + Vec2(lettering.m_Width, 0));
        lettering.m_Steps.push_back(std::move(step));
        return 0;
    };
    using Point = const FT_Vector*;
    const FT_Outline_Funcs pen{[](Point to, void* self) { return add(self, 'M', {to}); },
                               [](Point to, void* self) { return add(self, 'L', {to}); },
                               [](Point c, Point to, void* self) {
                                   return add(self, 'Q', {c, to});
                               },
                               [](Point c, Point d, Point to, void* self) {
                                   return add(self, 'C', {c, d, to});
                               },
                               0,
                               0};
    while (!utf8.empty()) {
        FcChar32 character = 0;
        const int length = FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(utf8.data()), &character, int(utf8.size()));
        if (length <= 0) return;
        utf8.remove_prefix(length);
        if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE) != 0) continue;
        FT_Outline_Decompose(&face->glyph->outline, &pen, this);
        m_Width += float(face->glyph->advance.x) / face->units_per_EM;
    }
}

std::string Lettering::SvgPath(Vec2 origin, float size) const {
    std::string path;
    for (const Step& step : m_Steps) {
        path += step.command;
        for (const Vec2& point : step.points)
            path += fmt::format("{:.2f} {:.2f} ", origin.x + point.x * size, origin.y + point.y * size);
    }
    return path;
}
