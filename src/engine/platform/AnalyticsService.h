#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <variant>
#include <vector>

/// What the game needs of an analytics and crash-reporting service.
class AnalyticsService : public Component {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, double> value;
    };

    /// Answers later with what is missing, or with an empty text.
    virtual void CheckDependencies(std::function<void(const std::string& problem)> whenChecked) = 0;
    virtual void Start() = 0;
    virtual void SetDebugLogging(bool isOn) = 0;
    /// Also before `Start`.
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {}) = 0;
};
