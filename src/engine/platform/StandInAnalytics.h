#pragma once

#include "engine/platform/AnalyticsService.h"
#include "engine/platform/Files.h"

/// Takes the place of a real analytics service: each event is a line of JSON in a file, which is sent nowhere and
/// starts over when it is full. An event without a name is dropped.
class StandInAnalytics : public AnalyticsService {
public:
    static constexpr size_t kLargestFile = 256 << 10;
    static Files::Path File() { return Files::DataFolder() / "analytics.jsonl"; }

    void CheckDependencies(std::function<void(const std::string& problem)> whenChecked) override;
    void Start() override {}
    void SetDebugLogging(bool) override {}
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {}) override;
};
