#pragma once

#include <functional>
#include <string>

/// Prints measurements beside their budgets. To add some, write a function that takes a `Bench&`, declare it below and
/// list it in main.cpp.
class Bench {
public:
    /// Runs the work several times and reports the median. Work that returns false has failed.
    void Time(const std::string& name, double budgetMs, const std::function<bool()>& work);
    void Report(const std::string& name, double value, double budget, const std::string& unit);
    bool HasPassed() const { return m_HasPassed; }

private:
    bool m_HasPassed = true;
};

void MeasureSaves(Bench& bench);
