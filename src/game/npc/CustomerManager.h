#pragma once

#include "game/frame/CSingleton.h"
#include "game/persistence/ContentEnums.h"

#include <string>
#include <vector>

class Customer;
struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_NewRoomUnlocked;
struct CEventPlayer_OnDayEnded;
struct CEventPlayer_OnDayStarted;
struct CEventPlayer_ShopLeveledUp;

enum class ECustomerType {
    None = -1,
    Peasant,
    AverageJoe,
    Shark,
    Whale,
    Collector,
    SuperCollector,
    UltimateCollector,
    LegendCollector,
    MAX,
};

/// A kind of customer. No rule reads it.
struct CustomerProfile {
    std::string name;
    ECustomerType type = ECustomerType::Peasant;
    float appearRate = 0;
    int maxMoneyRangeMin = 0;
    int maxMoneyRangeMax = 0;
    int maxMoney = 0;
    int itemWantRandomPercentMin = 0;
    int itemWantRandomPercentMax = 0;
    int maxItemCountRangeMin = 0;
    int maxItemCountRangeMax = 0;
    std::vector<EItemType> ignoreItemList;
    float buyCardPercentChance = 0;
};

/// Owns the pool of customers, and decides how many come, how often, and with how much money.
class CustomerManager : public CSingleton<CustomerManager> {
public:
    // Arrivals.
    /// Works out the cap, the time between arrivals and the scale of their money.
    void EvaluateMaxCustomerCount();
    /// Lets one in, if the cap allows.
    void CustomerEnterShop();
    /// Ignores the cap. Null when the whole pool is in use.
    Customer* GetNewCustomer(bool canSpawnSmelly);
    /// Twenty arrivals in quick succession.
    Routine SpawnCustomer();
    void UpdateCustomerCount(int addAmount) { m_TotalCurrentCustomerCount += addAmount; }
    void AddPlayTableSitdownCustomerCount(int count);

    // What a customer is like.
    float GetCustomerMaxMoney() const;
    /// Empty for a customer who takes whatever a shelf offers.
    static std::vector<EItemType> RollWantedItems();
    /// In percent, from how far the price lies above the market's.
    static int GetCustomerBuyItemChance(float currentPrice, float marketPrice);
    int GetCustomerExactChangeChance() const { return m_CustomerExactChangeChance; }
    void ResetCustomerExactChangeChance() { m_CustomerExactChangeChance = 0; }
    void AddCustomerExactChangeChance();
    /// Deals every index once before any comes again.
    int GetCustomerModelIndex(bool isMale);
    CustomerProfile GenerateRandomCustomerProfile() const { return {}; }
    void CustomerBuy(Customer* /*customer*/, int /*shelfArrayIndex*/, EItemType /*itemType*/, int /*amount*/) {}

    // Who is there.
    const std::vector<Ref<Customer>>& GetCustomerList() const { return m_CustomerList; }
    /// Someone is inside and has not paid yet.
    bool HasCustomerInShop() const;
    int GetUnableFindQueueCustomerCount() const;
    void PlayerFinishOpenCardPack();

    // Smell.
    const std::vector<Ref<Customer>>& GetSmellyCustomerList() const { return m_SmellyCustomerList; }
    void AddToSmellyCustomerList(Customer* customer);
    void RemoveFromSmellyCustomerList(Customer* customer);
    int GetSmellyCustomerInsideShopCount() const;
    bool IsWithinSmellyCustomerRange(Vec3 position) const;

    // Places, also for workers.
    /// Whether the position is on the gate across an entrance.
    static bool CheckIsInsideShop(Vec3 position);
    static Node* GetRandomExitPoint();
    static Node* GetRandomShopLocationPoint();
    static Node* GetRandomShopWindowOutsidePoint();

    /// Writes the shoppers into the player's state. Those who are leaving are left out, and a table saves its own.
    void SaveCustomerData();

    // Set by the scene.
    Template<Customer> m_MaleCustomerTemplate;
    Template<Customer> m_FemaleCustomerTemplate;
    /// Its children at the start are the pool.
    Ref<Node> m_CustomerParentGrp;
    Ref<Node> m_ShopEntranceLocationPoint;
    std::vector<Ref<Node>> m_ShopEntranceLocationPointList;
    std::vector<Ref<Node>> m_ShopLocationPointList;
    std::vector<Ref<Node>> m_CustomerExitPointList;
    std::vector<Ref<Node>> m_ShopWindowOutsidePointList;
    /// However big the shop, no more customers than this are about at once.
    static constexpr int kMostCustomers = 28;
    int m_CustomerCountMaxBase = 1;
    int m_MaxMaleModelIndex = 23;
    int m_MaxFemaleModelIndex = 12;

    /// Stops arrivals.
    bool m_IsPausing = false;
    bool m_FinishLoading = false;
    bool m_IsDayEnded = false;
    std::vector<Ref<Customer>> m_CustomerList;
    std::vector<Ref<Customer>> m_SmellyCustomerList;
    /// Those who have come and are not yet on their way out.
    int m_TotalCurrentCustomerCount = 0;
    int m_PlayTableSitdownCustomerCount = 0;
    int m_CustomerCountMax = 25;
    float m_TimePerCustomer = 10;
    float m_CustomerMaxMoney = 100;
    int m_CustomerExactChangeChance = 0;

protected:
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;
    void Update() override;

private:
    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&);
    void OnDayStarted(const CEventPlayer_OnDayStarted&);
    void OnDayEnded(const CEventPlayer_OnDayEnded&) { m_IsDayEnded = true; }
    void OnShopLeveledUp(const CEventPlayer_ShopLeveledUp&) { EvaluateMaxCustomerCount(); }
    void OnNewRoomUnlocked(const CEventPlayer_NewRoomUnlocked&) { EvaluateMaxCustomerCount(); }

    std::vector<Customer*> GetFreeCustomers() const;
    void Admit(Customer& customer, bool canSpawnSmelly);
    void GrowPool();
    void AddToPool(Customer& customer);
    Routine SpawnGameStartCustomer();
    void SendShoppersHome();
    void StartRush();
    Routine DelayLoadCustomers();

    float m_Timer = 0;
    int m_SpawnedCustomerCount = 0;
    RoutineHandle m_Restore;
    std::vector<int> m_CustomerMaleModelIndexList;
    std::vector<int> m_CustomerFemaleModelIndexList;
};
