#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

enum class LightType {
    Sun,   // shines along its node's forward axis; suns add up, and the brightest gives the direction and shadows
    Lamp,  // a pool of light round its node; a lamp lights only its own side of an IndoorArea's edge
    Fill,  // even light everywhere indoors
};

enum class ShadowMode { None, Hard, Soft };

// Lamps cost nothing while they stand still, however many there are. They cast no shadows.
class Light : public Component {
public:
    Light() = default;
    Light(LightType kind, Color tint, float strength) : type(kind), color(tint), intensity(strength) {}

    static const std::vector<Light*>& All();

    void WhenEnabled() override;
    void WhenDisabled() override;

    LightType type = LightType::Lamp;
    Color color{1, 0.93f, 0.8f, 1};
    float intensity = 1;  // 1 is full daylight, or a lamp that lights the floor under it well
    float range = 6;      // a lamp's reach across the floor
    ShadowMode shadows = ShadowMode::Soft;
    float shadowStrength = 1;
};

// A roofed room, as an upright box round its node that does not turn with it. Let its edges run inside the walls.
// It is lit by lamps and by a share of the daylight; the sun only gets in, by the windows, while shadows are on.
class IndoorArea : public Component {
public:
    IndoorArea() = default;
    explicit IndoorArea(Vec3 boxSize) : size(boxSize) {}

    static const std::vector<IndoorArea*>& All();

    void WhenEnabled() override;
    void WhenDisabled() override;

    Vec3 size{1};
};
