#pragma once

#include "engine/render/gl/Lighting.h"
#include "engine/render/gl/Viewpoint.h"

// Draws the sun's shadow map for the ground before the viewpoint, binds it, and tells `lighting` where it lies.
void DrawShadowMap(const Viewpoint& viewpoint, Lighting& lighting);
