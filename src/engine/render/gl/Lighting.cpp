/*
 * Sums up the light for one picture as shader uniforms, exposure, shadow mode and light map.
 * OfScene reads the environment and the lights, while OfStudio uses fixed values and leaves the
 * map null, which counts as open sky without lamps. Brightness mixes the same uniforms on the CPU.
 */
#include "engine/render/gl/Lighting.h"

#include <algorithm>

#include "engine/render/Environment.h"
#include "engine/scene/Node.h"

namespace {

// Sky and sun share the daylight: cool shade and warm sun are the two tones.
constexpr Vec3 kSkyShare{0.72f, 0.75f, 0.82f};
constexpr Vec3 kSunShare{0.39f, 0.36f, 0.29f};
constexpr float kGamma = 2.2f;

}  // namespace

Lighting Lighting::OfScene() {
    // One map serves all calls, so the pointer handed out stays valid but shows the latest
    // Refresh.
    static LightMap lightMap;
    lightMap.Refresh();

    const Environment& environment = Environment::Current();
    Vec3 sunlight(0), indoors = Rgb(environment.ambient * environment.indoorDaylight);
    const Light* sun = nullptr;
    for (const Light* light : Light::All()) {
        const Vec3 strength = Rgb(light->color) * light->intensity;
        // Fills only the room left below 1: from 0.4, a fill of 0.5 gives 0.4 + 0.5 * 0.6 = 0.7.
        if (light->type == LightType::Fill) indoors += glm::min(strength, 1.0f) * (1.0f - indoors);
        if (light->type != LightType::Sun) continue;
        sunlight += strength;
        // All suns add their light, but only the strongest gives direction and shadows.
        if (!sun || light->intensity > sun->intensity) sun = light;
    }

    Lighting lighting;
    lighting.map = &lightMap;
    lighting.exposure = std::exp2((environment.exposure + Renderer::Quality().brightness) / kGamma);
    lighting.uniforms.outdoorLight = Vec4(Rgb(environment.ambient) * kSkyShare, 1);
    lighting.uniforms.indoorLight = Vec4(indoors, 1);
    lighting.uniforms.lightMapPlace = lightMap.Placement();
    lighting.uniforms.toSun = Vec4(sun ? -sun->GetNode().Forward() : -kUp, 0);
    if (!sun) return lighting;

    lighting.uniforms.sunLight = Vec4(sunlight * kSunShare, Clamp01(sun->shadowStrength));
    if (sun->shadowStrength > 0 && sun->intensity > 0) {
        // The quality setting caps what the light asks for.
        lighting.shadows = std::min(sun->shadows, Renderer::Quality().shadows);
    }
    return lighting;
}

Lighting Lighting::OfStudio(Quat cameraRotation) {
    Lighting lighting;
    lighting.uniforms.outdoorLight = Vec4(0.88f, 0.88f, 0.92f, 1);
    lighting.uniforms.sunLight = Vec4(0.24f, 0.23f, 0.2f, 0);
    lighting.uniforms.toSun = Vec4(cameraRotation * Normalized({-0.55f, 0.6f, -0.55f}), 0);
    return lighting;
}

Vec3 Lighting::Brightness(Vec3 position) const {
    const Vec4 place = PlaceLight(position);
    const Vec3 daylight(glm::mix(uniforms.indoorLight, uniforms.outdoorLight + uniforms.sunLight * 0.7f, place.a));
    // Lamps count for less where daylight is strong: 0.5 of each gives 0.5 + 0.5 * 0.6 = 0.8.
    return glm::min(daylight + Vec3(place) * (1.1f - daylight), 1.0f);
}
