/*
 * Builds two kinds of trash bin on a node that the caller hands in. A shared builder adds the
 * component, the furniture frame and a dust emitter. The two public functions then set just the
 * flags in which their bins differ.
 */
#include "scenes/templates/Bins.h"

#include "art/furniture/Fixtures.h"
#include "engine/render/ParticleEmitter.h"
#include "game/shop/InteractableTrashBin.h"
#include "scenes/templates/FurnitureFrame.h"

namespace scenes {
namespace {

InteractableTrashBin& BuildBin(Node& node, const art::Model& model, Vec3 size) {
    auto& bin = node.Add<InteractableTrashBin>();
    AddFurnitureFrame(bin, EObjectType::Trashbin, model, size, Snap::Never);
    // Appended rather than assigned, and after the frame call, so that entries already in the list
    // are kept.
    bin.m_GameActionInputDisplayList.push_back(EGameAction::TrashDispose);

    // Raised by the bin's height, so that the dust starts at its top and not at the floor.
    auto& dust = node.AddChild("Dust", {0, size.y, 0}).Add<ParticleEmitter>();
    dust.burst = 18;
    dust.boxSize = {0.25f, 0, 0.25f};
    dust.spread = 45;
    dust.speed = {0.5f, 1.3f};
    dust.size = {0.12f, 0.22f};
    dust.drag = 2.5f;
    dust.endScale = 2;
    dust.colors = {art::Alpha(art::kBirch, 0.7f), art::Alpha(art::kPaper, 0.7f)};
    bin.dustParticle = dust;
    return bin;
}

}  // namespace

InteractableObject& BuildShopBin(Node& node, EObjectType) {
    InteractableTrashBin& bin = BuildBin(node, art::ShopBin(), art::kBinSize);
    bin.m_IsGenericObject = true;
    bin.m_PlaceObjectInShopOnly = false;
    return bin;
}

InteractableObject& BuildStreetBin(Node& node) {
    InteractableTrashBin& bin = BuildBin(node, art::StreetBin(), art::kStreetBinSize);
    bin.m_CanPickupMoveObject = false;
    bin.m_CanBoxUpObject = false;
    return bin;
}

}  // namespace scenes
