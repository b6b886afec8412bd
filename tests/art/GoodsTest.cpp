/*
 * Goes through the item types by number and checks each one's design, triangle budget and fit. The
 * close model is compared with its plainer distant mesh, if there is one, and with the collider
 * size from the item data.
 */
#include "art/goods/Goods.h"

#include <gtest/gtest.h>

#include "art/goods/Designs.h"
#include "engine/render/Mesh.h"
#include "game/persistence/InventoryBase.h"

TEST(GoodsTest, EveryKindHasADesignFitsItsPlaceAndIsCheapToDraw) {
    constexpr float kSlack = 0.002f;
    for (int index = 0; index < int(EItemType::Max); ++index) {
        const auto type = EItemType(index);
        SCOPED_TRACE(EnumName(type));
        const art::GoodsDesign design = art::DesignOf(type);
        EXPECT_TRUE(!design.title.empty() || design.monster != EMonsterType::None);

        const art::Model& model = art::GoodsModel(type);
        EXPECT_EQ(model.materials.size(), 1u);
        // Toys are sculpted shapes and may use 150 triangles; other goods get 40.
        EXPECT_LE(model.mesh->TriangleCount(), EnumName(type).starts_with("Toy") ? 150 : 40);
        // From afar a toy costs what a box does.
        const MeshPtr distant = art::DistantGoodsMesh(type);
        if (EnumName(type).starts_with("Toy")) {
            EXPECT_LE(distant->TriangleCount(), 80);
        }
        // Other goods may have no distant mesh, but a toy must, as the check above dereferences
        // it. Equal submesh counts let one material list serve both meshes.
        if (distant) {
            EXPECT_LT(distant->TriangleCount(), model.mesh->TriangleCount());
            EXPECT_EQ(distant->SubMeshes().size(), model.mesh->SubMeshes().size());
        }

        const Vec3 size = InventoryBase::GetItemData(type).colliderScale;
        const MeshBounds& bounds = model.mesh->Bounds();
        EXPECT_NEAR(bounds.min.y, 0, kSlack);
        // Goods stand on their origin and are centred on it sideways. A collider of (0.2, 0.3,
        // 0.1) allows x up to 0.102, y up to 0.302 and z up to 0.052.
        EXPECT_TRUE(glm::all(glm::lessThan(bounds.max, size * Vec3(0.5f, 1, 0.5f) + kSlack)));
        EXPECT_TRUE(glm::all(glm::greaterThan(bounds.min, size * -0.5f - kSlack)));
    }
}
