#pragma once

#include "tools/drive/Command.h"

class InteractableObject;

/// What all furniture has: `id`, `position`, `type`, `yaw` and `boxed`.
Json PieceState(const InteractableObject& object);

// Lists in the registry's order; each entry has an `id` and a `position`.

/// Each has `type`, `yaw` and `boxed`, and `stock`: the `type` and `amount` of each compartment.
Json ShelvesState();
/// For each shelf, how many goods of each compartment are drawn from where the player looks.
Json DrawnGoodsState();
/// The same; an amount counts boxes.
Json RacksState();
/// Counters, bins and workbenches.
Json FurnitureState();
/// Stock boxes: `type`, `amount`, `big`, and the `rack` and `compartment` numbers, or -1 when loose.
Json BoxesState();
