#pragma once

#include "engine/render/RenderFwd.h"
#include "game/frame/CSingleton.h"
#include "game/persistence/ContentEnums.h"

#include <vector>

class BoxCollider;
class CardShelf;
class DashedLine;
class InteractableAutoCleanser;
class InteractableCashierCounter;
class InteractableObject;
class InteractablePackagingBox_Item;
class InteractablePlayTable;
class InteractableTrashBin;
class InteractableWorkbench;
class Shelf;
class WarehouseShelf;
struct CEventPlayer_OnMoneyCurrencyUpdated;

/// The one registry of placed furniture. It also picks targets for customers and workers (ShelfManagerPicks.cpp),
/// saves and rebuilds the layout (ShelfManagerLayout.cpp) and shows the preview of furniture that is being moved.
///
/// Lists are in registration order. Furniture that is moved, boxed or held stays listed, but is never picked.
class ShelfManager : public CSingleton<ShelfManager> {
public:
    /// The floors of the shop's sections and of the warehouse, in square metres, and the least that a piece of
    /// furniture stands on: no more pieces than that fit on the premises.
    static constexpr float kFloorArea = 608;
    static constexpr float kLeastFootprint = 0.1f;
    static constexpr int kMostFurniture = int(kFloorArea / kLeastFootprint + 0.5f);

    Ref<Node> m_ShelfParentGrp;
    Ref<MeshRenderer> m_MoveObjectPreviewRenderer;
    Ref<BoxCollider> m_MoveObjectCustomerBlocker;
    Color m_PreviewMeshValidColor;
    Color m_PreviewMeshInvalidColor;

    std::vector<Ref<DashedLine>> m_DashedLineList;
    std::vector<Ref<InteractableObject>> m_InteractableObjectList;
    std::vector<Ref<Shelf>> m_ShelfList;
    std::vector<Ref<WarehouseShelf>> m_WarehouseShelfList;
    std::vector<Ref<InteractableCashierCounter>> m_CashierCounterList;
    std::vector<Ref<CardShelf>> m_CardShelfList;
    std::vector<Ref<InteractablePlayTable>> m_PlayTableList;
    std::vector<Ref<InteractableAutoCleanser>> m_AutoCleanserList;
    std::vector<Ref<InteractableWorkbench>> m_WorkbenchList;
    std::vector<Ref<InteractableTrashBin>> m_TrashBinList;

    bool m_FinishLoadingObjectData = false;

    // The registry.
    static void InitInteractableObject(InteractableObject* object);
    static void RemoveInteractableObject(InteractableObject* object);
    static void InitShelf(Shelf* shelf);
    static void RemoveShelf(Shelf* shelf);
    static void InitWarehouseShelf(WarehouseShelf* rack);
    static void RemoveWarehouseShelf(WarehouseShelf* rack);
    static void InitCardShelf(CardShelf* cardShelf);
    static void RemoveCardShelf(CardShelf* cardShelf);
    static void InitPlayTable(InteractablePlayTable* table);
    static void RemovePlayTable(InteractablePlayTable* table);
    static void InitAutoCleanser(InteractableAutoCleanser* cleanser);
    static void RemoveAutoCleanser(InteractableAutoCleanser* cleanser);
    static void InitWorkbench(InteractableWorkbench* workbench);
    static void InitTrashBin(InteractableTrashBin* bin);
    static void RemoveTrashBin(InteractableTrashBin* bin);
    static void InitCashierCounter(InteractableCashierCounter* counter);
    static void RemoveCashierCounter(InteractableCashierCounter* counter);

    static const std::vector<Ref<InteractableObject>>& GetInteractableObjectList();
    static const std::vector<Ref<Shelf>>& GetShelfList();
    static const std::vector<Ref<InteractableAutoCleanser>>& GetAutoCleanserList();
    static const std::vector<Ref<InteractableTrashBin>>& GetTrashBinList();
    /// Boxed and moving counters count too.
    static int GetCashierCounterCount();
    static bool HasCustomerInCashCounterQueue();
    static bool HasPlayTableWithPlayerWaiting();

    // Picks; null when nothing qualifies.
    /// Prefers a stocked shelf with a wanted label (any label, for an empty list) 80 + offset times in 100.
    static Shelf* GetShelfToBuyItem(const std::vector<EItemType>& targetBuyItemList,
                                    int randomizeFindAnyShelfChanceOffset = 0, bool canReturnNull = false);
    static Shelf* GetShelfWithItemType(EItemType itemType);
    static Shelf* GetShelfToRestockItem(EItemType itemType, bool ignoreNoneType);
    static std::vector<Shelf*> GetShelfListToRestockItem(EItemType itemType, bool ignoreNoneType);
    static std::vector<WarehouseShelf*> GetWarehouseShelfListToStoreItem(EItemType itemType, bool isBigBox,
                                                                         bool ignoreNoneType);
    static CardShelf* GetCardShelfToBuyCard();
    static InteractablePlayTable* GetPlayTableToPlay(bool findTableWithPlayerWaiting);
    static InteractableCashierCounter* GetCashierCounter();
    static InteractableCashierCounter* GetUnmannedCashierCounter();
    static InteractableTrashBin* GetClosestTrashBin(Vec3 pos);

    // The layout. Its records are the player state's seven save lists.
    static void SaveInteractableObjectData(bool ignoreFinishLoadingCheck = false);
    /// Takes a little over half a second, and ends with `CEventPlayer_GameDataFinishLoaded`.
    static void LoadInteractableObjectData();
    static void DestroyAllObject();
    /// Null, with a line in the log, for a type without a template.
    static InteractableObject* SpawnInteractableObject(EObjectType objType);
    static void SpawnInteractableObjectInPackageBox(EObjectType objType, Vec3 spawnPos, Quat spawnRot);
    Routine DelayBoxUp(Ref<InteractableObject> obj, Vec3 spawnPos, Quat spawnRot);

    // The move preview.
    static void ActivateMoveObjectPreviewMode(Node* targetParent, MeshRenderer* targetMesh, Node* moveStateValidArea);
    static void UpdateMaterials(int materialCount);
    static void SetMoveObjectPreviewModelValidState(bool isValid);
    static void DisableMoveObjectPreviewMode();
    static void AddDashedLine(DashedLine* dashedLine);
    static void SetAllDashedLineVisibility(bool isVisible);

    static void OnPressGoNextDay();

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Update() override;

private:
    /// Also answers while the game is closing, when the last save is written.
    static ShelfManager& Self() { return Find() ? *Find() : *Instance(); }

    void OnMoneyCurrencyUpdated(const CEventPlayer_OnMoneyCurrencyUpdated& evt);

    Routine CheckLoadCorrect();
    Routine DelayLoad();
    void SpawnSavedObjects();
    void RestoreContents();
    void RestorePacking();

    MaterialPtr m_MoveObjectPreviewModelMat;
    int m_SpawnedObjectCount = 0;

    // Entry i was spawned from record i of its save list, and is empty when that record could not be spawned.
    std::vector<Ref<Shelf>> m_SpawnedShelfList;
    std::vector<Ref<WarehouseShelf>> m_SpawnedWarehouseShelfList;
    std::vector<Ref<InteractablePackagingBox_Item>> m_SpawnedPackageBoxItemList;
    std::vector<Ref<InteractableObject>> m_SpawnedInteractableObjectList;
    std::vector<Ref<CardShelf>> m_SpawnedCardShelfList;
    std::vector<Ref<InteractablePlayTable>> m_SpawnedPlayTableList;
    std::vector<Ref<InteractableAutoCleanser>> m_SpawnedAutoCleanserList;
};
