/*
 * Turns an item's design into a model, a simpler mesh for far away, an icon and a flat pack front.
 * BuildGoods picks a builder by form; the builder has PrintSheet make one texture, takes its
 * material into use and then lays parts of the front and lid print on the faces. Plain faces share
 * that material by reading its white texel through kBlank. Finished work is kept per item, in
 * Cached or in static maps that have no lock, so the public functions belong on one thread.
 */
#include "art/goods/Goods.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "art/goods/Packaging.h"
#include "art/monsters/MonsterArt.h"
#include "engine/render/Renderer.h"
#include "engine/render/Studio.h"
#include "game/persistence/InventoryBase.h"

namespace art {
namespace {

constexpr float kMillimetres = 1000;
constexpr float kTurn = 6.2831853f;
// Print stays bright in the shade of a shelf.
constexpr Color kGloss{0.28f, 0.28f, 0.28f, 1};
// The texel that plain paint is multiplied by; every sheet keeps it white.
constexpr UvRect kBlank{Vec2(0), Vec2(0)};

// The one texture of a kind of goods: a white margin, the front, and the lid under it.
struct Sheet {
    MaterialPtr material;
    UvRect front;
    UvRect lid;
};

// Sizes are in metres. The longer side of a front gets about the same number of pixels whatever its size.
Sheet PrintSheet(const GoodsDesign& design, Vec2 frontSize, Vec2 lidSize = {1, 0}) {
    constexpr float kPixelsAlong = 270, kMarginPixels = 2;
    // The lid is scaled to the width of the front with its proportions kept: a lid of 0.1 by 0.05
    // on a front 94 wide becomes 94 by 47. The default lid has no height, which leaves it out.
    const Vec2 front = frontSize * kMillimetres, lid(front.x, front.x * lidSize.y / lidSize.x);
    // A front of 100 by 200 gets a scale of 1.35 and so 270 pixels along. Above 270 millimetres
    // the scale stays at 1, so a front of 300 gets 300 pixels. Dividing the margin by the scale
    // keeps it at two pixels.
    const float scale = std::max(kPixelsAlong / std::max(front.x, front.y), 1.f), margin = kMarginPixels / scale;
    const Vec2 size(front.x, margin + front.y + lid.y);
    const glm::ivec2 pixels = glm::round(size * scale);
    // Rasterised on a worker thread, so that a row of goods icons does not stall the frame that first shows it. The
    // lettering is laid out here: the text library serves one thread.
    Svg svg(size.x, size.y);
    DrawFront(svg.Background(design.color).Push(0, margin), design, front);
    if (lid.y > 0) {
        // This offset adds to the margin pushed before, so the lid starts right below the front.
        // The Pop after it undoes this one alone; the one in the capture below undoes the margin.
        DrawLid(svg.Push(0, front.y), design, lid);
        svg.Pop();
    }
    // The drawing and the scale are captured by value, because the locals are gone by the time a
    // worker may run this.
    const TexturePtr texture = Texture::MadeAside(pixels.x, pixels.y, [svg = svg.Pop(), scale] {
        Bitmap bitmap = svg.ToBitmap(scale);
        // kBlank reads this corner, so any other colour here would tint each plain face. The
        // margin keeps the front's print away from it.
        bitmap.At(0, 0) = Pixel::From(kWhite);
        return bitmap;
    });
    // The front stops one texel above the seam and the lid starts one below, so that smoothing
    // does not mix them at the edge. Without a lid the seam is 1 and the lid's rectangle is of no
    // use.
    const float seam = (margin + front.y) / size.y, texel = 1 / float(pixels.y);
    const MaterialPtr material = PrintMaterial(texture);
    material->emission = kGloss;
    return {material, {{0, margin / size.y}, {1, seam - texel}}, {{0, seam + texel}, {1, 1}}};
}

UvRect Band(const UvRect& print, float from, float to) { return {print.At({0, from}), print.At({1, to})}; }

// 12 triangles: the same print front and back, and a printed or plain top.
void AddCarton(MeshBuilder& b, Vec3 size, float bottom, Color color, UvRect front, UvRect top = kBlank) {
    // Colour and texture are multiplied, so a printed face is painted white to keep its print
    // true, and a blank one takes the carton's colour.
    const auto paint = [&](const UvRect& uv) { return uv == kBlank ? color : kWhite; };
    const float middle = bottom + size.y / 2;
    for (const float yaw : {0.f, 180.f}) {
        const auto turn = b.At({}, {0, yaw, 0});
        b.Panel({0, middle, -size.z / 2}, {size.x, size.y}, paint(front), front);
        // This turn is made inside the one above, so the two passes draw the sides at 90 and 270
        // degrees. Width and distance swap x and z for the same reason.
        const auto side = b.At({}, {0, 90, 0});
        b.Panel({0, middle, -size.x / 2}, {size.z, size.y}, color, kBlank);
    }
    b.Tile({0, bottom + size.y, 0}, {size.x, size.z}, paint(top), top);
    const auto under = b.At({0, bottom, 0}, {180, 0, 0});
    b.Tile({}, {size.x, size.z}, color, kBlank);
}

// 4 triangles: a card that stands on the goods and can be read from both sides.
void AddHeader(MeshBuilder& b, Vec3 centre, Vec2 size, Color color, UvRect print) {
    // The second pass turns the card instead of showing its back, so the print is not mirrored
    // from behind.
    for (const float yaw : {0.f, 180.f}) {
        const auto turn = b.At(centre, {0, yaw, 0});
        b.Panel({}, size, color, print);
    }
}

// A pillow of foil: flat behind, and pressed flat at both ends. 12 triangles; from a distance a slab of 8.
void BuildPack(MeshBuilder& b, const GoodsDesign& design, Vec3 size, bool isDistant) {
    const Sheet sheet = PrintSheet(design, size);
    b.Use(sheet.material);
    // Heights of the four rows of corners, as shares measured down from the top. The same shares
    // cut the print into bands, so it follows the folds without a jump.
    constexpr float kSlope = 1.6f * kCrimpShare, kShares[] = {0, kSlope, 1 - kSlope, 1};
    const auto corner = [&](float side, int row) {
        // The end rows have the full width and lie towards the back; the two middle rows are drawn
        // in to 95 percent and pushed to the front.
        const bool isEnd = row == 0 || row == 3;
        return Vec3(side * size.x * (isEnd ? 0.5f : 0.475f), size.y * (1 - kShares[row]),
                    size.z * (isEnd ? 0.3f : -0.5f));
    };
    // The corners run from +x to -x, which turns this face to the back and lets its print read the
    // right way round.
    b.Quad(corner(1, 0), corner(-1, 0), corner(-1, 3), corner(1, 3), kWhite, sheet.front);
    if (isDistant) {
        // Takes the height from the given row but the width and depth from a middle row, which
        // gives one flat front in place of three bands.
        const auto front = [&](float side, int row) {
            return Vec3(corner(side, 1).x, corner(side, row).y, corner(side, 1).z);
        };
        b.Quad(front(-1, 0), front(1, 0), front(1, 3), front(-1, 3), kWhite, sheet.front);
        b.Quad(front(1, 0), corner(1, 0), corner(1, 3), front(1, 3), design.color, kBlank);
        b.Quad(corner(-1, 0), front(-1, 0), front(-1, 3), corner(-1, 3), design.color, kBlank);
        return;
    }
    for (int row = 0; row < 3; ++row) {
        b.Quad(corner(-1, row), corner(1, row), corner(1, row + 1), corner(-1, row + 1), kWhite,
               Band(sheet.front, kShares[row], kShares[row + 1]));
    }
    // Rows 0 and 3 lie at the back and 1 and 2 at the front, so one quad closes the whole side.
    b.Quad(corner(1, 1), corner(1, 0), corner(1, 3), corner(1, 2), design.color, kBlank);
    b.Quad(corner(-1, 0), corner(-1, 1), corner(-1, 2), corner(-1, 3), design.color, kBlank);
}

void BuildCarton(MeshBuilder& b, const GoodsDesign& design, Vec3 size) {
    const Sheet sheet = PrintSheet(design, size, {size.x, size.z});
    b.Use(sheet.material);
    AddCarton(b, size, 0, Darker(design.color, 0.15f), sheet.front, sheet.lid);
}

void BuildLiddedBox(MeshBuilder& b, const GoodsDesign& design, Vec3 size, Color sides) {
    // The lid keeps the full width and the body 94 percent of it: on a box 0.1 wide the lid stands
    // out by 0.003 on each side.
    const Vec3 body = size * Vec3(0.94f, 0.8f, 0.93f);
    const Sheet sheet = PrintSheet(design, body, {size.x, size.z});
    b.Use(sheet.material);
    AddCarton(b, body, 0, sides, sheet.front);
    AddCarton(b, {size.x, size.y - body.y, size.z}, body.y, Darker(design.color, 0.3f), kBlank, sheet.lid);
}

void BuildBinder(MeshBuilder& b, const GoodsDesign& design, Vec3 size) {
    const Sheet sheet = PrintSheet(design, size);
    b.Use(sheet.material);
    AddCarton(b, size, 0, Darker(design.color, 0.4f), sheet.front);
    // Lies half a millimetre above the carton's top, as two faces at the same height would
    // flicker.
    b.Tile({size.x * 0.03f, size.y + 0.0005f, 0}, {size.x * 0.9f, size.z * 0.7f}, kPaper, kBlank);
}

void BuildHangingCarton(MeshBuilder& b, const GoodsDesign& design, Vec3 size) {
    const Vec3 body = size * Vec3(1, 0.88f, 1);
    // The tab fills the height that the body leaves, so body and tab together come to exactly
    // size.y. The lid print takes the tab's shape.
    const Vec2 tab(size.x * 0.5f, size.y - body.y);
    const Sheet sheet = PrintSheet(design, body, tab);
    b.Use(sheet.material);
    AddCarton(b, body, 0, design.color, sheet.front);
    AddHeader(b, {0, body.y + tab.y / 2, size.z * 0.3f}, tab, kWhite, sheet.lid);
}

// A carton whose top rises to a ridge.
void BuildGabledCarton(MeshBuilder& b, const GoodsDesign& design, Vec3 size) {
    const Vec3 body = size * Vec3(1, 0.86f, 1), half = size / 2.f;
    // Each slope covers half the depth plus its rise, so its print is made 0.6 of the depth high,
    // not half.
    const Sheet sheet = PrintSheet(design, body, {size.x, size.z * 0.6f});
    b.Use(sheet.material);
    AddCarton(b, body, 0, design.color, sheet.front);
    for (const float yaw : {0.f, 180.f}) {
        const auto turn = b.At({}, {0, yaw, 0});
        const Vec3 ridge(half.x, size.y, 0), eave(half.x, body.y, -half.z), mirror(-1, 1, 1);
        b.Quad(ridge * mirror, ridge, eave, eave * mirror, kWhite, sheet.lid);
        // Closes the gable at +x; the second pass, turned by 180 degrees, closes the one at -x.
        b.Triangle(ridge, eave * Vec3(1, 1, -1), eave, design.color);
    }
}

// Six sides, with the print across three of them twice over.
void BuildCan(MeshBuilder& b, const GoodsDesign& design, Vec3 size) {
    const float radius = size.x / 2, height = size.y * 0.8f;
    const Sheet sheet = PrintSheet(design, {size.x, height});
    b.Use(sheet.material);
    // Seen from the front, three sides of a hexagon take up a quarter, a half and a quarter of its
    // width. Cutting the print in the same shares makes it look undistorted from there.
    constexpr float kCap = 0.66f, kAcross[] = {0, 0.25f, 0.75f, 1};
    for (int side = 0; side < 6; ++side) {
        const auto at = [&](int step, float reach, float y) {
            const float angle = float(side + step) * kTurn / 6;
            return Vec3(-std::cos(angle) * radius * reach, y, -std::sin(angle) * radius * reach);
        };
        const UvRect print{sheet.front.At({kAcross[side % 3], 0}), sheet.front.At({kAcross[side % 3 + 1], 1})};
        b.Quad(at(0, 1, height), at(1, 1, height), at(1, 1, 0), at(0, 1, 0), kWhite, print);
        // The shoulder is a cone that runs on inside the cap. The cap starts at the cone's lower
        // edge, so no gap shows where they meet.
        b.Triangle({0, height + radius / 2, 0}, at(1, 1, height), at(0, 1, height), kSteel);
        b.Quad(at(0, kCap, size.y), at(1, kCap, size.y), at(1, kCap, height), at(0, kCap, height), kCoral, kBlank);
        b.Triangle({0, size.y, 0}, at(1, kCap, size.y), at(0, kCap, size.y), kCoral);
    }
}

// A twenty-sided die on a stand.
void BuildDice(MeshBuilder& b, const GoodsDesign& design, Vec3 size) {
    constexpr int kAround = 5;
    const Vec3 stand = size * Vec3(0.9f, 0.2f, 0.9f);
    // The front is a strip of five cells of 0.03 by 0.027, each close to the shape of one face.
    // The lid takes the width and height of the stand and is printed on the stand's front and
    // back.
    const Sheet sheet = PrintSheet(design, {0.15f, 0.027f}, stand);
    b.Use(sheet.material);
    AddCarton(b, stand, 0, Darker(design.color, 0.35f), sheet.lid);

    const float radius = size.y * 0.48f;
    // The top tip touches size.y. The lower one comes down to 0.04 of the height, inside the stand
    // that ends at 0.2, so the die looks sunk into it.
    const auto centre = b.At({0, size.y - radius, 0}, Vec3(0), Vec3(radius));
    // Corners of an icosahedron of radius 1: two rings of five at heights 0.447 and -0.447, half a
    // step apart, plus a tip above and below.
    const auto ring = [](float step, float y) {
        return Vec3(0.894f * std::sin(step * kTurn / kAround), y, -0.894f * std::cos(step * kTurn / kAround));
    };
    int face = 0;
    for (float i = 0; i < kAround; ++i) {
        const Vec3 upper = ring(i, 0.447f), nextUpper = ring(i + 1, 0.447f);
        const Vec3 left = ring(i - 0.5f, -0.447f), right = ring(i + 0.5f, -0.447f);
        // Each step adds two faces of the belt, one of the upper cap and one of the lower, so five
        // steps make twenty. The first entry names the array type that the others are read as.
        for (const auto& [tip, baseRight, baseLeft] : {std::array{upper, right, left},
                                                       {right, upper, nextUpper},
                                                       {Vec3(0, 1, 0), nextUpper, upper},
                                                       {Vec3(0, -1, 0), left, right}}) {
            // The first step uses cells 0 to 3 and the next 4, 0, 1 and 2, so each cell appears on
            // four faces.
            const auto column = float(face++ % kAround);
            const auto uv = [&](float across, float down) {
                return sheet.front.At({(column + across) / kAround, down});
            };
            b.PrintedTriangle({tip, baseRight, baseLeft}, {uv(0.5f, 0), uv(1, 1), uv(0, 1)});
        }
    }
}

// A monster as a stuffed shape: its outline, swelling to the printed front and to a plain back.
void AddStuffedMonster(MeshBuilder& b, const GoodsDesign& design, const UvRect& print, Vec3 room, float bottom,
                       int corners) {
    // The shape is built as a fan round kMonsterHeart, so each corner has to be in a straight line
    // of sight from there. An empty outline would break the next line.
    const std::vector<Vec2> outline = MonsterOutline(design.monster, corners);
    Vec2 min = outline.front(), max = min;
    for (const Vec2& point : outline) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // Fills the room on both axes, but stretches neither more than 1.2 times the even fit. A shape
    // of 100 by 50 in a room of 0.1 by 0.1 gets scales of 0.001 and 0.0012.
    const Vec2 scale =
        glm::min(Vec2(room) / (max - min), 1.2f * std::min(room.x / (max.x - min.x), room.y / (max.y - min.y)));
    struct Point {
        Vec3 at, normal;
        Vec2 uv;
    };
    // A reach of 0 is the heart and 1 the rim; a depth of -1 is the front of the room and 1 its
    // back. The index wraps, so the last corner joins the first.
    const auto point = [&](size_t index, float reach, float depth) {
        const Vec2 rim = outline[index % outline.size()], drawn = glm::mix(kMonsterHeart, rim, reach);
        // Squaring the reach leaves the normals straight near the heart and leans them outwards at
        // the rim, which makes the few triangles look round.
        const Vec2 out = glm::normalize(rim - kMonsterHeart) * reach * reach * 0.7f;
        return Point{
            {(drawn.x - (min.x + max.x) / 2) * scale.x, bottom + (max.y - drawn.y) * scale.y, depth * room.z / 2},
            {out.x, 0.25f - out.y, depth > 0.5f ? 1 : -1},
            print.At(drawn / 200.f + 0.5f)};
    };
    const auto add = [&](const Point& p, const Point& q, const Point& r) {
        b.PrintedTriangle({p.at, q.at, r.at}, {p.uv, q.uv, r.uv}, {{p.normal, q.normal, r.normal}});
    };
    constexpr float kRim = 0.1f, kShoulder = 0.68f, kShoulderDepth = -0.62f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point rim = point(i, 1, kRim), nextRim = point(i + 1, 1, kRim);
        const Point shoulder = point(i, kShoulder, kShoulderDepth), next = point(i + 1, kShoulder, kShoulderDepth);
        // Three printed triangles and a plain one for each corner: 32 corners make 128 triangles,
        // 12 make 48.
        add(point(i, 0, -1), shoulder, next);
        add(shoulder, rim, nextRim);
        add(shoulder, nextRim, next);
        b.Triangle(point(i, 0, 1).at, nextRim.at, rim.at, ClothColor(design));
    }
}

// Corners of a stuffed monster's outline, close by and from a distance.
constexpr int kPlushCorners = 32, kDistantPlushCorners = 12;

void BuildPlush(MeshBuilder& b, const GoodsDesign& design, Vec3 size, bool isDistant) {
    // The print is square, like the drawing that the monster's outline is measured in.
    const Sheet sheet = PrintSheet(design, Vec2(size.x));
    b.Use(sheet.material);
    AddStuffedMonster(b, design, sheet.front, size * Vec3(1, 1, 0.8f), 0,
                      isDistant ? kDistantPlushCorners : kPlushCorners);
}

// On a plinth with its name; a figure also has the card that it was sold on behind it.
void BuildShowpiece(MeshBuilder& b, const GoodsDesign& design, Vec3 size, bool isDistant) {
    const bool isCarded = design.form == GoodsForm::Figure;
    const Vec3 plinth = size * (isCarded ? Vec3(1, 0.15f, 1) : Vec3(0.86f, 0.19f, 0.8f));
    const Sheet sheet = PrintSheet(design, Vec2(size.x), plinth);
    b.Use(sheet.material);
    AddCarton(b, plinth, 0, design.color, sheet.lid);
    float floor = plinth.y;
    if (isCarded) {
        // Leaves a strip as high as the plinth for the name: with a height of 0.2 and a plinth of
        // 0.03, the card runs from 0.03 to 0.17 and the strip on to 0.2.
        const Vec2 card(size.x, size.y - floor - plinth.y);
        AddHeader(b, {0, floor + card.y / 2, size.z / 2}, card, Lighter(design.color, 0.5f), kBlank);
        AddHeader(b, {0, size.y - plinth.y / 2, size.z / 2}, plinth, kWhite, sheet.lid);
    } else {
        AddCarton(b, plinth * Vec3(0.8f, 0.3f, 0.8f), floor, design.accent, kBlank);
        // The monster stands on the step, so the floor rises by the step's height, and the room
        // left above shrinks with it.
        floor += plinth.y * 0.3f;
    }
    AddStuffedMonster(b, design, sheet.front, {size.x, size.y - floor, size.z * 0.5f}, floor,
                      (isDistant ? kDistantPlushCorners : kPlushCorners) - 1);
}

void BuildGoods(MeshBuilder& b, const GoodsDesign& design, Vec3 size, bool isDistant) {
    // There is no default, so a compiler can warn when a new form has no builder.
    switch (design.form) {
        case GoodsForm::Pack: return BuildPack(b, design, size, isDistant);
        case GoodsForm::CardBox:
        case GoodsForm::Playmat: return BuildCarton(b, design, size);
        case GoodsForm::Can: return BuildCan(b, design, size);
        case GoodsForm::DeckBox: return BuildLiddedBox(b, design, size, design.color);
        case GoodsForm::BulkBox: return BuildLiddedBox(b, design, size, kCardboard);
        case GoodsForm::Binder: return BuildBinder(b, design, size);
        case GoodsForm::Dice: return BuildDice(b, design, size);
        case GoodsForm::Sleeves: return BuildHangingCarton(b, design, size);
        case GoodsForm::StarterDeck: return BuildGabledCarton(b, design, size);
        case GoodsForm::Plush: return BuildPlush(b, design, size, isDistant);
        case GoodsForm::Figure:
        case GoodsForm::Statue: return BuildShowpiece(b, design, size, isDistant);
    }
}

// Has to name the same forms whose builders take isDistant. One left out here would never show its
// simpler shape.
bool HasDistantForm(EItemType type) {
    const GoodsForm form = DesignOf(type).form;
    return form == GoodsForm::Pack || form == GoodsForm::Plush || form == GoodsForm::Figure ||
           form == GoodsForm::Statue;
}

}  // namespace

const Model& GoodsModel(EItemType type) {
    return Cached("Goods " + std::string(EnumName(type)), [type](MeshBuilder& b) {
        // The item's collider gives the size, so the model fills the space that the item takes up.
        BuildGoods(b, DesignOf(type), InventoryBase::GetItemData(type).colliderScale, false);
    });
}

MeshPtr DistantGoodsMesh(EItemType type) {
    // Null tells the caller that this item has no simpler mesh.
    if (!HasDistantForm(type)) return nullptr;
    // The print is laid out alike, so the near model's material fits. The far one's own is never drawn, so only the
    // mesh is kept, and not the recipe of a print beside it.
    static std::map<EItemType, MeshPtr> meshes;
    // The first request adds an empty entry, filled below. References into a map stay valid as it
    // grows.
    MeshPtr& mesh = meshes[type];
    if (mesh) return mesh;
    MeshBuilder builder;
    BuildGoods(builder, DesignOf(type), InventoryBase::GetItemData(type).colliderScale, true);
    mesh = builder.Build().mesh;
    return mesh;
}

Sprite GoodsIcon(EItemType type) {
    const Model& model = GoodsModel(type);
    // Seen from further round, a long box fills more of its square.
    const float yaw = DesignOf(type).form == GoodsForm::Playmat ? 48 : 18;
    return Studio::Picture(model.mesh, model.materials,
                           {.width = 192, .height = 192, .yaw = yaw, .pitch = 14, .margin = 0.03f});
}

void RehearseGoodsIcon() {
    // The bitmap is thrown away; the call is made to run the way from model to icon once, and the
    // pack's model stays cached.
    if (Renderer::IsAvailable()) GoodsIcon(EItemType::BasicCardPack).texture->ToBitmap();
}

Sprite PackFront(EItemType type) {
    constexpr Vec2 kSize(90, 140);
    constexpr float kScale = 5;
    static std::map<EItemType, TexturePtr> fronts;
    TexturePtr& front = fronts[type];
    if (front) return front;
    // Laid out here, for the text library serves one thread, and rasterised aside.
    Svg svg(kSize.x, kSize.y);
    DrawFront(svg, DesignOf(type), kSize);
    // Stores the texture in the map's entry as it returns it, so later calls skip the drawing. At
    // a scale of 5, the 90 by 140 drawing becomes 450 by 700 pixels.
    return front = svg.ToTexture(kScale);
}

}  // namespace art
