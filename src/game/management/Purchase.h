#pragma once

#include "engine/scene/Routine.h"

#include <string>

struct GameReportDataCollect;

/// What every purchase on the laptop has in common.
namespace Purchase {

using ReportCounter = float GameReportDataCollect::*;

/// Levels are those that the player sees, counted from 1.
bool HasLevel(int level);
std::string LevelRequirementText(int level);

// These two tell the player why not.
bool CheckLevel(int level);
bool CheckMoney(float price);

/// Takes the money, books it as a cost in the reports and rings the till.
void Pay(float price, ReportCounter counter);
void PlaySound();
/// Pays for a room or a piece of furniture, which also earns experience.
void PayForUpgrade(float price);
/// Captures the shop's layout once what was bought has arrived.
Routine DelaySaveShelfData();

}  // namespace Purchase
