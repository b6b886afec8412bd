#pragma once

#include "tools/drive/Command.h"

/// As `ShelvesState`, with `cards`: for each slot null, or the card's `monster`, `price` and `market` price.
Json CardShelvesState();
/// As `ShelvesState`, with `players`, `playing`, the game's `time` and `length`, and each seat's `fees`.
Json TablesState();
/// Today's `format` with its `fee` and `marketFee`, and the `pending` format.
Json EventState();
