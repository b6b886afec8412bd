/*
 * Turns the standing shop, meaning furniture, racks and item boxes, into the record lists of
 * CPlayerData and builds it again from them. Loading runs in stages: everything old is torn down
 * and the saved objects are spawned in one go, contents and stored boxes follow after a short
 * wait, and furniture saved as packed is boxed up after a longer one. The m_Spawned lists carry
 * the work from stage to stage, entry i belonging to record i, so the records must not change
 * until loading is finished. A watchdog returns to the title scene if loading stalls.
 */
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Walker.h"
#include "engine/scene/Time.h"
#include "game/cards/CardShelf.h"
#include "game/cards/InteractableCardCompartment.h"
#include "game/cards/InteractablePlayTable.h"
#include "game/frame/CEventManager.h"
#include "game/frame/CGameManager.h"
#include "game/frame/Events.h"
#include "game/frame/GameInstance.h"
#include "game/frame/LoadingScreen.h"
#include "game/management/RestockManager.h"
#include "game/npc/CustomerManager.h"
#include "game/npc/WorkerManager.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/InteractableAutoCleanser.h"
#include "game/shop/InteractablePackagingBox_Item.h"
#include "game/shop/InteractablePackagingBox_Shelf.h"
#include "game/shop/Item.h"
#include "game/shop/Shelf.h"
#include "game/shop/ShelfCompartment.h"
#include "game/shop/ShelfManager.h"
#include "game/shop/UnlockRoomManager.h"
#include "game/shop/WarehouseShelf.h"

#include <ranges>

namespace {

constexpr float kStartUpSeconds = 0.05f;
/// Long enough for stored boxes to reach their slots before their rack may be packed away.
constexpr float kSettleSeconds = 0.5f;
// The load itself waits 0.05 and then 0.5 seconds, so 7 leaves more than six seconds for the work
// around those waits.
constexpr float kWatchdogSeconds = 7;
constexpr float kPausedWatchdogSeconds = 30;

// Writing.

void WritePose(const Node& node, Vector3Serializer& pos, QuaternionSerializer& rot) {
    pos.SetData(node.Position());
    rot.SetData(node.Rotation());
}

// Chosen over the node overload for packaging boxes: the position comes from ReleasePosition,
// while the rotation is still the node's own.
void WritePose(const InteractablePackagingBox& box, Vector3Serializer& pos, QuaternionSerializer& rot) {
    pos.SetData(box.ReleasePosition());
    rot.SetData(box.GetNode().Rotation());
}

/// Furniture in the player's hands is written as packed, in a box where it is.
void DescribePose(const InteractableObject& object, FurniturePose& record) {
    WritePose(object.GetNode(), record.pos, record.rot);
    record.objectType = object.m_ObjectType;
    record.isBoxed = object.GetIsBoxedUp() || object.GetIsMovingObject();
    // Being carried is tested first, because such a piece is recorded as boxed without needing a
    // packaging box to ask. Only a piece that is really boxed up has its box read for the second
    // pose.
    if (object.GetIsMovingObject()) {
        WritePose(object.GetNode(), record.boxedPackagePos, record.boxedPackageRot);
    } else if (record.isBoxed) {
        WritePose(*object.GetPackagingBoxShelf(), record.boxedPackagePos, record.boxedPackageRot);
    }
}

void Describe(const InteractableObject& object, InteractableObjectSaveData& record) { DescribePose(object, record); }

// Compartments are written in list order, empty ones included, since the position in the list is
// all that ties an entry to its compartment. The lists are appended to, so the record must be a
// fresh one, as DescribeAll provides.
void Describe(const Shelf& shelf, ShelfSaveData& record) {
    DescribePose(shelf, record);
    for (const ShelfCompartment* compartment : shelf.GetItemCompartmentList()) {
        record.itemTypeAmountList.push_back({compartment->GetItemType(), compartment->GetItemCount()});
    }
}

// Only the labels are written here. What lies on the rack is saved with the item boxes, each of
// which names its rack and compartment.
void Describe(const WarehouseShelf& rack, WarehouseShelfSaveData& record) {
    DescribePose(rack, record);
    for (const ShelfCompartment* compartment : rack.m_ItemCompartmentList)
        record.compartmentItemType.push_back(compartment->GetItemType());
}

void Describe(const CardShelf& shelf, CardShelfSaveData& record) {
    DescribePose(shelf, record);
    for (const InteractableCardCompartment* slot : shelf.m_CardCompartmentList)
        record.cardDataList.push_back(slot->GetShownCard());
}

// The state of play is written for a packed table too, but RestorePacking reads it back only for a
// table that was not boxed.
void Describe(const InteractablePlayTable& table, PlayTableSaveData& record) {
    DescribePose(table, record);
    record.hasStartPlay = table.GetHasStartPlay();
    record.isSeatOccupied = table.GetIsSeatOccupied();
    record.isCustomerSmelly = table.GetIsCustomerSmelly();
    record.playTableFee = table.GetPlayTableFee();
    record.currentPlayerCount = table.GetCurrentPlayerCount();
    record.currentPlayTime = table.GetCurrentPlayTime();
    record.currentPlayTimeMax = table.GetCurrentPlayTimeMax();
}

// The amount and the list of fills describe the same cans, so three stored cans give an amount of
// 3 and three fills.
void Describe(const InteractableAutoCleanser& cleanser, AutoCleanserSaveData& record) {
    DescribePose(cleanser, record);
    record.isTurnedOn = cleanser.m_IsTurnedOn;
    record.isNeedRefill = cleanser.m_IsNeedRefill;
    record.itemAmount = Count(cleanser.m_StoredItemList);
    for (const Item* can : cleanser.m_StoredItemList) record.contentFillList.push_back(can->GetContentFill());
}

void Describe(const InteractablePackagingBox_Item& box, PackageBoxItemaveData& record) {
    record.itemTypeAmount = {box.m_ItemCompartment->GetItemType(), box.m_ItemCompartment->GetItemCount()};
    record.isBigBox = box.m_IsBigBox;
    record.isStored = box.m_IsStored;
    // On load this index picks from the racks in the order of their records, and the next one
    // picks a compartment of that rack.
    record.storedWarehouseShelfIndex = box.m_StoredWarehouseShelfIndex;
    record.storageCompartmentIndex = box.m_StorageCompartmentIndex;
    WritePose(box, record.pos, record.rot);
}

// The overload of Describe follows from the list's element type. Old records are cleared first, so
// saving twice does not double them, and empty entries get no record.
template <class T, class Record>
void DescribeAll(const std::vector<Ref<T>>& objects, std::vector<Record>& records) {
    records.clear();
    for (const T* object : objects) {
        if (object) Describe(*object, records.emplace_back());
    }
}

// Reading.

void ReadPose(Node& node, const Vector3Serializer& pos, const QuaternionSerializer& rot) {
    // Rounding can leave a stored rotation slightly off unit length, so it is normalised before
    // use. For an all-zero rotation glm::normalize gives the identity.
    node.SetPose(pos.Data(), glm::normalize(rot.Data()));
}

/// Each kind has its own list, and only generic objects belong in the list of plain objects.
template <class T>
T* AsKind(InteractableObject& object) {
    // The cast alone is not enough: a cast to InteractableObject succeeds for a shelf as well. The
    // flag must be set for the plain list and clear for the others, and then the cast sorts out
    // the kind.
    return object.m_IsGenericObject == std::is_same_v<T, InteractableObject> ? dynamic_cast<T*>(&object) : nullptr;
}

// Returns null both when the type has no template and when the object is of another kind than the
// list. In the second case it has already been spawned and is destroyed again.
template <class T>
T* SpawnFromRecord(const FurniturePose& record) {
    InteractableObject* object = ShelfManager::SpawnInteractableObject(record.objectType);
    if (!object) return nullptr;
    T* furniture = AsKind<T>(*object);
    if (furniture) {
        ReadPose(object->GetNode(), record.pos, record.rot);
    } else {
        Log::Warning("A saved {} is in the wrong list and was left out", EnumName(record.objectType));
        object->OnDestroyed();
    }
    return furniture;
}

// Failed spawns are pushed as empty entries. If the second of three records fails, the third must
// still sit at index 2, because later stages and the rack indexes of stored boxes go by position.
template <class T, class Record>
void SpawnAll(std::vector<Ref<T>>& spawned, const std::vector<Record>& records) {
    spawned.clear();
    for (const Record& record : records) spawned.push_back(SpawnFromRecord<T>(record));
}

// Walks both lists in step up to the shorter one and passes over entries that are empty.
template <class T, class Record, class Restore>
void ForEachSpawned(const std::vector<Ref<T>>& spawned, const std::vector<Record>& records, Restore restore) {
    for (int i = 0; i < std::min(Count(spawned), Count(records)); ++i) {
        if (spawned[i]) restore(*spawned[i], records[i]);
    }
}

// BoxUpObject has to come first, since the pose is given to the packaging box and not to the
// object inside it.
void PackAt(InteractableObject& object, Vec3 position, Quat rotation) {
    object.BoxUpObject(false);
    object.GetPackagingBoxShelf()->GetNode().SetPose(position, rotation);
}

void PackIfBoxed(InteractableObject& object, const FurniturePose& record) {
    if (record.isBoxed) PackAt(object, record.boxedPackagePos.Data(), glm::normalize(record.boxedPackageRot.Data()));
}

/// Whether the box shares its room with another box, beyond what resting boxes press into each other. A save whose
/// list of boxes was repeated holds them inside each other, and they would burst apart.
bool IsInsideAnotherBox(const InteractablePackagingBox_Item& box) {
    // Taken off each half extent: a half extent of 0.3 is tested as 0.28, so a neighbour pressed
    // in by 0.01 does not count, but one in by 0.05 does. The clamp at 0 keeps a very thin box
    // from getting a negative size.
    constexpr float kPressedIn = 0.02f;
    const Shape shape = box.m_Collider->WorldShape();
    const Vec3 half = glm::max(shape.halfExtents - kPressedIn, 0.f);
    for (const Collider* other :
         Physics::OverlapBox(shape.center, half, shape.rotation, Layers::Bit(box.GetNode().Layer()))) {
        if (other != box.m_Collider.Get() && other->GetNode().Get<InteractablePackagingBox>()) return true;
    }
    return false;
}

/// A box that would lie inside another goes onto a pile in front of the shop; without room there it is left out,
/// which the count says.
bool FindRoom(InteractablePackagingBox_Item& box, int& leftOut) {
    // The pile is tried only when the box is inside another. True therefore means the box is still
    // there, perhaps in a new place; after false it has been destroyed and must not be used.
    if (!IsInsideAnotherBox(box) || RestockManager::PutOnPile(box)) return true;
    box.OnDestroyed();
    ++leftOut;
    return false;
}

/// Whether the box lies on something, as a box does that was saved at rest: a little lower, it would meet a solid that
/// is not a person.
bool LiesOnSomething(const InteractablePackagingBox_Item& box) {
    // A box hovering 0.005 above the floor is tested 0.005 below its surface and so counts as
    // lying on it, while one hanging 0.5 up meets nothing. The box itself and triggers do not
    // count as support.
    constexpr float kLower = 0.01f;
    const Shape shape = box.m_Collider->WorldShape();
    const LayerMask solids = Physics::LayersCollidingWith(box.GetNode().Layer());
    for (const Collider* other :
         Physics::OverlapBox(shape.center - kUp * kLower, shape.halfExtents, shape.rotation, solids)) {
        if (other != box.m_Collider.Get() && !other->IsTrigger() && !other->GetNode().GetInParents<Walker>())
            return true;
    }
    return false;
}

void ReportLeftOut(int leftOut) {
    if (leftOut > 0)
        Log::Warning("{} saved boxes lay inside others and found no room in front of the shop, so they were left out",
                     leftOut);
}

/// A box whose compartment is missing or refuses it lies where it was saved, if there is room.
void Store(InteractablePackagingBox_Item& box, ShelfCompartment* compartment, int& leftOut) {
    // Whether the compartment took the box is read back from m_IsStored. A stored box keeps its
    // physics off; a refused one gets it back before FindRoom looks for other boxes around it.
    box.DispenseItem(false, compartment);
    box.SetPhysicsEnabled(!box.m_IsStored);
    if (!box.m_IsStored) FindRoom(box, leftOut);
}

// Label i belongs to compartment i. Labels beyond the rack's compartments are skipped, and stored
// boxes must already be in, because the item count decides whether a compartment still needs its
// label.
void RestoreLabels(WarehouseShelf& rack, const std::vector<EItemType>& labels) {
    for (int i = 0; i < Count(labels); ++i) {
        ShelfCompartment* compartment = rack.GetWarehouseCompartment(i);
        // Stored boxes have brought their own label.
        if (!compartment || compartment->GetItemCount() > 0) continue;
        compartment->SetCompartmentItemType(labels[i]);
        compartment->SetPriceTagItemAmountText();
        compartment->SetPriceTagItemImage(labels[i]);
    }
}

/// Takes a copy, since each teardown shortens the registry's list.
template <class T>
void TearDownAll(std::vector<Ref<T>> objects) {
    // With the last entry torn down first, those still to come keep their places in the registry's
    // list.
    for (T* object : objects | std::views::reverse) object->OnDestroyed();
}

}  // namespace

void ShelfManager::SaveInteractableObjectData(bool ignoreFinishLoadingCheck) {
    const ShelfManager& self = Self();
    // Until loading is finished the shop is only partly restored, and saving would replace the
    // very records that the later stages still read. A caller that passes true skips this
    // protection.
    if (!ignoreFinishLoadingCheck && !self.m_FinishLoadingObjectData) {
        Log::Info("Dont SaveInteractableObjectData, havent finish load data");
        return;
    }
    if (CustomerManager* customers = CustomerManager::Find()) customers->SaveCustomerData();
    if (WorkerManager* workers = WorkerManager::Find()) workers->SaveWorkerData();

    DescribeAll(self.m_InteractableObjectList, CPlayerData::m_InteractableObjectSaveDataList);
    DescribeAll(self.m_ShelfList, CPlayerData::m_ShelfSaveDataList);
    DescribeAll(self.m_WarehouseShelfList, CPlayerData::m_WarehouseShelfSaveDataList);
    DescribeAll(self.m_CardShelfList, CPlayerData::m_CardShelfSaveDataList);
    DescribeAll(self.m_PlayTableList, CPlayerData::m_PlayTableSaveDataList);
    DescribeAll(self.m_AutoCleanserList, CPlayerData::m_AutoCleanserSaveDataList);
    DescribeAll(RestockManager::GetItemPackagingBoxList(), CPlayerData::m_PackageBoxItemSaveDataList);
}

void ShelfManager::LoadInteractableObjectData() {
    ShelfManager& self = Self();
    // The watchdog starts before anything is torn down, so it is already waiting if a later step
    // breaks off. It looks at the flag only after its wait, so clearing the flag on the next line
    // is early enough.
    self.StartRoutine(self.CheckLoadCorrect());
    self.m_FinishLoadingObjectData = false;
    // Item boxes go before the furniture, while the racks that may hold them still stand.
    RestockManager::DestroyAllObject();
    DestroyAllObject();
    self.SpawnSavedObjects();
    self.StartRoutine(self.DelayLoad());
}

// Furniture is put at its saved pose unpacked, even if its record says boxed; RestorePacking deals
// with that later.
void ShelfManager::SpawnSavedObjects() {
    SpawnAll(m_SpawnedShelfList, CPlayerData::m_ShelfSaveDataList);
    SpawnAll(m_SpawnedWarehouseShelfList, CPlayerData::m_WarehouseShelfSaveDataList);
    SpawnAll(m_SpawnedCardShelfList, CPlayerData::m_CardShelfSaveDataList);
    SpawnAll(m_SpawnedPlayTableList, CPlayerData::m_PlayTableSaveDataList);
    SpawnAll(m_SpawnedAutoCleanserList, CPlayerData::m_AutoCleanserSaveDataList);
    SpawnAll(m_SpawnedInteractableObjectList, CPlayerData::m_InteractableObjectSaveDataList);

    m_SpawnedPackageBoxItemList.clear();
    // Boxes are made by the RestockManager from item type, amount and size, so they cannot go
    // through SpawnAll, but they keep the same rule of one entry for each record.
    for (const PackageBoxItemaveData& record : CPlayerData::m_PackageBoxItemSaveDataList) {
        auto* box = RestockManager::SpawnPackageBoxItem(record.itemTypeAmount.itemType, record.itemTypeAmount.amount,
                                                        record.isBigBox);
        ReadPose(box->GetNode(), record.pos, record.rot);
        // Until the contents are restored, or the rack round it would push it out before it is stored, and boxes that
        // lie inside each other could not be told apart from those that only touch.
        box->SetPhysicsEnabled(false);
        m_SpawnedPackageBoxItemList.push_back(box);
    }
}

Routine ShelfManager::DelayLoad() {
    co_await Seconds(kStartUpSeconds);
    RestoreContents();
    // The tables are about to look for room to stand in, and would find the walls of rooms that were bought long ago.
    if (UnlockRoomManager* rooms = UnlockRoomManager::Find()) rooms->Init();
    co_await Seconds(kSettleSeconds);
    RestorePacking();
    // Asked only once the saved objects are in place. A save that brought no cash counter gets
    // one, packed in a box at one of the delivery spots.
    if (m_CashierCounterList.empty()) {
        const Node& doorstep = *RestockManager::GetRandomPackageSpawnPos();
        SpawnInteractableObjectInPackageBox(EObjectType::CashCounter, doorstep.Position(), doorstep.Rotation());
    }

    // Set before the event and the end of the loading screen, so whatever reacts to them can
    // already save. It also tells the watchdog that all went well.
    m_FinishLoadingObjectData = true;
    CEventManager::QueueEvent(CEventPlayer_GameDataFinishLoaded());
    LoadingScreen::FinishLoading();
    GameInstance::m_FinishedSavefileLoading = true;
}

void ShelfManager::RestoreContents() {
    ForEachSpawned(m_SpawnedShelfList, CPlayerData::m_ShelfSaveDataList,
                   [](Shelf& shelf, const auto& record) { shelf.LoadItemCompartment(record.itemTypeAmountList); });
    ForEachSpawned(m_SpawnedCardShelfList, CPlayerData::m_CardShelfSaveDataList,
                   [](CardShelf& shelf, const auto& record) { shelf.LoadCardCompartment(record.cardDataList); });
    int leftOut = 0;
    // Loose boxes take their places before the stored ones, so that a stored box its rack refuses
    // is checked against them. Physics comes back box by box, so of two boxes saved in one spot
    // the earlier record keeps it.
    ForEachSpawned(m_SpawnedPackageBoxItemList, CPlayerData::m_PackageBoxItemSaveDataList,
                   [&](InteractablePackagingBox_Item& box, const auto& record) {
                       if (record.isStored) return;
                       box.SetPhysicsEnabled(true);
                       // The order matters: a box that found no room is destroyed and must not be
                       // tested further. A supported box starts asleep and stays as it was saved,
                       // while one without support stays awake and can fall.
                       if (FindRoom(box, leftOut) && LiesOnSomething(box)) box.m_Rigidbody->StartAsleep();
                   });
    ForEachSpawned(m_SpawnedPackageBoxItemList, CPlayerData::m_PackageBoxItemSaveDataList,
                   [&](InteractablePackagingBox_Item& box, const auto& record) {
                       if (!record.isStored) return;
                       const int rackIndex = record.storedWarehouseShelfIndex;
                       // An index outside the list and a rack that failed to spawn both end as
                       // null here, and Store then leaves the box where it was saved.
                       const WarehouseShelf* rack = IsIndexOf(m_SpawnedWarehouseShelfList, rackIndex)
                                                        ? m_SpawnedWarehouseShelfList[rackIndex].Get()
                                                        : nullptr;
                       Store(box, rack ? rack->GetWarehouseCompartment(record.storageCompartmentIndex) : nullptr,
                             leftOut);
                   });
    ReportLeftOut(leftOut);
}

// Packing comes last for each piece, after its labels or data are back.
void ShelfManager::RestorePacking() {
    ForEachSpawned(m_SpawnedShelfList, CPlayerData::m_ShelfSaveDataList, PackIfBoxed);
    ForEachSpawned(m_SpawnedWarehouseShelfList, CPlayerData::m_WarehouseShelfSaveDataList,
                   [](WarehouseShelf& rack, const auto& record) {
                       RestoreLabels(rack, record.compartmentItemType);
                       PackIfBoxed(rack, record);
                   });
    ForEachSpawned(m_SpawnedCardShelfList, CPlayerData::m_CardShelfSaveDataList, PackIfBoxed);
    ForEachSpawned(m_SpawnedPlayTableList, CPlayerData::m_PlayTableSaveDataList,
                   [](InteractablePlayTable& table, const auto& record) {
                       // A table saved as boxed skips this, so its saved seats and play time are
                       // dropped.
                       if (!record.isBoxed) table.LoadData(record);
                       PackIfBoxed(table, record);
                   });
    ForEachSpawned(m_SpawnedAutoCleanserList, CPlayerData::m_AutoCleanserSaveDataList,
                   [](InteractableAutoCleanser& cleanser, const auto& record) {
                       // Unlike a table, a cleanser gets its data back even when it is packed
                       // right afterwards.
                       cleanser.LoadData(record);
                       PackIfBoxed(cleanser, record);
                   });
    ForEachSpawned(m_SpawnedInteractableObjectList, CPlayerData::m_InteractableObjectSaveDataList, PackIfBoxed);
}

Routine ShelfManager::CheckLoadCorrect() {
    // A wait in game time would not end while the time scale is 0, so a paused game is timed in
    // real seconds. The choice is made once, when the routine starts.
    const Wait patience = Time::Scale() != 0 ? Seconds(kWatchdogSeconds) : RealSeconds(kPausedWatchdogSeconds);
    co_await patience;
    if (m_FinishLoadingObjectData) co_return;

    Log::Error("Shelf data not loaded properly");
    if (InteractionPlayerController* player = InteractionPlayerController::Find()) player->EnterUIMode();
    GameInstance::m_HasLoadingError = true;
    // The scale may still be 0 from a paused load, and the title scene would then stand still.
    Time::SetScale(1);
    CGameManager::Instance()->LoadMainLevelAsync(kTitleScene, CGameManager::kNewGame);
    LoadingScreen::HideLoadingScreen();
}

void ShelfManager::DestroyAllObject() {
    ShelfManager& self = Self();
    self.m_SpawnedObjectCount = 0;
    TearDownAll(self.m_InteractableObjectList);
    TearDownAll(self.m_ShelfList);
    TearDownAll(self.m_WarehouseShelfList);
    TearDownAll(self.m_PlayTableList);
    TearDownAll(self.m_AutoCleanserList);
    TearDownAll(self.m_CardShelfList);
}

// Returns null, after a warning, when the type has no template. The number in the name counts
// spawns of every type together: the first object gets 0 and the next gets 1, even if it is of
// another type. DestroyAllObject starts the count again.
InteractableObject* ShelfManager::SpawnInteractableObject(EObjectType objType) {
    const Template<InteractableObject>& build = InventoryBase::GetSpawnInteractableObjectTemplate(objType);
    if (!build) {
        Log::Warning("There is no template for object type {}", int(objType));
        return nullptr;
    }
    InteractableObject& object = Spawn(build, Self().m_ShelfParentGrp);
    object.GetNode().SetName(fmt::format("{}{}", EnumName(objType), Self().m_SpawnedObjectCount++));
    return &object;
}

void ShelfManager::SpawnInteractableObjectInPackageBox(EObjectType objType, Vec3 spawnPos, Quat spawnRot) {
    InteractableObject* object = SpawnInteractableObject(objType);
    if (!object) return;
    // Packing follows within the same call, so the object is initialised here rather than left to
    // a later moment.
    object->Init();
    PackAt(*object, spawnPos, spawnRot);
}

// The arguments are taken by value because the routine outlives the call, and references could
// dangle across the wait. The object may be destroyed meanwhile, so it is tested afterwards.
Routine ShelfManager::DelayBoxUp(Ref<InteractableObject> obj, Vec3 spawnPos, Quat spawnRot) {
    co_await Seconds(0.02f);
    if (obj) PackAt(*obj, spawnPos, spawnRot);
}
