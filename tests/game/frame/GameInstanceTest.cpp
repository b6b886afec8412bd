/*
 * Pins down how money and durations are written, rounded and read, mostly as exact strings.
 * Amounts are plain floats in one base currency, and CGameManager's m_CurrencyType decides the
 * rate, symbol and decimals when they are shown. A case therefore sets the currency before it
 * calls GameInstance, and the setting holds for all later calls in that case.
 */
#include "game/frame/GameInstance.h"

#include "game/frame/CGameManager.h"
#include "tests/support/SceneTest.h"

namespace {

using enum EMoneyCurrencyType;
using GameInstanceTest = SceneTest;

TEST_F(GameInstanceTest, PricesFollowTheDisplayCurrency) {
    // The rates show in the 12.5 column: 100 for the yen, 2.5 for CNY, 2 for AUD and MYR, 1 for
    // the rest. The cent form applies only below one unit of the shown currency: 0.5 is 50¢ in USD
    // but a full $1.00 in AUD.
    const struct {
        EMoneyCurrencyType currency;
        const char* twelveFifty;
        const char* halfAsCents;
    } cases[] = {
        {USD, "12.50", "50¢"},  {CAD, "12.50", "50¢"},    {Euro, "€12.50", "50¢"},  {GBP, "£12.50", "50p"},
        {Yen, "¥1,250", "¥50"}, {CNY, "¥31.25", "¥1.25"}, {AUD, "$25.00", "$1.00"}, {MYR, "RM25.00", "RM1.00"},
    };
    for (const auto& row : cases) {
        CGameManager::Instance()->m_CurrencyType = row.currency;
        EXPECT_EQ(GameInstance::GetPriceString(12.5f), row.twelveFifty);
        EXPECT_EQ(GameInstance::GetPriceString(0.5f, false, true, true), row.halfAsCents);
        EXPECT_EQ(GameInstance::GetPriceString(0, true), "-");
    }
    // The loop ends on MYR, where 0.25 doubles to 0.50 and is written as 50 sen.
    EXPECT_EQ(GameInstance::GetPriceString(0.25f, false, true, true), "50 sen");
}

TEST_F(GameInstanceTest, PriceFormats) {
    EXPECT_EQ(GameInstance::GetPriceString(1234567.5f, false, true, false, "N2"), "1,234,567.50");
    EXPECT_EQ(GameInstance::GetPriceString(5, false, true, false, "F0"), "5");
    // The format without decimals suits 5, but half a unit would lose its value, so it keeps two
    // decimals.
    EXPECT_EQ(GameInstance::GetPriceString(0.5f, false, true, false, "F0"), "0.50");
    EXPECT_EQ(GameInstance::GetPriceString(-3.25f), "-3.25");
    // An amount that rounds to zero must not keep its minus sign.
    EXPECT_EQ(GameInstance::GetPriceString(-0.001f), "0.00");

    CGameManager::Instance()->m_CurrencyType = Yen;
    // In yen these are 12.5 and 37.5, exact ties that go to the even numbers 12 and 38. The third
    // argument leaves out the symbol.
    EXPECT_EQ(GameInstance::GetPriceString(0.125f, false, false), "12");
    EXPECT_EQ(GameInstance::GetPriceString(0.375f, false, false), "38");
    // Times 100 this no longer fits into 32 bits, so a conversion through a plain int would break
    // it.
    EXPECT_EQ(GameInstance::GetPriceString(67108864.0f), "¥6,710,886,400");
}

TEST_F(GameInstanceTest, RoundingTiesToEvenAndSurvivesLargeAmounts) {
    // Both amounts are exact in binary and so are real ties: 12.5 cents go down to 12, 37.5 go up
    // to 38.
    EXPECT_EQ(GameInstance::RoundToCurrencyUnit(0.125f), 0.12f);
    EXPECT_EQ(GameInstance::RoundToCurrencyUnit(0.375f), 0.38f);
    EXPECT_FLOAT_EQ(GameInstance::RoundToCurrencyUnit(5e9f), 5e9f);
    CGameManager::Instance()->m_CurrencyType = AUD;
    // At a rate of 2 this is 0.25, already a whole number of cents, so nothing is rounded away.
    EXPECT_EQ(GameInstance::RoundToCurrencyUnit(0.125f), 0.125f);
}

TEST_F(GameInstanceTest, AFigureRoundedToTheShownCentShowsExactlyAndAddsUp) {
    // A cost of a late game, in fractions of a cent: 32 of it came to 70.97 beside a unit price shown as 2.22.
    constexpr float kCost = 2.2179009f;
    // The rounding happens in the shown currency and is then converted back. For CNY, 2.2179 times
    // 2.5 is 5.5448, shown as 5.54, which is 2.216 in the base currency; 32 of those make 70.912,
    // or 177.28 shown.
    const struct {
        EMoneyCurrencyType currency;
        float rounded;
        const char* shown;
        const char* times32;
    } cases[] = {
        {USD, 2.22f, "2.22", "71.04"},    {Euro, 2.22f, "€2.22", "€71.04"},  {Yen, 2.22f, "¥222", "¥7,104"},
        {AUD, 2.22f, "$4.44", "$142.08"}, {CNY, 2.216f, "¥5.54", "¥177.28"}, {MYR, 2.22f, "RM4.44", "RM142.08"},
    };
    for (const auto& row : cases) {
        CGameManager::Instance()->m_CurrencyType = row.currency;
        const float rounded = GameInstance::RoundToShownCent(kCost);
        EXPECT_FLOAT_EQ(rounded, row.rounded) << row.shown;
        EXPECT_EQ(GameInstance::GetPriceString(rounded), row.shown);
        // Multiplying the float can move it slightly off the cent, so the product is rounded again
        // before it is shown.
        EXPECT_EQ(GameInstance::GetPriceString(GameInstance::RoundToShownCent(rounded * 32)), row.times32);
        EXPECT_EQ(GameInstance::RoundToShownCent(rounded), rounded) << "rounding again changes nothing";
    }
    CGameManager::Instance()->m_CurrencyType = USD;
    EXPECT_EQ(GameInstance::RoundToShownCent(0.125f), 0.12f) << "ties go to the even cent";
    EXPECT_EQ(GameInstance::RoundToShownCent(-0.375f), -0.38f);
    EXPECT_FLOAT_EQ(GameInstance::RoundToShownCent(5e9f), 5e9f);
}

TEST_F(GameInstanceTest, TypedMoney) {
    // Where both separators occur, the later one marks the decimals. Text that is not a number
    // from end to end gives 0, so "12x" is not read as 12, and neither infinity nor a value too
    // large for a float gets through.
    const std::pair<const char*, float> cases[] = {
        {"12,50", 12.5f},
        {"1.234,56", 1234.56f},
        {"1,234.56", 1234.56f},
        {" 7 ", 7},
        {".5", 0.5f},
        {"abc", 0},
        {"", 0},
        {"12x", 0},
        {"inf", 0},
        {"nan", 0},
        {"1e60", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(GameInstance::GetInvariantCultureDecimal(text), value) << text;
}

TEST_F(GameInstanceTest, Durations) {
    // Seconds are left out once there are hours, and so are minutes that are zero: 3605 is just
    // 1h. Negative time counts as none. 90000 seconds are a day and an hour, and with the day part
    // switched off only the hour remains.
    const std::pair<float, const char*> cases[] = {{3725, "1h 2min"}, {3605, "1h"}, {125, "2min 5s"}, {7, "7s"},
                                                   {0, "0s"},         {-4, "0s"},   {90000, "1h"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(GameInstance::GetTimeString(seconds, false, true, true, false, false, false), text);
    }
    // 86405 seconds are one day and 5 seconds. With the second-last flag off, all four parts are
    // written, zeros included; with it on, the text stops after the hours.
    EXPECT_EQ(GameInstance::GetTimeString(86405, true, true, true, true, false, false), "1d 0h 0min 5s");
    EXPECT_EQ(GameInstance::GetTimeString(86405, true, true, true, true, true, false), "1d 0h");
    EXPECT_EQ(GameInstance::GetTimeString(0, true, true, true, true, true, false), "");
}

}  // namespace
