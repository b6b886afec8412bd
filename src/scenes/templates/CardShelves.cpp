/*
 * Builds a card display from the design that belongs to its type. The furniture frame comes first,
 * then one slot for each place in the design. A slot is an aim target that carries the spot for
 * its card, a highlight and a price tag, and it also records where a customer stands to look at
 * it.
 */
#include "scenes/templates/CardShelves.h"

#include "art/furniture/CardDisplays.h"
#include "game/cards/CardShelf.h"
#include "game/cards/InteractableCardCompartment.h"
#include "game/cards/InteractableCardPriceTag.h"
#include "scenes/templates/FurnitureFrame.h"
#include "scenes/templates/Labels.h"

namespace scenes {
namespace {

// Enough to stick out of an upright case's collider.
constexpr float kTargetDepth = 0.05f;
constexpr float kStandingDistance = 0.45f;
// Cards and tickets lie this far before the cloth.
constexpr float kLift = 0.008f;

// Hangs the tag under the slot's own node, so it takes on the slot's lean and lies in the plane of
// the card.
void AddTag(InteractableCardCompartment& slot) {
    Node& node = slot.GetNode().AddChild("CardPriceTag", {0, -art::kTicketDrop, -kLift});
    AddAimTarget(node, "UI", {art::kCardPlaceSize.x, 0.07f, kTargetDepth});
    auto& tag = node.Add<InteractableCardPriceTag>();
    tag.m_GameActionInputDisplayList = {EGameAction::SetPrice};
    AddTagPaper(tag, kCardLabelSize);
    slot.m_InteractablePriceTagList.push_back(tag);
}

void AddSlot(Node& shelf, Node& group, const art::CardPlace& place, float front) {
    Node& node = group.AddChild("CardSlot", place.centre, Euler(place.lean, 0, 0));
    AddAimTarget(node, "ItemCompartment", Vec3(art::kCardPlaceSize, kTargetDepth));
    auto& slot = node.Add<InteractableCardCompartment>();
    // A child of the shelf and not of the leaning slot, so that it stays upright at floor height.
    // For a display 0.6 deep, front is -0.3 and the spot lies at z -0.75.
    slot.m_CustomerStandLoc = shelf.AddChild("StandingSpot", {place.centre.x, 0, front - kStandingDistance});
    slot.m_StoredItemListGrp = node;
    slot.m_PutCardLocation = node.AddChild("CardPlace", {0, art::kCardRise, -kLift});
    slot.m_PutCardLocation->SetLocalScale(art::kDisplayedCardScale);
    slot.m_HighlightGameObj = art::AddModel(node, "Highlight", art::CardPlaceGlow(), {0, art::kCardRise, 0});
    // Hidden at first; the slot keeps the node so that it can be shown later.
    slot.m_HighlightGameObj->SetActive(false);
    AddTag(slot);
}

}  // namespace

InteractableObject& BuildCardShelf(Node& node, EObjectType type) {
    const art::CardDisplay& design = art::CardDisplayDesign(type);
    auto& shelf = node.Add<CardShelf>();
    AddFurnitureFrame(shelf, type, design.model, design.size, Snap::SidesAndBack);
    Node& group = node.AddChild("CardSlots");
    shelf.m_CardShelfCompartmentGrpList = {group};
    for (const art::CardPlace& place : design.places) AddSlot(node, group, place, -design.size.z / 2);
    return shelf;
}

}  // namespace scenes
