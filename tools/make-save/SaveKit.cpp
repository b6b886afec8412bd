/*
 * Turns a build function into a save on disk. `Write` chooses the folder, resets the game's shared
 * static data to a known start, runs the function and saves the result. The other functions are
 * what build functions call: they change `CPlayerData` directly, mostly by appending records to
 * its lists. Goods put on shelves or into boxes are also counted as owned, so the totals agree
 * with the stock.
 */
#include "tools/make-save/SaveKit.h"

#include "art/furniture/Shelving.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "game/management/RestockManager.h"
#include "game/persistence/CSaveLoad.h"
#include "game/persistence/InventoryBase.h"
#include "game/tutorial/IntroHandler.h"
#include "game/tutorial/TutorialHandler.h"

namespace save {
namespace {

constexpr int kPastTheGuidedSteps = 100;

// Fixtures register while globals are being constructed, in no fixed order between source files. A
// static inside the function is built on first use, so it exists whichever fixture comes first.
std::map<std::string, std::function<void()>>& Registry() {
    static std::map<std::string, std::function<void()>> fixtures;
    return fixtures;
}

void StartFromNewGame() {
    // A fixed seed makes random choices, such as the cards on a display, the same on each run.
    Random::Seed(1);
    CPlayerData::CreateDefaultData();
    RestockManager::Init();
    CPlayerData::m_PlayerName = "Foil & Till";
    FinishTasks(4);
    AddObject(EObjectType::CashCounter, plan::kCounter);
    AddObject(EObjectType::Trashbin, plan::kBin);
    IntroHandler::SetTutorialToComplete();
    Preferences::SetInt(TutorialHandler::kCurrentStepKey, kPastTheGuidedSteps);
    Preferences::SetString(TutorialHandler::kCallerListKey, "NameYourShop,OpenLaptopFirstTime");
}

void CountAsOwned(ItemTypeAmount goods) { CPlayerData::AddCurrentTotalItemCount(goods.itemType, goods.amount); }

}  // namespace

// A second fixture with the same name replaces the first.
Fixture::Fixture(std::string name, std::function<void()> build) { Registry()[std::move(name)] = std::move(build); }

const std::map<std::string, std::function<void()>>& Fixtures() { return Registry(); }

bool Write(const std::function<void()>& build, const std::string& folder) {
    // The folder is set before the preferences are loaded, and the defaults are in place before
    // `build` changes them.
    Files::SetDataFolder(folder);
    Preferences::Load();
    StartFromNewGame();
    build();
    Preferences::Save();
    return CGameData::instance.SaveGameData(CSaveLoad::kAutoSaveSlot);
}

void FinishTasks(int count) {
    using enum ETutorialTaskCondition;
    // In the order of the cards, since `count` takes them from the top. Two conditions come twice,
    // with the higher value later.
    const std::vector<TutorialData> cards{{RestockItem, 1},        {PickupBox, 1},        {PutItemOnShelf, 8},
                                          {SetItemPrice, 1},       {OpenShop, 1},         {InteractCashierCounter, 1},
                                          {CheckoutCustomer, 3},   {OpenPack, 1},         {ShopLevel, 1},
                                          {BuyPlayTable, 1},       {CustomerPlay, 1},     {ShopLevel, 2},
                                          {BuyCardShelf, 1},       {PutCardOnShelf, 1},   {SellCard, 1},
                                          {UnlockBasicCardBox, 1}, {CheckoutCustomer, 50}};
    count = ClampInt(count, 0, Count(cards));
    std::map<ETutorialTaskCondition, float> progress;
    // A later card overwrites an earlier one with the same condition, so values are totals and not
    // sums. All 17 cards leave 15 entries, with CheckoutCustomer at 50 rather than 53.
    for (int i = 0; i < count; ++i) progress[cards[i].tutorialTaskCondition] = cards[i].value;
    // The new game has already finished four tasks, so a later call must replace those entries and
    // not add to them.
    CPlayerData::m_TutorialDataList.clear();
    for (const auto& [condition, value] : progress) CPlayerData::m_TutorialDataList.push_back({condition, value});
    // Counts from 1 and names the card after the finished ones: 5 after four tasks, 18 after all
    // 17.
    CPlayerData::m_TutorialIndex = count + 1;
}

// Stored from zero, so level 70 is saved as 69.
void SetLevel(int level) { CPlayerData::m_ShopLevel = level - 1; }
void SetPrice(EItemType item, float price) { CPlayerData::m_SetItemPriceList.at(int(item)) = price; }

void OpenShop() {
    CPlayerData::m_IsShopOpen = CPlayerData::m_IsShopOnceOpen = true;
    // Without a saved clock the day would start over, and with it the sign.
    CPlayerData::m_LightTimeData = {.m_TimeHour = 8, .m_GlobalBrightness = 1, .m_IsSunlightOn = true};
}

FurniturePose Pose(EObjectType type, plan::Spot spot) {
    FurniturePose pose;
    pose.objectType = type;
    pose.pos.SetData(spot.position);
    pose.rot.SetData(Yaw(spot.yaw));
    return pose;
}

// Copies the pose the furniture has now, so set that first.
void Pack(FurniturePose& furniture) {
    furniture.isBoxed = true;
    furniture.boxedPackagePos = furniture.pos;
    furniture.boxedPackageRot = furniture.rot;
}

InteractableObjectSaveData& AddObject(EObjectType type, plan::Spot spot) {
    return CPlayerData::m_InteractableObjectSaveDataList.emplace_back(InteractableObjectSaveData{Pose(type, spot)});
}

ShelfSaveData& AddShelf(EObjectType type, plan::Spot spot, std::vector<ItemTypeAmount> stock) {
    // Counted before the return statement moves `stock` away.
    for (const ItemTypeAmount& goods : stock) CountAsOwned(goods);
    return CPlayerData::m_ShelfSaveDataList.emplace_back(ShelfSaveData{Pose(type, spot), std::move(stock)});
}

ShelfSaveData& AddFullShelf(EObjectType type, plan::Spot spot, const std::vector<EItemType>& items) {
    std::vector<ItemTypeAmount> stock;
    // Bays beyond the list start it over: five bays and two items give a, b, a, b, a. `items` must
    // not be empty.
    for (size_t bay = 0; bay < art::ShelfDesign(type).bays.size(); ++bay)
        stock.push_back(FullCompartment(items[bay % items.size()]));
    return AddShelf(type, spot, std::move(stock));
}

int AddRack(EObjectType type, plan::Spot spot) {
    CPlayerData::m_WarehouseShelfSaveDataList.push_back({Pose(type, spot), {}});
    // The number is the rack's index in the list, which stored boxes keep, so the order of racks
    // must not change afterwards.
    return Count(CPlayerData::m_WarehouseShelfSaveDataList) - 1;
}

PackageBoxItemaveData& AddBox(ItemTypeAmount contents, bool isBig, plan::Spot spot) {
    CountAsOwned(contents);
    PackageBoxItemaveData& box = CPlayerData::m_PackageBoxItemSaveDataList.emplace_back();
    box.itemTypeAmount = contents;
    box.isBigBox = isBig;
    box.pos.SetData(spot.position);
    box.rot.SetData(Yaw(spot.yaw));
    return box;
}

PackageBoxItemaveData& AddStoredBox(ItemTypeAmount contents, bool isBig, int rack, int compartment) {
    // The box gets the rack's position but not its rotation. `at` throws if the rack has not been
    // added yet.
    PackageBoxItemaveData& box =
        AddBox(contents, isBig, {CPlayerData::m_WarehouseShelfSaveDataList.at(rack).pos.Data()});
    box.isStored = true;
    box.storedWarehouseShelfIndex = rack;
    box.storageCompartmentIndex = compartment;
    return box;
}

// The hired flag goes by `index`, but the record goes to the end of the list. Only calls in order
// from 0 keep the two in line.
void Hire(int index, EWorkerTask task, Vec3 position) {
    CPlayerData::SetIsWorkerHired(index, true);
    WorkerSaveData& worker = CPlayerData::m_WorkerSaveDataList.emplace_back();
    worker.workerTask = task;
    worker.pos.SetData(position);
    worker.rot.SetData(Yaw(0));
    worker.isFillShelfWithoutLabel = true;
}

ItemTypeAmount FullCompartment(EItemType item) {
    // A compartment has 32 cells. An item of 2 by 1 by 2 takes four, so eight fit; fractions are
    // dropped, so three cells each gives ten.
    const Vec3 cells = InventoryBase::GetItemData(item).itemDimension;
    return {item, int(32 / (cells.x * cells.y * cells.z))};
}

ItemTypeAmount FullBox(EItemType item, bool isBig) {
    // A big box has room for 64 and a small one for 32. Items of volume 3 fit 21 or 10 times.
    return {item, int((isBig ? 64 : 32) / InventoryBase::GetItemData(item).GetItemVolume())};
}

}  // namespace save
