#pragma once

#include "engine/render/gl/Lighting.h"
#include "engine/render/gl/MeshBatches.h"
#include "engine/render/gl/Viewpoint.h"

// The sun's shadow map for the ground before a viewpoint.
class ShadowMap {
public:
    // Gathers what casts shadows there, and tells `lighting` where the map lies.
    void Prepare(const Viewpoint& viewpoint, Lighting& lighting);
    // Draws the map and leaves it bound.
    void Draw();

private:
    Viewpoint m_Sun = Viewpoint::Plane({1, 1}, {1, 1}, Viewpoint::Rows::BottomFirst);
    int m_Side = 0;
    MeshBatches m_Casters;
};
