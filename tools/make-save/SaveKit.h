#pragma once

#include "game/persistence/CPlayerData.h"
#include "scenes/shop/FloorPlan.h"

#include <functional>
#include <map>
#include <string>

/// What test saves are made with. A fixture changes `CPlayerData`, which starts as a named new game with a counter and
/// a bin, past its first four tasks, and with the intro and the guided steps done.
namespace save {

/// Define one at namespace scope in a file of its own under fixtures/.
struct Fixture {
    Fixture(std::string name, std::function<void()> build);
};

const std::map<std::string, std::function<void()>>& Fixtures();
/// Writes the auto-save and the preferences. False when that fails.
bool Write(const std::function<void()>& build, const std::string& folder);

/// Finishes that many task cards from the top; any number above theirs finishes all.
void FinishTasks(int count);
/// As shown to the player, from 1.
void SetLevel(int level);
void SetPrice(EItemType item, float price);
/// At 08:00, with the sign turned and the clock running.
void OpenShop();

/// The part that all furniture records share: `static_cast<FurniturePose&>(record) = Pose(...)`.
FurniturePose Pose(EObjectType type, plan::Spot spot);
/// Puts furniture into its box, which stands where it stood.
void Pack(FurniturePose& furniture);

// The records that these return are valid until the next one of their kind is added.
/// A counter, bin or workbench.
InteractableObjectSaveData& AddObject(EObjectType type, plan::Spot spot);
/// `stock` is by compartment, from the lowest level up and from left to right.
ShelfSaveData& AddShelf(EObjectType type, plan::Spot spot, std::vector<ItemTypeAmount> stock = {});
/// Fills every compartment, going round `items`.
ShelfSaveData& AddFullShelf(EObjectType type, plan::Spot spot, const std::vector<EItemType>& items);
/// Returns the rack's number.
int AddRack(EObjectType type, plan::Spot spot);
PackageBoxItemaveData& AddBox(ItemTypeAmount contents, bool isBig, plan::Spot spot);
PackageBoxItemaveData& AddStoredBox(ItemTypeAmount contents, bool isBig, int rack, int compartment);

/// Call it in the order of the workers.
void Hire(int index, EWorkerTask task, Vec3 position);

/// As many as a shelf compartment or a box holds.
ItemTypeAmount FullCompartment(EItemType item);
ItemTypeAmount FullBox(EItemType item, bool isBig);

}  // namespace save
