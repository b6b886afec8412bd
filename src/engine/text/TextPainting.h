#pragma once

#include "engine/render/RenderFwd.h"
#include "engine/text/TextStyle.h"

#include <string_view>

/// Paints text over a picture, inside the box whose top left pixel is `topLeft`.
void PaintText(Bitmap& picture, std::string_view text, const TextStyle& style, Vec2 topLeft, Vec2 size);
