#pragma once

#include "engine/render/Sprite.h"
#include "game/persistence/ArtSlot.h"

#include <string>
#include <vector>

/// Someone who can be hired.
struct WorkerData {
    /// Reads the text of workers.json. A table that breaks a rule is a FatalError.
    static std::vector<WorkerData> ReadTable(const std::string& text, int count);

    const std::string& GetName() const { return name; }
    std::string GetDescription() const;
    std::string GetRestockSpeedText() const;
    std::string GetCheckoutSpeedText() const;
    std::string GetSalaryCostText() const;

    /// Shown as it is.
    std::string name;
    ArtSlot<Sprite> icon;
    /// Seconds for each step of restocking.
    float restockSpeed = 1.5f;
    /// Seconds for each step of a payment.
    float checkoutSpeed = 1.5f;
    /// Added to 1.
    float walkSpeedMultiplier = 0;
    float costPerDay = 0;
    float hiringCost = 0;
    int shopLevelRequired = 1;
    /// A term.
    std::string description;
    /// Leaves promptly when the day ends.
    bool goBackOnTime = false;
};
