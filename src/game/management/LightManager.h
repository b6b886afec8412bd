#pragma once

#include "game/frame/CSingleton.h"

// PENDING(LightManager): the day clock, the lighting, and a place in the shop scene.
class LightManager : public CSingleton<LightManager> {
public:
    static bool GetHasDayEnded() { return false; }
    void ToggleShopLight() {}
};
