#pragma once

class Node;

/// Where the player can get a card pack to open just now: the nearest to hand first.
struct PackSource {
    enum class Place { Hands, Shelf, Box, Nowhere };

    /// Packs, or boxes of them, count alike; so does a stock box of them, on the floor or carried.
    static PackSource Find();

    Place place = Place::Nowhere;
    /// The shelf compartment or the stock box that holds them.
    Node* holder = nullptr;
};
