#pragma once

#include "game/customization/LookUI.h"

namespace scenes {

// The panel of tabs with which a character's look is edited. The canvas holds the character's `LookUI_Util`.
void AddLookPanel(Canvas& canvas, Customizer::LookUI_Util& util);

// A row with a term and the returned slider, whose node is named after the term.
Slider& AddSliderRow(Node& parent, const std::string& term, float min = 0, float max = 1, float value = 0);

}  // namespace scenes
