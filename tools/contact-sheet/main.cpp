// Lays pictures side by side to be judged:
// contact-sheet monsters|ghosts|goods|packs|pad FILE.png [FIRST [COUNT [PIXELS]]]

#include "art/PadGlyphs.h"
#include "art/goods/Designs.h"
#include "art/goods/Goods.h"
#include "art/monsters/MonsterArt.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/persistence/InventoryBase.h"

#include <algorithm>
#include <iostream>

namespace {

// Cells fill the sheet from left to right and then downwards, so this width divided by the cell
// size gives the number of columns.
constexpr int kSheetWidth = 2000;
// Extra height under each picture for its caption; the row pitch in `main` must count it too, or
// rows would overlap.
constexpr int kCaptionHeight = 16;

struct Exhibit {
    std::string name;
    Sprite picture;
};

// A kind that matches no branch ends among the monster pictures, without an error. Only that last
// branch uses `pixels`.
std::vector<Exhibit> Exhibits(const std::string& kind, int pixels) {
    std::vector<Exhibit> exhibits;
    if (kind == "pad") {
        // Counts up to and including `Home`, so buttons declared after it do not appear.
        for (int index = 0; index <= int(EGamepadControlBtn::Home); ++index) {
            const auto button = EGamepadControlBtn(index);
            exhibits.push_back({std::string(EnumName(button)), art::PadGlyph(button)});
        }
        exhibits.push_back({"stick", art::PadStickGlyph(true)});
        return exhibits;
    }
    if (kind == "goods" || kind == "packs") {
        for (int index = 0; index < int(EItemType::Max); ++index) {
            const auto type = EItemType(index);
            // Packs are the goods whose design has the `Pack` form; they keep the triangle count
            // in their caption but show the front of the pack instead of the icon.
            if (kind == "packs" && art::DesignOf(type).form != art::GoodsForm::Pack) continue;
            exhibits.push_back({fmt::format("{} ({})", EnumName(type), art::GoodsModel(type).mesh->TriangleCount()),
                                kind == "packs" ? art::PackFront(type) : art::GoodsIcon(type)});
        }
        return exhibits;
    }
    const auto picture = kind == "ghosts" ? art::GhostPicture : art::MonsterPicture;
    for (const MonsterData* monster : art::EveryMonster())
        exhibits.push_back({monster->Name, picture(monster->MonsterType, pixels)});
    return exhibits;
}

Bitmap Framed(const Exhibit& exhibit, int pixels) {
    const auto side = float(pixels);
    Bitmap cell = art::Svg(side, side + kCaptionHeight)
                      .Rect(1, 1, side - 2, side + kCaptionHeight - 2, art::Rgb(0xC9DCE0))
                      .Text(side / 2, side + 6, exhibit.name, 13, art::kInk, side)
                      .ToBitmap();
    // Scales the picture to the full cell height and lets the width follow: at 200 pixels, a
    // picture of 50 by 100 becomes 100 by 200 and is then blended 50 pixels from the left.
    const Vec2 size = exhibit.picture.Size() * side / exhibit.picture.Size().y;
    cell.Blend(exhibit.picture.texture->ToBitmap().Resized(int(size.x), pixels), int(side - size.x) / 2, 0);
    return cell;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: contact-sheet monsters|ghosts|goods|packs|pad FILE.png [FIRST [COUNT [PIXELS]]]\n";
        return 2;
    }
    const auto number = [&](int index, int usual) { return index < argc ? std::atoi(argv[index]) : usual; };
    // A word that is no number reads as 0 and is raised to 32. The limits keep the columns between
    // 62 and 1; the usual 200 gives 10.
    const int pixels = std::clamp(number(5, 200), 32, kSheetWidth), columns = kSheetWidth / pixels;
    Window::OpenOffscreen({64, 64});

    const std::vector<Exhibit> exhibits = Exhibits(argv[1], pixels);
    const int first = std::clamp(number(3, 0), 0, int(exhibits.size()) - 1);
    const int count = std::clamp(number(4, 60), 1, int(exhibits.size()) - first);
    // Rows are rounded up so that a part-filled last row fits: 60 cells in 10 columns make 6 rows
    // of 216 pixels.
    Bitmap sheet(columns * pixels, (count + columns - 1) / columns * (pixels + kCaptionHeight), {255, 255, 255, 255});
    for (int i = 0; i < count; ++i)
        sheet.Blend(Framed(exhibits[first + i], pixels), i % columns * pixels, i / columns * (pixels + kCaptionHeight));
    const bool isSaved = sheet.SavePng(argv[2]);
    Renderer::Shutdown();
    // An error logged while drawing fails the run even when the file was written.
    return isSaved && Log::ErrorCount() == 0 ? 0 : 1;
}
