#pragma once

#include "game/frame/CSingleton.h"

// PENDING(LightManager): the day clock, the lighting, and a place in the shop scene.
class LightManager : public CSingleton<LightManager> {
public:
    static float GetShopLightOnTime() { return 0; }
    static void ResetShopLightOnTime() {}
    float GetPercentTillDayEnd() const { return 0; }
    std::string m_TimeString = "08:00AM";
    static bool GetHasDayEnded() { return false; }
    static bool IsMorning() { return true; }
    static bool IsAfternoon() { return false; }
    static bool IsEvening() { return false; }
    static bool IsNight() { return false; }
    void ToggleShopLight() {}
};
