#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/persistence/CardData.h"
#include "game/persistence/ContentEnums.h"
#include "game/persistence/SavedFields.h"
#include "game/persistence/StateEnums.h"

// What a save remembers of placed objects and characters. Poses are in world space.

struct Vector3Serializer {
    float x = 0, y = 0, z = 0;

    void SetData(const Vec3& v) { *this = {v.x, v.y, v.z}; }
    Vec3 Data() const { return {x, y, z}; }

    SAVED_VALUE_FIELDS(Vector3Serializer, x, y, z)
};

struct QuaternionSerializer {
    float x = 0, y = 0, z = 0, w = 0;

    void SetData(const Quat& q) { *this = {q.x, q.y, q.z, q.w}; }
    Quat Data() const { return Quat(w, x, y, z); }

    SAVED_VALUE_FIELDS(QuaternionSerializer, x, y, z, w)
};

struct ItemTypeAmount {
    EItemType itemType = EItemType::None;
    int amount = 0;

    SAVED_VALUE_FIELDS(ItemTypeAmount, itemType, amount)
};

// The fields that all six furniture records have. Each record gives them their own places in the file.
struct FurniturePose {
    Vector3Serializer pos;
    QuaternionSerializer rot;
    bool isBoxed = false;
    Vector3Serializer boxedPackagePos;
    QuaternionSerializer boxedPackageRot;
    EObjectType objectType = EObjectType::None;

    bool operator==(const FurniturePose&) const = default;
};

struct ShelfSaveData : FurniturePose {
    std::vector<ItemTypeAmount> itemTypeAmountList;  // one for each compartment

    SAVED_FIELDS(ShelfSaveData, itemTypeAmountList, pos, rot, isBoxed, boxedPackagePos, boxedPackageRot, objectType)
};

struct WarehouseShelfSaveData : FurniturePose {
    std::vector<EItemType> compartmentItemType;  // the labels; the boxes themselves are saved as stock boxes

    SAVED_FIELDS(WarehouseShelfSaveData, pos, rot, isBoxed, boxedPackagePos, boxedPackageRot, objectType,
                 compartmentItemType)
};

struct CardShelfSaveData : FurniturePose {
    std::vector<std::optional<CardData>> cardDataList;  // one for each compartment

    SAVED_FIELDS(CardShelfSaveData, pos, rot, isBoxed, boxedPackagePos, boxedPackageRot, objectType, cardDataList)
};

struct PlayTableSaveData : FurniturePose {
    bool hasStartPlay = false;
    std::vector<bool> isSeatOccupied;
    std::vector<bool> isCustomerSmelly;
    int currentPlayerCount = 0;
    float currentPlayTime = 0;
    float currentPlayTimeMax = 0;
    std::vector<float> playTableFee;

    SAVED_FIELDS(PlayTableSaveData, pos, rot, isBoxed, boxedPackagePos, boxedPackageRot, objectType, hasStartPlay,
                 isSeatOccupied, isCustomerSmelly, currentPlayerCount, currentPlayTime, currentPlayTimeMax,
                 playTableFee)
};

struct AutoCleanserSaveData : FurniturePose {
    bool isNeedRefill = false;
    bool isTurnedOn = false;
    int itemAmount = 0;
    std::vector<float> contentFillList;

    SAVED_FIELDS(AutoCleanserSaveData, isNeedRefill, isTurnedOn, itemAmount, contentFillList, pos, rot, isBoxed,
                 boxedPackagePos, boxedPackageRot, objectType)
};

struct InteractableObjectSaveData : FurniturePose {
    SAVED_FIELDS(InteractableObjectSaveData, pos, rot, isBoxed, boxedPackagePos, boxedPackageRot, objectType)
};

// A stock box, loose or on a rack. The missing "S" is part of the file format.
struct PackageBoxItemaveData {
    ItemTypeAmount itemTypeAmount;
    bool isBigBox = false;
    bool isStored = false;
    int storedWarehouseShelfIndex = 0;  // position in the saved list of racks
    int storageCompartmentIndex = 0;
    Vector3Serializer pos;
    QuaternionSerializer rot;

    SAVED_FIELDS(PackageBoxItemaveData, itemTypeAmount, isBigBox, isStored, storedWarehouseShelfIndex,
                 storageCompartmentIndex, pos, rot)
};

struct WorkerSaveData {
    EWorkerTask workerTask = EWorkerTask::Rest;
    EWorkerState currentState = EWorkerState::Idle;
    Vector3Serializer pos;
    QuaternionSerializer rot;
    bool isFillShelfWithoutLabel = false;

    SAVED_FIELDS(WorkerSaveData, workerTask, currentState, pos, rot, isFillShelfWithoutLabel)
};

struct CustomerSaveData {
    ECustomerState currentState = ECustomerState::Idle;
    bool hasPlayedGame = false;
    bool hasCheckedOut = false;
    bool hasTookItemFromShelf = false;
    bool hasTookCardFromShelf = false;
    bool isInsideShop = false;
    bool isSmelly = false;
    bool hasUpdatedCustomerCount = false;
    int smellyMeter = 0;
    float currentCostTotal = 0;
    float maxMoney = 0;
    float totalScannedItemCost = 0;
    float currentPlayTableFee = 0;
    Vector3Serializer pos;
    QuaternionSerializer rot;
    // The bag, empty after checkout. After a load each price list is as long as the list it belongs to.
    std::vector<EItemType> itemInBagList;
    std::vector<float> itemInBagPriceList;
    std::vector<CardData> cardInBagList;
    std::vector<float> cardInBagPriceList;

    SAVED_FIELDS(CustomerSaveData, currentState, hasPlayedGame, hasCheckedOut, hasTookItemFromShelf,
                 hasTookCardFromShelf, isInsideShop, isSmelly, hasUpdatedCustomerCount, smellyMeter, currentCostTotal,
                 maxMoney, totalScannedItemCost, currentPlayTableFee, pos, rot, itemInBagList, itemInBagPriceList,
                 cardInBagList, cardInBagPriceList)
};
