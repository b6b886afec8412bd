#pragma once

#include "engine/render/Sprite.h"

#include <string_view>

namespace Icons {

/// A white picture from assets/images/icons, to be tinted: "cart" is cart.svg.
Sprite Get(std::string_view name);

}  // namespace Icons
