/*
 * Turns the text of the worker table into records, and the numbers in them into the words and
 * prices shown to the player. Reading checks each entry's keys and values as it goes, and the text
 * getters translate when they are called, so a record holds untranslated terms. The icon is not
 * read here.
 */
#include "game/npc/WorkerData.h"

#include "engine/platform/Locale.h"
#include "game/frame/GameInstance.h"
#include "game/persistence/ContentEntry.h"
#include "game/shop/InteractablePackagingBox.h"

namespace {

// Fewer seconds mean a faster worker. Each limit belongs to the slower word: 1 second is already
// "Fast", the default 1.5 is "Fast" too, and 3 is "Very Slow".
std::string SpeedWord(float seconds) {
    if (seconds < 1) return Tr("Very Fast");
    if (seconds < 1.75f) return Tr("Fast");
    if (seconds < 2.5f) return Tr("Normal");
    if (seconds < 3) return Tr("Slow");
    return Tr("Very Slow");
}

WorkerData ReadWorker(const ContentEntry& entry) {
    entry.AllowOnly({"name", "level", "fee", "wage", "restock", "checkout", "walk", "leavesOnTime", "description"});
    WorkerData worker;
    worker.name = entry["name"].Text();
    worker.shopLevelRequired = entry["level"].Int(1);
    worker.hiringCost = entry["fee"].Float(0);
    worker.costPerDay = entry["wage"].Float(0);
    // Opening a box is one step, so a step cannot be shorter than the flaps take.
    worker.restockSpeed = entry["restock"].Float(InteractablePackagingBox::kFlapSeconds);
    worker.checkoutSpeed = entry["checkout"].PositiveFloat();
    worker.walkSpeedMultiplier = entry["walk"].Float(0);
    worker.goBackOnTime = entry.Flag("leavesOnTime");
    worker.description = entry["description"].Text();
    return worker;
}

}  // namespace

// The records keep the order of the entries.
std::vector<WorkerData> WorkerData::ReadTable(const std::string& text, int count) {
    std::vector<WorkerData> workers;
    for (const ContentEntry& entry : ContentEntry::Parse("workers.json", text)["workers"].Elements(count)) {
        workers.push_back(ReadWorker(entry));
    }
    return workers;
}

std::string WorkerData::GetDescription() const { return Tr(description); }
std::string WorkerData::GetRestockSpeedText() const { return SpeedWord(restockSpeed); }
std::string WorkerData::GetCheckoutSpeedText() const { return SpeedWord(checkoutSpeed); }
std::string WorkerData::GetSalaryCostText() const { return GameInstance::GetPriceString(costPerDay) + "/" + Tr("day"); }
