#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

// An unlit line through points, solid or dashed.
class LineRenderer : public Drawable {
public:
    void Submit(RenderView& view) override;

    std::vector<Vec3> points;
    bool worldSpace = false;
    bool loop = false;
    float width = 0.02f;  // metres in the world, like the dashes
    float dashLength = 0;
    float gapLength = 0;
    Color color{1, 1, 1, 1};
};
