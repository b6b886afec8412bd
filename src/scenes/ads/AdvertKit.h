#pragma once

#include "engine/ui/UiFwd.h"

class Node;

namespace scenes {

inline constexpr char kAdsTestScene[] = "AdsTest";

/// The node that carries adverts, promotions and analytics for the whole run.
Node& BuildAdvertKit(Node& root);
/// The short break of the shop scene, after the action hints.
void BuildAdvertPanel(Node& root);
/// The HUD's buttons for the store and for cash, each shown only where it applies.
void AddAdvertButtons(Node& row);
void BuildAdsTestScene(Node& root);

}  // namespace scenes
