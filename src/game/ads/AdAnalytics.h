#pragma once

#include "engine/platform/AnalyticsService.h"
#include "game/ads/FirstInstance.h"

#include <string_view>

/// Starts the analytics service, and turns the game's texts into event names that it accepts.
class AdAnalytics : public FirstInstance<AdAnalytics> {
public:
    static std::string Filter(std::string_view str);

    void LogScreen(std::string_view str);
    void InitCrashReporting();

    Ref<AnalyticsService> m_Service;

private:
    void WhenStarted() override { InitCrashReporting(); }
};
