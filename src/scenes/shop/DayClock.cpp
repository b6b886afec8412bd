/*
 * Gives the scene its course of daylight. BuildDayClock hands the light groups, the sun with its
 * morning and evening directions, and the sky to a LightManager. AmbientLight goes along as a
 * callback that turns the sun's progress into a colour from the table. `lights.sun` must be set by
 * then, because its node is asked for here.
 */
#include "scenes/shop/DayClock.h"

#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "game/management/LightManager.h"
#include "scenes/shop/Masonry.h"

namespace scenes {
namespace {

struct Daylight {
    float hour;
    Color color;
};

constexpr Daylight kDaylight[] = {{8, {1, 0.98f, 0.94f}},       {11, {1, 1, 1}},
                                  {15.5f, {1, 0.99f, 0.96f}},   {17, {0.98f, 0.84f, 0.72f}},
                                  {18.5f, {0.7f, 0.56f, 0.6f}}, {20, {0.33f, 0.36f, 0.53f}}};

Color AmbientLight(float sunCourse) {
    const float hour = Lerp(kDaylight[0].hour, std::end(kDaylight)[-1].hour, sunCourse);
    // Halfway through the course the hour is 14, so `next` stops at 15.5 and the colour is two
    // thirds of the way there from 11. The course must not pass 1: at 1 the hour is 20, and the
    // strict comparison stops on the last entry.
    const Daylight* next = kDaylight + 1;
    while (next->hour < hour) ++next;
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].hour, next->hour, hour));
}

}  // namespace

void BuildDayClock(Node& root, const WorldLights& lights) {
    auto& clock = root.AddChild("LightManager").Add<LightManager>();
    clock.m_SunlightGrp = lights.sunGroup;
    clock.m_ShoplightGrp = lights.shopGroup;
    clock.m_NightlightGrp = lights.nightGroup;
    clock.m_Sunlight = lights.sun->GetNode();
    clock.m_SunlightList = {lights.sun};
    clock.m_SunlightLerpStartPos = lights.sunAtMorning;
    clock.m_SunlightLerpEndPos = lights.sunAtEvening;
    clock.m_TargetSunlightIntensityPercentList = {0.55f, 0};
    clock.AmbienceColor = AmbientLight;

    // Sunset comes from 16:00 to 18:00, and night from 18:30 to 20:00.
    clock.m_SkyboxBlender = lights.sky;
    clock.m_TimeTillNextSkybox = {480, 30};
    clock.m_SkyboxBlendDuration = {120, 90};
}

}  // namespace scenes
