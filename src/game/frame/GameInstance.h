#pragma once

#include <string>
#include <string_view>

#include "game/frame/CSingleton.h"
#include "game/persistence/ContentEnums.h"

// The run's loading and saving flags, and the text of money and durations. Amounts are in the base currency.
class GameInstance : public CSingleton<GameInstance> {
public:
    static inline bool m_HasFinishHideLoadingScreen = false;  // sound effects wait for it
    static inline bool m_IsRestartingGameDeleteAll = false;
    static inline bool m_HasLoadingError = false;          // blocks saving
    static inline bool m_FinishedSavefileLoading = false;  // saving waits for it
    static inline bool m_SaveFileNotFound = false;
    static inline bool m_StopCoinGemTextLerp = false;
    static inline bool m_CanDragMainMenuSlider = false;
    static inline bool m_IsSaveDataDirtySyncToCloud = false;
    static inline int m_SaveDataDirtySyncToCloudCount = 0;
    static inline int m_CurrentSceneIndex = 0;

    // `decimalString` is "F" (plain) or "N" (grouped) followed by the number of decimals.
    static std::string GetPriceString(float price, bool useDashAsZero = false, bool useCurrencySymbol = true,
                                      bool useCentSymbol = false, std::string_view decimalString = "F2");
    static float GetCurrencyConversionRate();
    static float GetConversionRateOf(EMoneyCurrencyType currencyType);
    // Always converts to the display currency, whichever one is passed.
    static float GetCurrencyValue(EMoneyCurrencyType currencyType, float baseValue);
    static float GetCurrencyRoundDivideAmount();
    static bool GetCurrencyHasDecimal(EMoneyCurrencyType currencyType);
    static float GetConvertedCurrencyPrice(float price);

    // To the nearest 1/divisor, ties to even.
    static float RoundMoney(float amount, float divisor = 100);
    // To the display currency's smallest unit.
    static float RoundToCurrencyUnit(float amount);
    // To the cent of the display currency (to its whole unit where it has no cents), ties to even: the figure that
    // `GetPriceString` shows, exactly. A price worked out for a line is rounded so, and a total adds up such figures.
    static float RoundToShownCent(float price);

    // Money as a player types it, with "." or ","; 0 for anything that is no number.
    static float GetInvariantCultureDecimal(std::string_view text);
    // From what a price field holds, which is in the display currency and has no symbol, and back.
    static float ReadTypedPrice(std::string_view text);
    static std::string GetTypedPriceString(float price);

    static std::string GetTimeString(float time, bool showDay, bool showHour, bool showMinutes, bool showSeconds,
                                     bool removeZero, bool convertDayToHour);
    static int GetDigit(float value, int digit);
    static int GetDecimal(float value, int digit);

    static void SetIsSaveDataDirtySyncToCloud(bool isDirty, int priorityPoint, float upgradeTime);

    void WhenStarted() override;
};
