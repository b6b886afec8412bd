/*
 * Supplies what cards are drawn with and builds the nodes that show them. BuildCardArt fills the
 * content's art slots and registers the physical card, BuildCardPool sets up the pool of faces,
 * and the other functions build a card for a screen, a card in the world and a fan for a
 * customer's hand. Screen and world cards get their CardUI from AddFace, so they share one set of
 * stationery and the usual foil. The physical card holds no face, just a body, a collider and an
 * outline.
 */
#include "scenes/templates/Cards.h"

#include "art/MeshBuilder.h"
#include "art/cards/CardArt.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Deployment.h"
#include "engine/render/MeshRenderer.h"
#include "game/cards/Card3dUIGroup.h"
#include "game/cards/Card3dUISpawner.h"
#include "game/cards/CardDecorations.h"
#include "game/cards/CardUI.h"
#include "game/cards/CardViews.h"
#include "game/cards/InteractableCard3d.h"
#include "game/cards/LoadStreamTexture.h"
#include "game/persistence/InventoryBase.h"

namespace scenes {
namespace {

constexpr float kHalfThickness = 0.0003f;

// Returns a pair of layers in a fixed order: the sheen, then the glitter, which is blended
// additively as a decal on top. The glitter's strength goes into its colour, while the sheen's
// goes into its foil value.
std::vector<MaterialPtr> FoilMaterials(float sheenStrength, float glitterStrength) {
    const MaterialPtr sheen = Material::Unlit(), glitter = Material::Unlit(kWhite * glitterStrength);
    sheen->foil = sheenStrength;
    glitter->foil = 1;
    glitter->blend = BlendMode::Additive;
    glitter->decal = true;
    return {sheen, glitter};
}

const std::vector<MaterialPtr>& UsualFoil() {
    // Made on the first call and then shared, so a change to one of these materials shows on all
    // the cards that use them.
    static const std::vector<MaterialPtr> materials = FoilMaterials(0.42f, 0.9f);
    return materials;
}

CardUI::Stationery MakeStationery() {
    CardUI::Stationery stationery;
    // Sprites are pushed in enum order, so that a border's value is also its index. FullArt must
    // stay the last border, and SuperLegend the last rarity, or the lists end too early.
    for (int i = 0; i <= int(ECardBorderType::FullArt); ++i)
        stationery.m_CardBorderSpriteList.push_back(art::CardBorder(ECardBorderType(i)));
    for (int i = 0; i <= int(ERarity::SuperLegend); ++i)
        stationery.m_CardRaritySpriteList.push_back(art::RarityGem(ERarity(i)));
    stationery.print = art::PrintCardFace;
    return stationery;
}

CardUI& AddFace(Node& node) {
    // The faces keep a pointer to this, so it must outlive them; being static, it does.
    static const CardUI::Stationery stationery = MakeStationery();
    CardUI& face = node.Add<CardUI>();
    face.m_Stationery = &stationery;
    face.SetFoilMaterialList(UsualFoil());
    return face;
}

InteractableObject& BuildCard(Node& node) {
    // Thicker than it looks, so that it rests on a counter and is easy to hit.
    constexpr Vec3 kBodySize{kCardSize, 0.008f};
    node.SetLayer("Item");
    auto& card = node.Add<InteractableCard3d>();
    card.m_ObjectType = EObjectType::Card3d;
    card.m_CanScanByCounter = true;
    card.m_BoxCollider = card.m_Collider = node.Add<BoxCollider>(kBodySize);
    card.m_Rigidbody = node.Add<RigidBody>(0.05f, true);
    card.m_Rigidbody->m_MaxDrift = 0.15f;

    const art::Model& slab = art::Cached("CardOutline", [](art::MeshBuilder& b) {
        b.Box({}, {kCardSize, 0.0005f}, kWhite);
    });
    card.m_Mesh = node.Add<MeshRenderer>(slab.mesh, std::vector<MaterialPtr>());
    card.m_Mesh->castShadow = false;
    return card;
}

// Puts into each slot a function that makes its sprite, with the slot's index as the key: slot 2
// calls make(Key(2)). The caller must have sized the vector beforehand, as an empty one stays
// empty.
template <class Key>
void FillSlots(std::vector<ArtSlot<Sprite>>& slots, Sprite (*make)(Key)) {
    for (size_t i = 0; i < slots.size(); ++i) slots[i] = [make, i] { return make(Key(i)); };
}

const art::Model& FanModel(int cardCount) {
    // The count is part of the cache key, because fans of different sizes would otherwise get the
    // same mesh.
    return art::Cached(fmt::format("CardFan{}", cardCount), [cardCount](art::MeshBuilder& b) {
        for (int i = 0; i < cardCount; ++i) {
            // Counts from the middle of the fan. Three cards get -1, 0 and 1, so they lean by -15,
            // 0 and 15 degrees; four get -1.5 to 1.5, which is -22.5 to 22.5 degrees. The small
            // step in z keeps overlapping cards out of one plane.
            const float place = float(i) - float(cardCount - 1) / 2;
            const auto lean = b.At({0, 0, 0.001f * place}, {0, 0, 15 * place});
            // Two panels back to back, so that a card can be seen from in front and from behind.
            for (const float yaw : {0.f, 180.f}) {
                const auto side = b.At({0, 0.06f, 0}, {0, yaw, 0});
                b.Panel({}, kCardSize);
            }
        }
    });
}

}  // namespace

void BuildCardArt(Node& managers) {
    MonsterDataAsset& content = InventoryBase::Monsters();
    FillSlots(content.m_CardBorderList, art::RarityGem);
    FillSlots(content.m_CardBGList, art::CardScenery);
    FillSlots(content.m_CardFrontImageList, art::CardFrame);
    FillSlots(content.m_CardBackImageList, art::CardBack);
    FillSlots(content.m_CardFoilMaskImageList, art::CardFoilPattern);
    InventoryBase::SetSpawnInteractableObjectTemplate(EObjectType::Card3d, BuildCard);

    auto& downloads = managers.AddChild("LoadStreamTexture").Add<LoadStreamTexture>();
    downloads.m_LoadingSprite = art::CardLoadingPicture();
    downloads.m_ImageURL = Deployment::Text("cards.imageUrl");
}

void BuildCardPool(Node& root) {
    auto& pool = root.AddChild("Card3dUISpawner").Add<Card3dUISpawner>();
    pool.m_Card3dUITemplate = BuildCardFace;
    pool.m_FoilMaterialWorldView = UsualFoil();
    // A second pair of materials with a stronger sheen and glitter, separate from the shared usual
    // foil.
    pool.m_FoilMaterialTangentView = FoilMaterials(0.48f, 1);
}

CardUI& AddCardPicture(Node& parent, float height) {
    // The width follows from the height, so that the card keeps its proportions.
    return AddFace(Widget::Create<CardImage>(parent, "CardPicture").Size(height * kCardSize.x / kCardSize.y, height));
}

Card3dUIGroup& BuildCardFace(Node& node) {
    auto& card = node.Add<Card3dUIGroup>();
    Node& body = node.AddChild("CardBody");
    card.m_ScaleGrp = body;
    // Must be set before the two renderers below, which both take this face. One CardUI thus feeds
    // the front and the back.
    card.m_CardUI = AddFace(body);
    // The front node is also the one that gets animated. It and the back lie 0.0003 to either side
    // of the body's middle, with the back turned round to face the other way.
    card.m_CardFrontMeshPos = card.m_CardUIAnimGrp = body.AddChild("CardFront", {0, 0, -kHalfThickness});
    card.m_CardBackMesh = body.AddChild("CardBack", {0, 0, kHalfThickness}, Yaw(180));
    card.m_CardUIAnimGrp->Add<CardRenderer>(*card.m_CardUI, CardRenderer::Side::Front, art::CardMesh());
    card.m_CardBackMesh->Add<CardRenderer>(*card.m_CardUI, CardRenderer::Side::Back, art::CardMesh());
    return card;
}

Node& AddCardFan(Node& hand) {
    const BuildScope scope;
    Node& node = hand.AddChild("CardFan");
    auto& fans = node.Add<CardFanRandomizer>();
    // The two lists are filled side by side, so an index means the same fan in both.
    for (const int cardCount : {3, 4, 5}) {
        Node& fan = art::AddModel(node, "Fan", FanModel(cardCount));
        fans.m_CardFanGrpList.push_back(fan);
        fans.m_MeshRendererList.push_back(fan.Get<MeshRenderer>());
        fans.m_MeshRendererList.back()->castShadow = false;
    }
    using enum ECardExpansionType;
    for (const auto set : {Dedazive, Destiny, Ruduvev, ZededevOZU})
        fans.m_PlayCardMatList.push_back(art::CardBackMaterial(set));
    return node;
}

}  // namespace scenes
