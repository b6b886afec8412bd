#pragma once

#include "tools/drive/Command.h"

/// The day's counters, under the names that they are saved with.
Json DayReport();
/// Each cash counter as its cashier sees it; the figures are those on its screens.
Json Counters();
