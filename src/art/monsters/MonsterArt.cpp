#include "art/monsters/MonsterArt.h"

#include "art/Mascots.h"
#include "game/persistence/InventoryBase.h"

namespace art {
namespace {

constexpr int kSide = 200;

Sprite Picture(void (*draw)(Svg&, EMonsterType), EMonsterType type, int pixels) {
    return Texture::Lazy(pixels, pixels, [=] {
        Svg svg(kSide, kSide);
        draw(svg.Push(kSide / 2, kSide / 2), type);
        return svg.Pop().ToBitmap(float(pixels) / kSide);
    });
}

}  // namespace

Sprite MonsterPicture(EMonsterType type, int pixels) { return Picture(DrawMonster, type, pixels); }

Sprite GhostPicture(EMonsterType type, int pixels) { return Picture(DrawGhost, type, pixels); }

void DrawMonster(Svg& svg, EMonsterType type) { DrawMascot(svg, Mascot(int(type) % kMascotCount)); }

void DrawGhost(Svg& svg, EMonsterType type) { DrawMonster(svg, type); }

void RegisterMonsterPictures() {
    MonsterDataAsset& sets = InventoryBase::Monsters();
    for (auto* set : {&sets.m_DataList, &sets.m_RuduvevDataList, &sets.m_ZededevOZUDataList, &sets.m_RazAveDataList,
                      &sets.m_SpecialCardImageList}) {
        for (MonsterData& monster : *set) {
            monster.Icon = [type = monster.MonsterType] { return MonsterPicture(type); };
            monster.GhostIcon = [type = monster.MonsterType] { return GhostPicture(type); };
        }
    }
}

}  // namespace art
