#pragma once

#include "game/frame/CSingleton.h"
#include "game/persistence/CardEnums.h"
#include "game/persistence/ContentEnums.h"

#include <deque>
#include <vector>

class InteractableObject;
class InteractablePackagingBox;
class InteractablePackagingBox_Item;
class InteractablePackagingBox_Shelf;
struct CEventPlayer_GameDataFinishLoaded;
struct RestockData;

/// The supply side: it draws the base prices once for each game (RestockManagerPrices.cpp), delivers orders, and lists
/// every box in the world.
class RestockManager : public CSingleton<RestockManager> {
public:
    /// Deliveries are piled this many boxes high. The piles stand in rows from the first delivery point on, along -x
    /// and -z, half as far apart as the delivery points, which leaves a gap between boxes so that the piles do not lean
    /// on each other.
    static constexpr int kHighestPile = 5;
    static constexpr Vec2 kPileSpacing{0.55f, 0.45f};
    static constexpr int kPileColumns = 36;
    static constexpr int kPileRows = 9;
    /// As many boxes as the deliveries can pile up in front of the shop.
    static constexpr int kMostPiledBoxes = kHighestPile * kPileColumns * kPileRows;

    Template<InteractablePackagingBox_Item> m_BigBoxTemplate;
    Template<InteractablePackagingBox_Item> m_SmallBoxTemplate;
    Template<InteractablePackagingBox_Shelf> m_FurnitureBoxTemplate;
    std::vector<Ref<Node>> m_PackageBoxSpawnLocationList;
    Ref<Node> m_PackageBoxParentGrp;

    // Prices. These read only the player state, so they need no instance.
    static float GetItemCost(EItemType itemType);
    static float GetItemMarketPrice(EItemType itemType);
    static float GetItemMarketPriceCustomPercent(EItemType itemType, float percent);
    /// Draws every base price that the game does not have yet.
    static void Init();
    static void GenerateCardMarketPrice(ECardExpansionType expansion);

    // Deliveries.
    /// The boxes arrive one by one over the next frames.
    static void SpawnPackageBoxItemMultipleFrame(const RestockData& restockData, int count);
    /// Delivers at once all that is still on its way, since a save holds only boxes that exist.
    static void SpawnWaitingBoxes();
    static InteractablePackagingBox_Item* SpawnPackageBoxItem(EItemType itemType, int amount, bool isBigBox);
    static InteractablePackagingBox_Shelf* SpawnPackageBoxShelf(InteractableObject* obj, bool holdBox);
    static Node* GetRandomPackageSpawnPos();
    /// Stands the box on the lowest free place of a pile in front of the shop: on its own delivery point if there is
    /// room, else on the nearest pile with room. False, and left where it was, when every pile is full.
    static bool PutOnPile(InteractablePackagingBox& box);

    // The boxes in the world.
    static void InitItemPackageBox(InteractablePackagingBox_Item* box);
    static void RemoveItemPackageBox(InteractablePackagingBox_Item* box);
    static const std::vector<Ref<InteractablePackagingBox_Item>>& GetItemPackagingBoxList();
    static void InitShelfPackageBox(InteractablePackagingBox_Shelf* box);
    static void RemoveShelfPackageBox(InteractablePackagingBox_Shelf* box);
    static const std::vector<Ref<InteractablePackagingBox_Shelf>>& GetShelfPackagingBoxList();
    static InteractablePackagingBox_Item* GetItemPackagingBoxWithItem();
    static std::vector<InteractablePackagingBox_Item*> GetItemPackagingBoxListWithItem(bool includeStoredItem);
    static void DestroyAllObject();

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Update() override;

private:
    struct OrderLine {
        EItemType itemType;
        bool isBigBox;
        int boxesLeft;
    };

    /// Also answers while the game is closing, when the last save is written.
    static RestockManager& Self() { return Find() ? *Find() : *Instance(); }

    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) { Init(); }
    void DeliverNextBox();
    void NameBox(InteractablePackagingBox& box);

    std::vector<Ref<InteractablePackagingBox_Item>> m_ItemPackagingBoxList;
    std::vector<Ref<InteractablePackagingBox_Shelf>> m_ShelfPackagingBoxList;
    std::deque<OrderLine> m_SpawnBoxItemWaitingList;
    float m_SpawnBoxItemTimer = 0;
    int m_SpawnedBoxCount = 0;
};
