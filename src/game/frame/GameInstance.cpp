/*
 * Converts base-currency amounts into display text and rounded figures, reads typed prices back,
 * formats durations and decides when unsaved progress triggers an autosave. Rates, symbols and
 * divisors come from one table, `CurrencyOf`, looked up at each call with the currency chosen in
 * `CGameManager`, so a changed setting needs no refresh here. The rounding functions share
 * `RoundMoney`, and `ReadTypedPrice` divides by the rate that `GetPriceString` multiplies by.
 */
#include "game/frame/GameInstance.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Strings.h"
#include "game/frame/CGameManager.h"
#include "game/persistence/CSaveLoad.h"

namespace {

struct Currency {
    float rate = 1;
    float roundDivisor = 100;
    std::string_view symbol = "";
    std::string_view cent = "¢";  // empty: it has no cent form
};

// A type without a case of its own, USD among them, gets the member defaults: rate 1 and divisor
// 100.
Currency CurrencyOf(EMoneyCurrencyType type) {
    switch (type) {
        case EMoneyCurrencyType::Euro: return {1, 100, "€", "¢"};
        case EMoneyCurrencyType::Yen: return {100, 100, "¥", ""};
        case EMoneyCurrencyType::GBP: return {1, 100, "£", "p"};
        case EMoneyCurrencyType::CNY: return {2.5f, 1000, "¥", ""};
        case EMoneyCurrencyType::AUD: return {2, 1000, "$", "¢"};
        case EMoneyCurrencyType::MYR: return {2, 1000, "RM", " sen"};
        default: return {};
    }
}

EMoneyCurrencyType DisplayCurrency() {
    // `Find` rather than `Instance`: formatting a price must not create a manager, and it still
    // has to work during the quit.
    const CGameManager* manager = CGameManager::Find();
    return manager ? manager->m_CurrencyType : EMoneyCurrencyType::USD;
}

std::string FormatNumber(double value, std::string_view format) {
    constexpr size_t kGroup = 3;
    int decimals = 2;
    // Skips the letter. Without digits after it `from_chars` leaves the 2 in place, so "N" acts as
    // "N2".
    if (!format.empty()) std::from_chars(format.data() + 1, format.data() + format.size(), decimals);

    std::string text = fmt::format("{:.{}f}", std::abs(value), decimals);
    if (format.starts_with('N')) {
        // Works leftwards from the point, or from the end if there is none: 1234567.50 gets a
        // comma at 4, then at 1, giving 1,234,567.50. The sign is added later so that it is not
        // counted as a digit.
        for (size_t at = std::min(text.find('.'), text.size()); at > kGroup; at -= kGroup)
            text.insert(at - kGroup, ",");
    }
    // An amount that rounds to zero loses its sign: -0.001 with two decimals gives "0.00".
    const bool showsZero = text.find_first_not_of("0.,") == text.npos;
    return value < 0 && !showsZero ? "-" + text : text;
}

int DigitOf(double value) { return static_cast<int>(std::fmod(std::trunc(value), 10)); }

}  // namespace

std::string GameInstance::GetPriceString(float price, bool useDashAsZero, bool useCurrencySymbol, bool useCentSymbol,
                                         std::string_view decimalString) {
    if (price <= 0 && useDashAsZero) return "-";
    const Currency currency = CurrencyOf(DisplayCurrency());
    float value = price * currency.rate;
    // The limit applies after conversion: 0.25 in GBP becomes "25p". Yen has no cent form and
    // falls through.
    if (useCurrencySymbol && useCentSymbol && value < 1 && !currency.cent.empty()) {
        return FormatNumber(value * 100, "F0").append(currency.cent);
    }

    // Small amounts override the caller's format, since "N0" would show 0.40 as 0.
    std::string_view format = value < 1 ? "F2" : decimalString;
    if (!GetCurrencyHasDecimal(DisplayCurrency())) {
        // For yen, 12.34 becomes 1234 and is shown grouped as 1,234. "F0" is left alone, which
        // `GetTypedPriceString` relies on.
        if (format == "F2" || format == "N2") format = "N0";
        value = std::nearbyint(value);
    }
    return std::string(useCurrencySymbol ? currency.symbol : "") + FormatNumber(value, format);
}

float GameInstance::GetCurrencyConversionRate() { return CurrencyOf(DisplayCurrency()).rate; }

float GameInstance::GetConversionRateOf(EMoneyCurrencyType currencyType) { return CurrencyOf(currencyType).rate; }

float GameInstance::GetCurrencyValue(EMoneyCurrencyType, float baseValue) {
    return baseValue * GetCurrencyConversionRate();
}

float GameInstance::GetCurrencyRoundDivideAmount() { return CurrencyOf(DisplayCurrency()).roundDivisor; }

bool GameInstance::GetCurrencyHasDecimal(EMoneyCurrencyType currencyType) {
    return currencyType != EMoneyCurrencyType::Yen;
}

// Rounds after converting, to hundredths in every currency: 1.234 in AUD is 2.468, then 2.47.
float GameInstance::GetConvertedCurrencyPrice(float price) { return RoundMoney(price * GetCurrencyConversionRate()); }

float GameInstance::RoundMoney(float amount, float divisor) {
    const float units = amount * divisor;
    // A product too large for a float is infinite; the amount then comes back unrounded.
    if (!std::isfinite(units)) return amount;
    return static_cast<float>(std::nearbyint(static_cast<double>(units))) / divisor;
}

// Does not convert. With AUD's divisor of 1000, 1.2346 becomes 1.235.
float GameInstance::RoundToCurrencyUnit(float amount) { return RoundMoney(amount, GetCurrencyRoundDivideAmount()); }

float GameInstance::RoundToShownCent(float price) {
    const float rate = GetCurrencyConversionRate();
    const float shownUnits = GetCurrencyHasDecimal(DisplayCurrency()) ? 100 : 1;
    // Rounds in the display currency but returns base currency: 1.234 is 123.4 yen, rounds to 123
    // and comes back as 1.23.
    return RoundMoney(price * rate, shownUnits) / rate;
}

float GameInstance::ReadTypedPrice(std::string_view text) {
    return GetInvariantCultureDecimal(text) / GetCurrencyConversionRate();
}

std::string GameInstance::GetTypedPriceString(float price) {
    // The text must stay free of grouping commas, because `ReadTypedPrice` would take "1,234" for
    // 1.234.
    const bool isYen = CGameManager::Find() && CGameManager::Find()->m_CurrencyType == EMoneyCurrencyType::Yen;
    return GetPriceString(price, false, false, false, isYen ? "F0" : "F2");
}

float GameInstance::GetInvariantCultureDecimal(std::string_view text) {
    // The last separator counts as the decimal point and earlier ones are dropped: "1,234.50"
    // reads as 1234.50 and "12,5" as 12.5.
    const size_t decimalPoint = text.find_last_of(".,");
    std::string number;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == decimalPoint) {
            number += '.';
        } else if (text[i] != '.' && text[i] != ',') {
            number += text[i];
        }
    }
    const double value = ParseNumber(number).value_or(0);
    // A number beyond the float range gives 0 rather than infinity; NaN fails the comparison and
    // gives 0 too.
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0;
}

std::string GameInstance::GetTimeString(float time, bool showDay, bool showHour, bool showMinutes, bool showSeconds,
                                        bool removeZero, bool convertDayToHour) {
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    constexpr int kDay = 24 * kHour;
    constexpr float kLongest = 2e9f;
    // The cap keeps the cast within int; negative times and NaN count as 0.
    const int total = time > 0 ? static_cast<int>(std::min(time, kLongest)) : 0;
    const int days = total / kDay;
    // 90000 seconds give 25 hours with `convertDayToHour`, otherwise 1 hour beside the day.
    const int hours = (convertDayToHour ? total : total % kDay) / kHour;
    const int minutes = total % kHour / kMinute;
    const int seconds = total % kMinute;

    const bool hasDays = showDay && days != 0;
    bool hasMinutes = showMinutes && minutes != 0;
    bool hasSeconds = showSeconds && seconds != 0;
    // Zero hours are kept between days and smaller units: 86460 seconds read "1d 0h 1min".
    const bool hasHours = (showHour && hours != 0) || (hasDays && (hasMinutes || hasSeconds));
    if (hasHours && hasDays && removeZero) {
        hasMinutes = minutes != 0;
        hasSeconds = hasSeconds && hasMinutes;
    } else if (hasHours) {
        // Likewise for minutes: 3605 seconds read "1h 0min 5s".
        hasMinutes = hasMinutes || hasSeconds;
    }
    // Without days or hours the seconds are due even at zero, so 0 gives "0s", or empty text with
    // `removeZero`.
    const bool secondsAreDue = hasSeconds || (!hasDays && !hasHours);

    std::string text;
    auto append = [&text](int number, std::string_view unit) {
        text += fmt::format("{}{}{}", text.empty() ? "" : " ", number, unit);
    };
    if (hasDays) append(days, "d");
    if (hasHours) append(hours, "h");
    if (hasMinutes) append(minutes, "min");
    if (secondsAreDue && (seconds != 0 || !removeZero)) append(seconds, "s");
    return text;
}

// Digits count from 1 at the ones: digit 2 of 1234 is 3.
int GameInstance::GetDigit(float value, int digit) { return DigitOf(value / std::pow(10.0, digit - 1)); }

// Digits count from 1 after the point: digit 1 of 3.75 is 7.
int GameInstance::GetDecimal(float value, int digit) {
    return DigitOf(std::floor(std::pow(10.0f, static_cast<float>(digit)) * value));
}

void GameInstance::SetIsSaveDataDirtySyncToCloud(bool isDirty, int priorityPoint, float upgradeTime) {
    constexpr float kUpgradeSecondsForPoint = 1800;
    constexpr int kPointsForSave = 3;
    constexpr float kSecondsBetweenSaves = 6;

    m_IsSaveDataDirtySyncToCloud = isDirty;
    if (isDirty) {
        // Upgrade time adds a point per full half hour: priority 1 with 3600 seconds makes 3,
        // enough for a save. Both early returns keep the count, so a later call can still get
        // through.
        m_SaveDataDirtySyncToCloudCount +=
            priorityPoint + static_cast<int>(std::floor(upgradeTime / kUpgradeSecondsForPoint));
        if (m_SaveDataDirtySyncToCloudCount < kPointsForSave) return;
        if (CGameManager::m_ForceSyncCloudResetTimer <= kSecondsBetweenSaves) return;
    }
    // A call with `isDirty` false also clears the points and the timer, but saves nothing.
    m_SaveDataDirtySyncToCloudCount = 0;
    CGameManager::m_ForceSyncCloudResetTimer = 0;
    if (isDirty) CGameManager::Instance()->SaveShop(CSaveLoad::kAutoSaveSlot);
}

void GameInstance::WhenStarted() { KeepAsOnlyInstance(); }
