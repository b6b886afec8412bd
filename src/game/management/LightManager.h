#pragma once

#include "game/frame/CSingleton.h"

// PENDING(LightManager): the day clock, the lighting, and a place in the shop scene.
class LightManager : public CSingleton<LightManager> {
public:
    static bool GetHasDayEnded() { return false; }
    static bool IsMorning() { return true; }
    static bool IsAfternoon() { return false; }
    static bool IsEvening() { return false; }
    static bool IsNight() { return false; }
    void ToggleShopLight() {}
};
