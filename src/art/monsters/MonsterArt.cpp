/*
 * Turns a monster's record into a drawing: SitterFor gathers its growth, seed, colours and tags,
 * ComposeBody has the part book build pieces from them and stands these on the floor line, and the
 * cutout painter puts them on the Svg. The ordinary picture, the ghost and the cutting outline
 * start from the same body, so they line up. Sprites wrap the drawings in a closure that scales
 * them to the pixels asked for.
 */
#include "art/monsters/MonsterArt.h"

#include <algorithm>
#include <cmath>

#include "art/monsters/PartBook.h"
#include "game/persistence/InventoryBase.h"

namespace art {
namespace {

constexpr float kSide = 2 * kPictureHalf;
constexpr float kFloor = 91;
constexpr Color kGhostInk = Rgb(0x2B2A6B), kGhostMid = Rgb(0x7FA6E8), kGhostLight = Rgb(0xEFFFFC);
constexpr Color kGhostGlow = Rgb(0x8CF5E4);

// The special list wins over the general lookup. The drawing functions test the result for null
// and then draw nothing.
const MonsterData* Find(EMonsterType type) {
    const MonsterData* special =
        InventoryBase::GetMonsterDataMatchWithType(InventoryBase::Monsters().m_SpecialCardImageList, type);
    return special ? special : InventoryBase::GetMonsterData(type);
}

Sitter SitterFor(const MonsterData& monster) {
    constexpr unsigned kMoods = 3;
    const MonsterLook& look = monster.Look;
    Sitter sitter;
    sitter.growth = std::min(float(monster.Rarity) / float(ERarity::Legendary), 1.f);
    // The type's own number is the seed, so a monster keeps its mood from one drawing to the next:
    // 7 gives mood1.
    sitter.seed = unsigned(monster.MonsterType);
    sitter.paints = {{"main", look.mainColor}, {"accent", look.accentColor}, {"ink", kInk}, {"gold", kGold}};
    sitter.tags = {"mood" + std::to_string(sitter.seed % kMoods), std::string(EnumName(monster.Rarity)),
                   std::string(EnumName(monster.ElementIndex)), look.bodyPlan, look.subject};
    sitter.tags.insert(sitter.tags.end(), look.features.begin(), look.features.end());
    return sitter;
}

Cutouts ComposeBody(const MonsterData& monster) {
    const MonsterLook& look = monster.Look;
    const Sitter sitter = SitterFor(monster);
    const std::string ownBody = look.bodyPlan + "." + look.subject;
    Cutouts body = ComposePart(HasPart(ownBody) ? ownBody : look.bodyPlan, sitter);
    // Every third family of animals faces the other way.
    if (monster.ElementIndex <= EElementIndex::Wind && int(look.family) % 3 == 2) Mirror(body);
    // The young are drawn smaller, so that a family is seen to grow.
    const float half =
        monster.ElementIndex <= EElementIndex::Wind ? std::lerp(76.f, 94.f, std::sqrt(sitter.growth)) : 92;
    // No growth gives a box of 152 by 152. Full growth gives 188 across but only 184 in height, so
    // the top stays at -93, inside the picture.
    FitInto(body, {-half, kFloor - 2 * std::min(half, 92.f)}, {half, kFloor});
    return body;
}

Color Ghostly(Color color) {
    const float light = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
    // Spreads brightness from 0.15 to about 0.84 over the levels 0 to 2: below 1 they run from ink
    // to mid, above it from mid to light. A brightness of 0.4 gives 0.725.
    const float level = std::clamp((light - 0.15f) * 2.9f, 0.f, 2.f);
    return Alpha(level < 1 ? Mix(kGhostInk, kGhostMid, level) : Mix(kGhostMid, kGhostLight, level - 1), color.a);
}

Sprite Picture(void (*draw)(Svg&, EMonsterType), EMonsterType type, int pixels) {
    return Texture::Drawn(pixels, pixels, [=](Vec2i size) {
        Svg svg(kSide, kSide);
        draw(svg.Push(kSide / 2, kSide / 2), type);
        // The drawing is 200 units wide whatever the bitmap; 320 pixels make a scale of 1.6.
        return svg.Pop().ToBitmap(float(size.x) / kSide);
    });
}

}  // namespace

Sprite MonsterPicture(EMonsterType type, int pixels) { return Picture(DrawMonster, type, pixels); }

Sprite GhostPicture(EMonsterType type, int pixels) { return Picture(DrawGhost, type, pixels); }

void DrawMonster(Svg& svg, EMonsterType type) {
    const MonsterData* monster = Find(type);
    if (!monster) return;
    // The aura goes down first to stay behind the body. It is not passed through FitInto, so its
    // part has to be laid out in picture units.
    PaintCutouts(svg, ComposePart("aura", SitterFor(*monster)), kInk);
    DrawMonsterAlone(svg, type);
}

void DrawMonsterAlone(Svg& svg, EMonsterType type) {
    const MonsterData* monster = Find(type);
    if (!monster) return;
    const Cutouts body = ComposeBody(*monster);
    // Half of the 5.2 shows outside the shapes, which makes the outer contour heavier than the
    // lines within.
    PaintSilhouette(svg, body, kInk, 5.2f);
    PaintCutouts(svg, body, kInk);
}

void DrawGhost(Svg& svg, EMonsterType type) {
    const MonsterData* monster = Find(type);
    if (!monster) return;
    Cutouts body = ComposeBody(*monster);
    for (Cutout& piece : body) piece.color = Ghostly(piece.color);
    svg.Circle(0, 0, kPictureHalf, svg.Radial(kGhostGlow, Alpha(kGhostGlow, 0)));
    PaintSilhouette(svg, body, kGhostGlow, 9);
    PaintCutouts(svg, body, kGhostInk);
}

std::vector<Vec2> MonsterOutline(EMonsterType type, int corners) {
    // Puts the cut 4 units out, beyond the 2.6 that the ink backing reaches.
    constexpr float kSeam = 4;
    std::vector<Outline> shapes;
    for (const Cutout& piece : ComposeBody(*Find(type))) {
        if (piece.kind != Cutout::Kind::Glow && piece.kind != Cutout::Kind::Mark) shapes.push_back(piece.outline);
    }
    return Simplified(OutlineAround(shapes, kMonsterHeart, kSeam), corners);
}

std::vector<MonsterData*> EveryMonster() {
    MonsterDataAsset& sets = InventoryBase::Monsters();
    std::vector<MonsterData*> monsters;
    for (auto* set : {&sets.m_DataList, &sets.m_RuduvevDataList, &sets.m_ZededevOZUDataList, &sets.m_RazAveDataList,
                      &sets.m_SpecialCardImageList}) {
        for (MonsterData& monster : *set) monsters.push_back(&monster);
    }
    return monsters;
}

void RegisterMonsterPictures() {
    for (MonsterData* monster : EveryMonster()) {
        // Captures the type, not the record. Find looks it up anew, so two records of one type
        // show the same picture.
        monster->Icon = [type = monster->MonsterType] { return MonsterPicture(type); };
        monster->GhostIcon = [type = monster->MonsterType] { return GhostPicture(type); };
    }
}

}  // namespace art
