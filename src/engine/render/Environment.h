#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

struct Sky {
    Color zenith{0.3f, 0.56f, 0.9f, 1};
    Color horizon{0.8f, 0.9f, 0.97f, 1};
    Color cloud{1, 1, 1, 0.9f};
    Color sunGlow{1, 0.95f, 0.8f, 1};  // its alpha fades the sun's disc
    float stars = 0;

    static Sky Day() { return {}; }
    static Sky Sunset();
    static Sky Night();
    static Sky Blend(const Sky& from, const Sky& to, float fraction);
};

// The light and sky that the whole scene shares. It outlives scenes: a scene's builder sets what it wants.
struct Environment {
    static Environment& Current();

    // White is noon, and needs a sun of intensity 1 beside it. Night is about (0.3, 0.33, 0.5).
    Color ambient{1, 1, 1, 1};
    // What the ambient light is multiplied by on its way indoors.
    Color indoorDaylight{0.92f, 0.89f, 0.84f, 1};
    float exposure = 0;  // stops
    Sky sky;
    float skyRotation = 0;
    Color outlineColor{1, 0.95f, 0.45f, 1};
};

// Cross-fades the environment's sky between a list of skies, and drifts its clouds.
class SkyBlender : public Component {
public:
    // Fades from the sky that was last blended to; asking again for the same one carries on from blendValue.
    void BlendTo(int index);
    // Holds the fade where it is.
    void Stop() { m_IsBlending = false; }
    bool IsBlending() const { return m_IsBlending; }
    int TargetIndex() const { return m_To; }

    void LateUpdate() override;

    std::vector<Sky> skies{Sky::Day(), Sky::Sunset(), Sky::Night()};
    float blendValue = 0;     // 0..1
    float blendSpeed = 1;     // a second
    float rotationSpeed = 0;  // degrees a second

private:
    int m_From = 0;
    int m_To = 0;
    bool m_IsBlending = false;
};
