#pragma once

#include "engine/core/Math.h"

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

/// How a text is set. Lengths are in the units of whatever it is drawn on.
struct TextStyle {
    float size = 18;
    Color color{1, 1, 1, 1};
    bool bold = false;
    TextAlign align = TextAlign::Center;
    TextVAlign verticalAlign = TextVAlign::Middle;
    bool wrap = false;
    /// Makes the letters smaller until the text fits its box.
    bool shrink = true;
    /// Understands <color=#RRGGBB[AA]|name>, <b>, <i>, <size=N|N%> and <br>. Off for what a player typed.
    bool rich = true;
    /// Every digit takes one width, so that a number that changes keeps its place and spacing.
    bool tabularFigures = false;
    float lineSpacing = 1;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadowOffset{0, 0};  // y up
    Color shadowColor{0, 0, 0, 0.4f};
};
