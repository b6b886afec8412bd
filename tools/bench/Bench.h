#pragma once

#include <functional>
#include <string>
#include <vector>

/// Prints measurements beside their budgets. To add some, write a function that takes a `Bench&`, declare it below and
/// list it in main.cpp.
class Bench {
public:
    /// Runs the work several times and reports the median. Work that returns false has failed.
    void Time(const std::string& name, double budgetMs, const std::function<bool()>& work);
    void Report(const std::string& name, double value, double budget, const std::string& unit);
    /// A figure that has no budget.
    void Note(const std::string& name, double value, const std::string& unit);
    void Fail(const std::string& name);
    bool HasPassed() const { return m_HasPassed; }

private:
    bool m_HasPassed = true;
};

double Milliseconds(const std::function<void()>& work);
/// A share of 0.5 gives the median, and 1 the largest.
double Percentile(std::vector<double> values, double share);

void MeasureSteps(Bench& bench);
void MeasureStartingShopDrawing(Bench& bench);
void MeasureLateShopDrawing(Bench& bench);
void MeasureSaves(Bench& bench);
void MeasureStartUp(Bench& bench);
void MeasureTrips(Bench& bench);
void MeasureDays(Bench& bench);
void MeasureBoxes(Bench& bench);
void MeasureTour(Bench& bench);

/// What `MeasureStartUp` times, in a process of its own.
constexpr char kFirstFrameOption[] = "--first-frame";
