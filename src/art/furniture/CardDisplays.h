#pragma once

#include "art/MeshBuilder.h"
#include "game/persistence/ContentEnums.h"

#include <vector>

// Tables and cases for single cards.
namespace art {

// The room for one card with its ticket below it. Cards on display are shown larger than life.
constexpr Vec2 kCardPlaceSize{0.19f, 0.26f};
constexpr float kDisplayedCardScale = 1.6f;
// From the middle of a place up to that of its card, and down to that of its ticket.
constexpr float kCardRise = 0.028f;
constexpr float kTicketDrop = 0.099f;

struct CardPlace {
    Vec3 centre;
    float lean;  // degrees back from upright
};

struct CardDisplay {
    Model model;
    Vec3 size;  // of the solid body; the places lie on its front or above its top
    // From the lowest row up and from left to right.
    std::vector<CardPlace> places;
};

const CardDisplay& CardDisplayDesign(EObjectType type);
// A bright frame round the card of a place.
const Model& CardPlaceGlow();

}  // namespace art
