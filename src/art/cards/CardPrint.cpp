/*
 * Turns a card face into a texture. PrintCardFace has a Press run through the layout once, which
 * fills a Sheet with a list of pictures and a queue of text-painting jobs; the face is not needed
 * after that. Prepare then does the costly work a step at a time: it waits for the pictures,
 * paints the texts, sends them as one texture and draws the flat sheet. Bake rounds the corners
 * into the print, makes up for any step not yet done, and resets the Sheet so that it can be baked
 * again.
 */
#include <algorithm>

#include "art/MeshBuilder.h"
#include "art/Svg.h"
#include "art/cards/CardArt.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextPainting.h"
#include "game/cards/CardFace.h"

// Lays a card's pictures and texts out on the sheet.
namespace art {
namespace {

using Layout = CardFace::Layout;

const Rect kWholeSheet{{0, 0}, kCardSheet};
// Letters of fewer pixels would only be a smudge.
constexpr float kSmallestType = 7;

Rect Area(float x, float y, float width, float height) { return {{x, y}, {x + width, y + height}}; }

Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

// Moves the area and scales it about its own centre. The offset counts y upwards and the sheet
// downwards, hence the sign: a 50 by 30 area centred on (125, 115), with offset (10, 5) and scale
// (2, 1), becomes 100 by 30 around (135, 110).
Rect Nudged(const Rect& area, const CardFace::Nudge& nudge) {
    return Around(area.Center() + nudge.offset * Vec2(1, -1), area.Size() * nudge.scale);
}

// Bold, which also exempts it from the size limit in Press::Write.
TextStyle Type(float size, Color color, TextAlign align = TextAlign::Center) {
    return {.size = size, .color = color, .bold = true, .align = align};
}

TextStyle Outlined(TextStyle style, float width, Color color) {
    style.outlineWidth = width;
    style.outlineColor = color;
    return style;
}

// Indexed by the place of a stat in `m_StatTexts`, as are the shapes in StatIcon, so the two must
// keep the same order.
constexpr Color kStatColors[] = {Rgb(0xD9433F), Rgb(0x2F9150), Rgb(0x2A80C8), Rgb(0x7A5CC7)};

// A sword, a heart, a shield and a star.
Sprite StatIcon(size_t stat) {
    constexpr const char* kShapes[] = {"M44 4L42 16L24 32L29 38L25 41L19 35L10 44L4 38L13 29L7 23L10 19L16 24L32 6Z",
                                       "M24 43Q3 28 4 16Q6 5 16 6Q22 7 24 13Q26 7 32 6Q42 5 44 16Q45 28 24 43Z",
                                       "M24 4Q32 10 42 9Q44 34 24 45Q4 34 6 9Q16 10 24 4Z",
                                       "M24 2L30 18L46 24L30 30L24 46L18 30L2 24L18 18Z"};
    return CachedTexture("CardStat" + std::to_string(stat), [&] { return Svg(48, 48).Path(kShapes[stat], kPaper); });
}

void PrintRounded(DrawList& list, const TexturePtr& sheet);

// What a print is made from. The pictures go straight into the list, in sheet units; the lettering is painted a text at
// a time, and laid over them. Only the texts are kept once the print is baked.
struct Sheet {
    // The size of the finished print, the flat sheet and the lettering.
    Vec2i pixels;
    DrawList list;
    // Kept after baking, so that the lettering can be painted again.
    std::vector<std::function<void(Bitmap&)>> writes;
    // How many of the writes are already in `lettering`. Back to 0 after a bake.
    size_t written = 0;
    Bitmap lettering;
    TexturePtr letteringTexture;
    // The textures that the list draws, apart from the lettering. Prepare waits for them.
    std::vector<TexturePtr> pieces;
    // The sheet drawn flat, before its corners are rounded.
    TexturePtr flat;

    void WriteNext() {
        // Made at the first text, and again for a later bake, since sending the lettering gives
        // the bitmap away.
        if (lettering.IsEmpty()) lettering = Bitmap(pixels.x, pixels.y);
        writes[written++](lettering);
    }

    // Until then it is a single pixel.
    bool IsLetteringSent() const { return letteringTexture->Width() > 1; }

    void SendLettering() {
        while (written < writes.size()) WriteNext();
        // A sheet without texts still sends a bitmap of full size, as IsLetteringSent goes by the
        // width.
        letteringTexture->SetBitmap(lettering.IsEmpty() ? Bitmap(pixels.x, pixels.y) : std::move(lettering));
        lettering = {};
        letteringTexture->Upload();
    }

    void DrawFlat() {
        if (!IsLetteringSent()) SendLettering();
        // The list is copied and not moved, because a later bake replays it.
        const auto copy = [this](DrawList& flatList) { flatList = list; };
        flat = Texture::FromDrawing(pixels.x, pixels.y, copy, {.mipmaps = false});
        flat->Upload();
    }

    void Bake(Texture& print) {
        // After a full preparation only the rounding is left. If the print is drawn without one,
        // everything happens here at once.
        if (!flat) DrawFlat();
        DrawList rounded;
        PrintRounded(rounded, flat);
        Renderer::DrawInto(print, rounded);
        // Other prints may need them again, but none that this one needs.
        for (const TexturePtr& piece : pieces) piece->HasServed();
        // Back to one pixel, which frees the large bitmap and makes IsLetteringSent false again.
        // The texture object itself has to stay, because the list refers to it.
        letteringTexture->SetBitmap(Bitmap(1, 1));
        flat = nullptr;
        written = 0;
    }
};

// Takes positions in sheet units, with y down from the top left, and scales them to the pixels of
// the print. Pictures go into the list at once, while texts are queued, so the lettering lies over
// the pictures whatever the order of the calls.
class Press {
public:
    Press(Sheet& sheet, Vec2i pixels) : m_Sheet(sheet), m_List(sheet.list), m_Scale(float(pixels.x) / kCardSheet.x) {}

    // Drawn from a copy of the picture made at about the size that it takes on the print, where it has one.
    void Picture(Sprite sprite, const Rect& area, Color tint = kWhite) {
        // A face may lack a picture, which is then left out.
        if (!sprite) return;
        // The size that the whole texture would have at this scale. A sprite that shows half of
        // its texture's width over 100 pixels needs a copy 200 wide. `abs` allows for mirrored
        // sprites.
        const Vec2 shown = area.Size() * m_Scale / glm::abs(sprite.uv.bottomRight - sprite.uv.topLeft);
        sprite.texture = Texture::Fitting(sprite.texture, shown);
        m_List.AddSprite(sprite, ToList({area.min.x, area.max.y}), ToList({area.max.x, area.min.y}), tint);
    }

    void Plate(const Rect& area, float radius, Color color) {
        // One disc serves for all plates. Its borders of 31 pixels leave a middle of 2 to stretch,
        // and the last argument below scales them, so that a radius of 16 at scale 1 draws the
        // corners at half size.
        static const Sprite disc(Svg(64, 64).Circle(32, 32, 31.5f, kWhite).ToTexture(), {}, {31, 31, 31, 31});
        m_List.AddSliced(disc, ToList({area.min.x, area.max.y}), ToList({area.max.x, area.min.y}), color,
                         radius * m_Scale / 32);
    }

    void RimmedPlate(const Rect& area, float radius, Color color, Color rim) {
        // The larger plate goes first and shows as a rim 3 units wide. Its radius grows by the
        // same 3, which keeps the rim even round the corners.
        Plate({area.min - 3.f, area.max + 3.f}, radius + 3, rim);
        Plate(area, radius, color);
    }

    // Across the whole sheet.
    void Fade(float fromY, float toY, Color from, Color to) {
        const auto corner = [&](float x, float y, Color color) {
            return DrawVertex{ToList({x, y}), {}, Pixel::From(color)};
        };
        m_List.AddQuad(nullptr, corner(0, fromY, from), corner(kCardSheet.x, fromY, from),
                       corner(kCardSheet.x, toY, to), corner(0, toY, to));
    }

    void Within(const Rect& area, const std::function<void()>& print) {
        // The clip holds for the list only: a text written inside `print` would not be cut.
        m_List.PushClip(ToList({area.min.x, area.max.y}), ToList({area.max.x, area.min.y}));
        print();
        m_List.PopClip();
    }

    void Write(const std::string& text, const Rect& area, TextStyle style) {
        style.size *= m_Scale;
        style.outlineWidth *= m_Scale;
        // Sizes are in pixels by now. Type of size 16 that is not bold falls below 7 on prints
        // narrower than about 219 pixels, and is dropped.
        if (text.empty() || (style.size < kSmallestType && !style.bold)) return;
        // Runs long after this call, so it holds copies. The corner is not passed through ToList,
        // because the lettering bitmap has its origin at the top left like the sheet.
        m_Sheet.writes.push_back([text, style, corner = area.min * m_Scale, size = area.Size() * m_Scale](
                                     Bitmap& lettering) { PaintText(lettering, text, style, corner, size); });
    }

    void Write(const CardFace::Text& text, const Rect& area, TextStyle style) {
        // The letters follow the vertical scale alone, while the area takes both.
        style.size *= text.nudge.scale.y;
        Write(text.text, Nudged(area, text.nudge), style);
    }

    void Finish() {
        // A placeholder for the list to refer to; SendLettering later swaps the bitmap inside it.
        // This must come after the last picture, or that picture would cover the texts.
        m_Sheet.letteringTexture = Texture::FromBitmap(Bitmap(1, 1), {.mipmaps = false});
        Picture(m_Sheet.letteringTexture, kWholeSheet);
    }

private:
    // The list counts y upwards: on a print 250 wide, the sheet's top left (0, 0) becomes (0,
    // 350).
    Vec2 ToList(Vec2 point) const { return Vec2(point.x, kCardSheet.y - point.y) * m_Scale; }

    Sheet& m_Sheet;
    DrawList& m_List;
    float m_Scale;
};

void PrintMonster(Press& press, const CardFace& face, const Rect& usualArea) {
    // The artwork's nudge applies to the area already moved by the mask, so the scales multiply
    // and the offsets add up.
    const Rect area = Nudged(Nudged(usualArea, face.m_MonsterMask), face.m_Artwork);
    press.Picture(face.m_MonsterImage, area);
}

// The stats that the set shows share the row.
void PrintStats(Press& press, const CardFace& face, float y) {
    constexpr float kRowWidth = 428, kGap = 8, kHeight = 56, kIcon = 32;
    // A float, so that with no stats the division below gives infinity, which `min` cuts to 136,
    // and the loop draws nothing.
    const auto shown = float(std::ranges::count_if(face.m_StatTexts, [](auto& stat) { return !stat.text.empty(); }));
    // Four stats get 436 / 4 - 8 = 101 units each and fill the row from 36 to 464. Three would get
    // 137.3 and are held to 136.
    const float width = std::min((kRowWidth + kGap) / shown - kGap, 136.f);
    float x = (kCardSheet.x - (width + kGap) * shown + kGap) / 2;
    for (size_t i = 0; i < face.m_StatTexts.size(); ++i) {
        const CardFace::Text& stat = face.m_StatTexts[i];
        if (stat.text.empty()) continue;
        const Rect chip = Nudged(Area(x, y, width, kHeight), stat.nudge);
        const float icon = kIcon * stat.nudge.scale.y;
        // Goes by the index in the face and not by the place in the row, so a stat keeps its
        // colour and icon when one before it is hidden.
        press.RimmedPlate(chip, 16, kStatColors[i], kInk);
        press.Picture(StatIcon(i), Around({chip.min.x + icon / 2 + 6, chip.Center().y}, Vec2(icon)));
        // Passes the bare string, because the chip is already nudged and the other overload would
        // nudge it twice.
        press.Write(stat.text, {chip.min + Vec2(icon + 6, 0), chip.max - Vec2(4, 0)},
                    Type(40 * stat.nudge.scale.y, kWhite));
        // Steps by the plain width, so one chip's nudge does not shift its neighbours.
        x += width + kGap;
    }
}

void PrintEvolution(Press& press, const CardFace& face, Vec2 corner) {
    if (!face.m_EvoBasicText.empty()) {
        const Rect tag = Area(corner.x, corner.y, 88, 30);
        press.Plate(tag, 15, Alpha(kInk, 0.8f));
        press.Write(face.m_EvoBasicText, {tag.min + Vec2(6, 0), tag.max - Vec2(6, 0)}, Type(21, kPaper));
    }
    if (face.m_EvoPreviousStageNameText.empty()) return;
    // The strip starts under the round plate, which is drawn over its left end; the name begins at
    // 62, clear of the 56 that the plate takes.
    press.Plate(Area(corner.x + 30, corner.y, 150, 28), 14, Alpha(kInk, 0.8f));
    press.Write(face.m_EvoPreviousStageNameText, Area(corner.x + 62, corner.y, 110, 28), Type(19, kPaper));
    press.RimmedPlate(Area(corner.x, corner.y, 56, 56), 28, kPaper, kInk);
    press.Picture(face.m_EvoPreviousStageIcon, Area(corner.x + 2, corner.y, 52, 52));
}

void PrintEdition(Press& press, const CardFace::Text& edition) {
    if (edition.text.empty()) return;
    // Counts bytes: up to two make a large monogram on a short stamp, anything longer a small line
    // on a wide one.
    const bool isMonogram = edition.text.size() <= 2;
    const Rect stamp = Nudged(isMonogram ? Area(376, 120, 74, 50) : Area(298, 121, 152, 30), edition.nudge);
    press.RimmedPlate(stamp, 10, isMonogram ? Rgb(0xFF3D8B) : kInk, isMonogram ? kWhite : kGold);
    press.Write(edition.text, {stamp.min + Vec2(6, 0), stamp.max - Vec2(6, 0)},
                isMonogram ? Type(42, kWhite) : Type(22, Rgb(0xFFDD70)));
}

void PrintRules(Press& press, const CardFace& face, float top, float footer, Color ink) {
    press.Write(face.m_DescriptionText, Area(54, top, 392, footer - top - 4),
                {.size = 29, .color = ink, .bold = true, .wrap = true, .lineSpacing = 0.92f});
    press.Picture(face.m_RarityImage, Area(48, footer + 2, 36, 36));
    press.Write(face.m_RarityText, Area(88, footer, 112, 40), Type(23, ink, TextAlign::Left));
    // The only line here that is not bold in its style, so it is the one that small prints leave
    // out.
    press.Write(face.m_ArtistText, Area(204, footer, 156, 40), {.size = 16, .color = ink});
    press.Write(face.m_NumberText, Area(364, footer, 84, 40), Type(29, ink, TextAlign::Right));
}

void PrintNormal(Press& press, const CardFace& face) {
    press.Picture(face.m_CardBGImage, kWholeSheet);
    const Rect window = Nudged(Area(40, 112, 420, 346), face.m_MonsterMask);
    // Drawn before the window's contents, so that 5 units of it remain as a border.
    press.Plate({window.min - 5.f, window.max + 5.f}, 8, kInk);
    press.Within(window, [&] {
        // The scenery is nearly as large as the sheet, 460 by 644, so the window shows just its
        // middle.
        press.Picture(face.m_FullArtBGImage, Around(window.Center() + Vec2(0, 16), kCardSheet * 0.92f));
        // PrintMonster applies the mask's nudge itself, so it gets the plain area and the monster
        // moves along with the window.
        PrintMonster(press, face, Area(82, 116, 336, 336));
    });
    PrintEvolution(press, face, window.min + 8.f);
    PrintEdition(press, face.m_FirstEditionText);
    // Starts 6 units above the usual bottom edge of the window, 458, so the chips overlap it.
    PrintStats(press, face, 452);
    PrintRules(press, face, 516, 622, kInk);
    press.Write(face.m_MonsterNameText, Area(58, 36, 336, 64), Type(48, kInk, TextAlign::Left));
}

void PrintFullArt(Press& press, const CardFace& face) {
    const bool isPale = face.m_Layout == Layout::GhostWhite;
    const Color ink = isPale ? kInk : kWhite, shade = isPale ? kWhite : Rgb(0x14162A);
    press.Picture(face.m_FullArtBGImage, Nudged(kWholeSheet, face.m_FullArtBGImageMask));
    PrintMonster(press, face, Area(14, 72, 472, 472));
    // The fades come after the monster, so that they dim it behind the name and the rules. The two
    // lower ones meet at 580 with the same alpha, which hides the join.
    press.Fade(0, 130, Alpha(shade, 0.55f), Alpha(shade, 0));
    press.Fade(490, 580, Alpha(shade, 0), Alpha(shade, 0.75f));
    press.Fade(580, kCardSheet.y, Alpha(shade, 0.75f), Alpha(shade, 0.9f));

    press.Write(face.m_MonsterNameText, Area(44, 24, 412, 76), Outlined(Type(60, ink), 5, shade));
    if (face.m_Layout == Layout::FullArt) PrintEvolution(press, face, {26, 106});
    PrintStats(press, face, 512);
    PrintRules(press, face, 574, 644, ink);
    if (!face.m_ChampionText.empty()) {
        press.RimmedPlate(Area(90, 584, 320, 52), 26, kGold, kPaper);
        press.Write(face.m_ChampionText, Area(104, 584, 292, 52), Type(40, kInk));
    }
    if (!face.m_FameText.text.empty()) {
        // The gem and its text share the centre (432, 148) before the nudge, so the same nudge
        // keeps them together.
        press.Picture(RarityGem(ERarity::SuperLegend), Nudged(Area(384, 100, 96, 96), face.m_FameText.nudge));
        press.Write(face.m_FameText, Area(398, 126, 68, 44), Outlined(Type(30, kWhite), 3, kInk));
    }
}

void PrintPlainPicture(Press& press, const CardFace& face) {
    press.Picture(face.m_FullArtBGImage, kWholeSheet);
    PrintMonster(press, face, Area(24, 100, 452, 452));
}

// Keeps the corners clear for the views that show the whole rectangle.
void PrintRounded(DrawList& list, const TexturePtr& sheet) {
    const Vec2 size = sheet->Size();
    std::vector<DrawVertex> corners;
    // The outline is centred on the origin, so half the size is added for positions and 0.5 for
    // texture coordinates, with y flipped: the middle of the top edge gets (0.5, 0). The radius
    // keeps its share of the width, 13 pixels on a print 250 wide.
    for (const Vec2& point : RoundedOutline(size, size.x * kCardCorner / kCardSheet.x, 8))
        corners.push_back({point + size / 2.f, 0.5f + point / size * Vec2(1, -1)});
    list.AddPolygon(sheet, corners);
}

void PrintSheet(Sheet& sheet, const CardFace& face, Vec2i pixels) {
    Press press(sheet, pixels);
    switch (face.m_Layout) {
        case Layout::Normal: PrintNormal(press, face); break;
        case Layout::Special:
        case Layout::AncientArtifact: PrintPlainPicture(press, face); break;
        default: PrintFullArt(press, face);
    }
    // Over everything printed so far, but under the lettering, which Finish adds.
    press.Picture(face.m_CardBorderImage, kWholeSheet);
    press.Finish();
    for (const DrawList::Batch& batch : sheet.list.Batches()) {
        // Fades have no texture, and the lettering is not a piece to wait for, as Prepare paints
        // it itself.
        if (batch.texture && batch.texture != sheet.letteringTexture) sheet.pieces.push_back(batch.texture);
    }
}

// The pieces are rasterised on other threads and the texts painted one a step; the baking waits for both, and is done
// in steps too: the lettering is sent, the sheet drawn flat, and then with its corners rounded.
Progress Prepare(Sheet& sheet, Texture& print) {
    bool areMade = true;
    // Does not stop at the first piece that is not ready, so each one is asked to prepare in every
    // round.
    for (const TexturePtr& piece : sheet.pieces) areMade &= piece->Prepare();
    if (!areMade) return Progress::Waiting;
    if (sheet.written < sheet.writes.size()) {
        sheet.WriteNext();
        return Progress::More;
    }
    // Nothing can be sent or drawn without a renderer, so the preparation ends with the painted
    // texts.
    if (!Renderer::IsAvailable()) return Progress::Done;
    if (!sheet.flat && !sheet.IsLetteringSent()) {
        sheet.SendLettering();
        return Progress::More;
    }
    // Each drawing is waited for, so that the step measures what it cost.
    if (!sheet.flat) {
        sheet.DrawFlat();
        Renderer::Finish();
        return Progress::More;
    }
    // The flat sheet exists by now, which leaves Bake only the corners to round.
    print.Upload();
    Renderer::Finish();
    return Progress::Done;
}

}  // namespace

TexturePtr PrintCardFace(const CardFace& face, int pixelWidth) {
    // The height follows from the sheet's proportions: 300 wide gives 420.
    const Vec2i pixels(pixelWidth, RoundToInt(float(pixelWidth) * kCardSheet.y / kCardSheet.x));
    // Shared by the two callbacks below, which keep it alive for as long as the print may need
    // baking.
    const auto sheet = std::make_shared<Sheet>();
    sheet->pixels = pixels;
    PrintSheet(*sheet, face, pixels);
    // `CardPrints` bounds the prints; one released behind its back would be baked again all at once.
    TexturePtr print =
        Texture::Target(pixels.x, pixels.y, [sheet](Texture& target) { sheet->Bake(target); }, {.isKeptByOwner = true});
    // Holds the print by a plain pointer, since a shared one stored in the print itself would keep
    // it alive for ever.
    print->SetPreparation([sheet, print = print.get()] { return Prepare(*sheet, *print); });
    return print;
}

}  // namespace art
