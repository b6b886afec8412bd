#include "art/goods/Goods.h"

#include "engine/render/Studio.h"
#include "game/persistence/InventoryBase.h"

namespace art {

// PENDING(Goods): a printed model for each item type in place of these blocks.
const Model& GoodsModel(EItemType type) {
    return Cached("Goods " + std::string(EnumName(type)), [type](MeshBuilder& b) {
        const Vec3 size = InventoryBase::GetItemData(type).colliderScale;
        b.Box({0, size.y / 2, 0}, size, Color::Hsv(0.03f + 0.382f * float(type), 0.62f, 0.9f));
        b.Panel({0, size.y * 0.6f, -size.z / 2 - 0.001f}, {size.x * 0.7f, size.y * 0.4f}, kPaper);
    });
}

Sprite PackFront(EItemType type) { return GoodsIcon(type); }

Sprite GoodsIcon(EItemType type) {
    const Model& model = GoodsModel(type);
    return Studio::Picture(model.mesh, model.materials);
}

}  // namespace art
