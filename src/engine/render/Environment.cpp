/*
 * Supplies the sky presets, the one shared environment and the component that fades between skies.
 * BlendTo only picks the two ends of a fade; LateUpdate moves it on and writes the mixed sky into
 * the environment. It writes on every update, fading or not, so a sky set by hand is overwritten
 * while a blender with valid indices runs.
 */
#include "engine/render/Environment.h"

#include "engine/core/Lists.h"
#include "engine/scene/Time.h"

Sky Sky::Sunset() {
    return {.zenith = Color::Hex(0x55609F),
            .horizon = Color::Hex(0xFFB27A),
            .cloud = Color::Hex(0xFFC4B0, 0.85f),
            .sunGlow = Color::Hex(0xFFD98A)};
}

Sky Sky::Night() {
    return {.zenith = Color::Hex(0x0C1029),
            .horizon = Color::Hex(0x2C3560),
            .cloud = Color::Hex(0x39416B, 0.55f),
            .sunGlow = Color::Hex(0xFFD98A, 0),
            .stars = 1};
}

Sky Sky::Blend(const Sky& from, const Sky& to, float fraction) {
    // These values follow the order in which Sky declares its fields, so both must change
    // together.
    return {Lerp(from.zenith, to.zenith, fraction), Lerp(from.horizon, to.horizon, fraction),
            Lerp(from.cloud, to.cloud, fraction), Lerp(from.sunGlow, to.sunGlow, fraction),
            Lerp(from.stars, to.stars, fraction)};
}

Environment& Environment::Current() {
    static Environment environment;
    return environment;
}

void SkyBlender::BlendTo(int index) {
    if (!IsIndexOf(skies, index)) return;
    m_IsBlending = true;
    if (index == m_To) return;
    m_From = m_To;
    m_To = index;
    blendValue = 0;
}

void SkyBlender::LateUpdate() {
    if (m_IsBlending) {
        // With blendSpeed 0.25 a fade takes four seconds, whatever the frame rate.
        blendValue = Clamp01(blendValue + blendSpeed * Time::Delta());
        m_IsBlending = blendValue < 1;
    }
    Environment& environment = Environment::Current();
    environment.skyRotation = Repeat(environment.skyRotation + rotationSpeed * Time::Delta(), 360);
    if (IsIndexOf(skies, m_From) && IsIndexOf(skies, m_To)) {
        environment.sky = Sky::Blend(skies[m_From], skies[m_To], blendValue);
    }
}
