/*
 * Copies textures into the cells of one shared sheet and hands out where each copy lies. Find
 * returns a known cell at once; otherwise it prepares the texture and, if TextureBudget grants
 * time, paints it over the cell unseen for longest, answering with a blank until that succeeds. A
 * cell's owner and the entry in cellOf point at each other and must change together. EndFrame
 * advances the count that protects cells used in the current frame.
 */
#include "engine/render/gl/Thumbnails.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/gl/FlatBatch.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/TextureBudget.h"

namespace Thumbnails {
namespace {

constexpr int kCell = 64;
// A cell is 64, 32, 16 and 8 pixels wide on the four levels.
constexpr int kLevels = 4;
// Half a texel of the coarsest level, so that neighbours never bleed in.
constexpr int kGutter = 4;
constexpr Vec2i kCells{32, 24};
constexpr Vec2i kSheetSize{kCells.x * kCell, kCell* kCells.y};

// The first two cells are reserved, so the search for a cell to reuse starts at 2. kNoCell is a
// remembered refusal and must never index `cells`.
enum : int { kWhiteCell, kBlankCell, kFirstFreeCell, kNoCell = -1 };
constexpr Color kBlank{0.62f, 0.58f, 0.55f, 1};

struct Cell {
    const Texture* owner = nullptr;
    int lastFrame = 0;
};

struct State {
    std::vector<Cell> cells = std::vector<Cell>(kCells.x * kCells.y);
    std::unordered_map<const Texture*, int> cellOf;
    // Starts above the 0 in fresh cells, which would otherwise look used in this frame and make
    // the sheet seem full.
    int frame = 1;
};

// Never destroyed, because textures may outlive any static.
State& Shared() {
    static State& state = *new State;
    return state;
}

// Cell 35 is column 3 of row 1, so its corner is at (192, 64).
Vec2i CornerOf(int cell) { return Vec2i(cell % kCells.x, cell / kCells.x) * kCell; }

UvRect UvOf(int cell) {
    const Vec2i corner = CornerOf(cell);
    return {Vec2(corner + kGutter) / Vec2(kSheetSize), Vec2(corner + kCell - kGutter) / Vec2(kSheetSize)};
}

// Level by level: making the whole sheet's mipmaps anew would cost far more. The picture's edge fills the gutter.
void Paint(GpuTexture& sheet, int cell, const TexturePtr& picture, Color color) {
    // The picture fills the inner 56 pixels, and its coordinates run on by 4/56, from -0.071 to
    // 1.071, across the gutter. This counts on clamping at the edges, so Make refuses textures
    // that repeat.
    constexpr float kOverhang = float(kGutter) / (kCell - 2 * kGutter);
    const Vec2i corner = CornerOf(cell);
    const auto vertex = [&](float across, float down) {
        const Vec2 pixel = Vec2(corner) + Vec2(across, down) * float(kCell);
        // Cells are counted from the top, but the plane's y grows upward.
        return DrawVertex{{pixel.x, float(kSheetSize.y) - pixel.y},
                          Vec2(across, down) * (1 + 2 * kOverhang) - kOverhang,
                          Pixel::From(color)};
    };
    DrawList list;
    list.AddQuad(picture, vertex(0, 0), vertex(1, 0), vertex(1, 1), vertex(0, 1));
    const Gpu::MakingPicture making;

    for (int level = 0; level < kLevels; ++level) {
        sheet.Framebuffer(level);
        // The plane keeps its extent while the pixel size halves, so the same quad lands on the
        // same cell at each level: level 2 is 512 by 384.
        DrawOverlay(list, Viewpoint::Plane(kSheetSize, kSheetSize >> level, Viewpoint::Rows::TopFirst), false);
    }
}

void StartSheet(Texture& texture) {
    State& state = Shared();
    // A newly made sheet holds no copies, so the old entries would point at empty cells.
    state.cellOf.clear();
    std::ranges::fill(state.cells, Cell{});

    GpuTexture& sheet = texture.Upload();
    Gpu::BindTexture(Gpu::kPictureUnit, sheet);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLevels - 1);
    // Comes before Paint, which draws into the levels one by one and needs them to exist.
    sheet.UpdateMipmaps();
    Paint(sheet, kWhiteCell, nullptr, kWhite);
    Paint(sheet, kBlankCell, nullptr, kBlank);
}

// Takes the cell that has not been seen for longest.
int Make(const TexturePtr& texture) {
    State& state = Shared();
    // Storing the refusal lets later calls of Find answer at once, until Forget removes it.
    if (texture->Upload().options.repeat) return state.cellOf[texture.get()] = kNoCell;

    const auto oldest =
        std::ranges::min_element(state.cells.begin() + kFirstFreeCell, state.cells.end(), {}, &Cell::lastFrame);
    // Even the oldest cell was used this frame, and repainting it could change what has been drawn
    // from it. Nothing is stored, so a later frame tries again.
    if (oldest->lastFrame == state.frame) return kNoCell;
    // The former owner loses its entry as the cell changes hands; for a free cell the key is null
    // and nothing is erased.
    state.cellOf.erase(std::exchange(oldest->owner, texture.get()));
    const int cell = int(oldest - state.cells.begin());
    Paint(Sheet()->Upload(), cell, texture, kWhite);
    return state.cellOf[texture.get()] = cell;
}

}  // namespace

void EndFrame() { ++Shared().frame; }

std::optional<Place> Find(const TexturePtr& texture) {
    State& state = Shared();
    // Must precede the lookup: if the sheet has to be started anew, StartSheet empties cellOf, and
    // a cell found earlier would be stale.
    Sheet()->Upload();
    int cell = kNoCell;
    if (const auto known = state.cellOf.find(texture.get()); known != state.cellOf.end()) {
        cell = known->second;
    } else if (!texture->Prepare() || !TextureBudget::SpendTimeOn([&] { cell = Make(texture); })) {
        return Place{UvOf(kBlankCell)};
    }
    if (cell == kNoCell) return {};
    state.cells[cell].lastFrame = state.frame;
    return Place{UvOf(cell), true};
}

bool IsOnSheet(const Texture& texture) {
    const auto known = Shared().cellOf.find(&texture);
    return known != Shared().cellOf.end() && known->second != kNoCell;
}

void Forget(const Texture& texture) {
    State& state = Shared();
    const auto entry = state.cellOf.extract(&texture);
    // The cell keeps its lastFrame, so one used this frame is not painted over until a later one.
    if (entry && entry.mapped() != kNoCell) state.cells[entry.mapped()].owner = nullptr;
}

const TexturePtr& Sheet() {
    static const TexturePtr sheet = Texture::Target(kSheetSize.x, kSheetSize.y, StartSheet);
    return sheet;
}

Vec2 WhiteUv() { return UvOf(kWhiteCell).At(Vec2(0.5f)); }

}  // namespace Thumbnails
