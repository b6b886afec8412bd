#pragma once

#include "tools/drive/GameState.h"

/// `copies` and `kinds` over all sets, and `packsOpened`.
Json CollectionState();
/// The album while it is in sight, with the cards of its page; else null.
Json AlbumState();
/// The pack that is being opened, with its cards once it is torn; else null.
Json OpeningState();
