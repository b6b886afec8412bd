#pragma once

#include "engine/render/gl/LightMap.h"
#include "engine/render/gl/Shaders.h"

// The light that one picture is taken in.
struct Lighting {
    // From the environment and the enabled lights.
    static Lighting OfScene();
    // Even light with a little sun over the camera's shoulder.
    static Lighting OfStudio(Quat cameraRotation);

    // The lamps and the open sky at a place, as the light map has them.
    Vec4 PlaceLight(Vec3 position) const { return map ? map->At(position) : Vec4(0, 0, 0, 1); }
    // What a flat picture standing there is multiplied by.
    Vec3 Brightness(Vec3 position) const;

    ViewUniforms uniforms;
    LightMap* map = nullptr;
    ShadowMode shadows = ShadowMode::None;
    float exposure = 1;
};
