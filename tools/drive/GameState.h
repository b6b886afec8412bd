#pragma once

#include "tools/drive/Command.h"

/// The answer to `state`. It only reads the game, and creates no singleton.
Json GameState();
/// The value at a dotted path such as "customers.0.state"; "count" gives the length of a list. Null if there is none.
Json GameStateAt(const std::string& path);
