/*
 * Holds plain state whose members start at zero, false, None or empty, so a field that a reader
 * does not find keeps a usable value. The macro at the end of each record supplies the field
 * names, the visitor and the comparison that saving works with. A new member needs a place in that
 * macro's list as well: without it the member still counts in comparisons but is not saved.
 */
#pragma once

#include <vector>

#include "game/persistence/SavedFields.h"
#include "game/persistence/StateEnums.h"

// The small records of the player's state: prices, bills, reports, the clock and the task list.

struct FloatList {
    std::vector<float> floatDataList;

    SAVED_FIELDS(FloatList, floatDataList)
};

// The market of one card variant.
struct MarketPrice {
    // The price before any change. Daily changes are kept beside it as percentages, so they do not
    // build up rounding errors in it.
    float generatedMarketPrice = 0;
    float pricePercentChangeList = 0;               // today's change: one value, despite the name
    std::vector<float> pastPricePercentChangeList;  // oldest first

    // Computed on each call from the two fields: a generated price of 4.00 with a change of -25
    // gives 3.00. GetMarketPriceCustomPercent does the same for another percentage, such as one
    // from the history.
    float GetMarketPrice() const { return GetMarketPriceCustomPercent(pricePercentChangeList); }
    float GetMarketPriceCustomPercent(float percent) const;

    SAVED_FIELDS(MarketPrice, generatedMarketPrice, pricePercentChangeList, pastPricePercentChangeList)
};

struct BillData {
    EBillType billType = EBillType::None;
    int billDayPassed = 0;
    float amountToPay = 0;

    SAVED_FIELDS(BillData, billType, billDayPassed, amountToPay)
};

struct TutorialData {
    ETutorialTaskCondition tutorialTaskCondition = ETutorialTaskCondition::None;
    float value = 0;

    SAVED_FIELDS(TutorialData, tutorialTaskCondition, value)
};

// The counters of a report. Costs are booked as negative amounts.
struct GameReportDataCollect {
    int customerVisited = 0;
    int checkoutCount = 0;
    int customerDisatisfied = 0;
    int customerBoughtItem = 0;
    int customerBoughtCard = 0;
    int customerPlayed = 0;
    int storeExpGained = 0;
    int storeLevelGained = 0;
    int itemAmountSold = 0;
    int cardAmountSold = 0;
    float totalPlayTableTime = 0;  // game minutes
    float totalItemEarning = 0;
    float totalCardEarning = 0;
    float totalPlayTableEarning = 0;
    float supplyCost = 0;
    float upgradeCost = 0;
    float employeeCost = 0;
    float rentCost = 0;
    float billCost = 0;
    int cardPackOpened = 0;
    int smellyCustomerCleaned = 0;
    int manualCheckoutCount = 0;

    void CopyData(const GameReportDataCollect& other) { *this = other; }
    // Assigns a newly made record, so a counter added later is reset too, by its default.
    void ResetData() { *this = {}; }

    // Being a value record, a report is written inside the record that holds it.
    SAVED_VALUE_FIELDS(GameReportDataCollect, customerVisited, checkoutCount, customerDisatisfied, customerBoughtItem,
                       customerBoughtCard, customerPlayed, storeExpGained, storeLevelGained, itemAmountSold,
                       cardAmountSold, totalPlayTableTime, totalItemEarning, totalCardEarning, totalPlayTableEarning,
                       supplyCost, upgradeCost, employeeCost, rentCost, billCost, cardPackOpened, smellyCustomerCleaned,
                       manualCheckoutCount)
};

// The day clock and the lighting; each field mirrors LightManager's field of the same name.
struct LightTimeData {
    bool m_IsLerpingSunIntensity = false;
    bool m_IsBlendingSkybox = false;
    bool m_IsStopBlendingSkybox = false;
    bool m_HasDayEnded = false;
    int m_TImeOfDayIndex = 0;
    int m_SkyboxIndex = 0;
    int m_TimeHour = 0;
    int m_TimeMin = 0;
    float m_TimeMinFloat = 0;
    float m_Timer = 0;
    float m_SunlightLerpTimer = 0;
    float m_SunlightRotationLerpTimer = 0;
    float m_GlobalBrightness = 0;
    float m_LerpStartBrightness = 0;
    float m_SkyboxBlendValue = 0;
    float m_SkyboxBlendSpeed = 0;
    float m_ShopLightOnTimer = 0;
    bool m_IsNightLightOn = false;
    bool m_IsShopLightOn = false;
    bool m_IsSunlightOn = false;

    // The macro turns these names into the names in the file. Even the capital "I" in
    // m_TImeOfDayIndex has to stay, since a reader would treat a corrected name as a missing field
    // and leave the index at 0.
    SAVED_FIELDS(LightTimeData, m_IsLerpingSunIntensity, m_IsBlendingSkybox, m_IsStopBlendingSkybox, m_HasDayEnded,
                 m_TImeOfDayIndex, m_SkyboxIndex, m_TimeHour, m_TimeMin, m_TimeMinFloat, m_Timer, m_SunlightLerpTimer,
                 m_SunlightRotationLerpTimer, m_GlobalBrightness, m_LerpStartBrightness, m_SkyboxBlendValue,
                 m_SkyboxBlendSpeed, m_ShopLightOnTimer, m_IsNightLightOn, m_IsShopLightOn, m_IsSunlightOn)
};
