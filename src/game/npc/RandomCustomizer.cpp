/*
 * Shows one randomly picked part from each list and hides the others; an empty list is skipped, as
 * there is nothing to pick.
 */
#include "game/npc/RandomCustomizer.h"

#include "engine/core/Random.h"

void RandomCustomizer::ApplyRandomCustomization() {
    for (const auto* alternatives : {&shoes, &Outfits, &Hair, &pants, &beard, &glasses}) {
        if (alternatives->empty()) continue;
        const Node* chosen = Random::Pick(*alternatives);
        for (Node* part : *alternatives) part->SetActive(part == chosen);
    }
}

int RandomCustomizer::RandomNumber(int length) { return Random::Int(0, length); }
