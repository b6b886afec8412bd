#pragma once

#include "engine/render/gl/Viewpoint.h"

// Fills what the depth buffer has left open with the environment's sky.
void DrawSky(const Viewpoint& viewpoint, float exposure);
