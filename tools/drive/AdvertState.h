#pragma once

#include "tools/drive/Command.h"

/// The short break after a level-up or a fifth checkout.
bool IsAdvertPanelUp();
/// `configured`, `on`, `ready` (by network: `interstitial`, `rewarded`), `shown` (the names of the placeholders on
/// screen), `videos` (how many have arrived) and `promos` (by kind: `apps`, `showing`, `index`, `videoFrames`).
Json AdvertsState();
