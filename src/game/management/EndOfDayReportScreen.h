#pragma once

#include "game/frame/CSingleton.h"

/// The day's report.
// PENDING(EndOfDayReportScreen): only what the player controller calls; it does not open yet.
class EndOfDayReportScreen : public CSingleton<EndOfDayReportScreen> {
public:
    static void OpenScreen() {}
    static bool IsActive() { return false; }
};
