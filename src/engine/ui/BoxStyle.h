#pragma once

#include "engine/core/Math.h"

/// A rounded rectangle.
struct BoxStyle {
    static constexpr float kPill = 1000;

    float radius = 0;
    float borderWidth = 0;
    Color borderColor = kClear;
    float shadow = 0;           // how far its soft shadow spreads
    Color bottomTint = kWhite;  // the colour is multiplied by this towards the lower edge
    bool squareBottom = false;  // for a header
};
