/*
 * Drives the three game event screens as a player would, by calling their button handlers, and
 * reads the results from the stored fees, the pending format and the texts on screen. The app
 * screen is the way into both the fee editor and the format picker. Fees are kept per format, and
 * a typed fee goes to the pending format if one is set.
 */
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "game/cards/SetGameEventFormatScreen.h"
#include "game/cards/SetGameEventPriceScreen.h"
#include "game/cards/SetGameEventScreen.h"
#include "game/management/PriceChangeManager.h"
#include "tests/support/CardFloorTest.h"

namespace {

using enum EGameEventFormat;

class GameEventScreensTest : public CardFloorTest {
protected:
    // Goes through the app screen each time, because the editor takes the format it prices from
    // there.
    void TypeFee(const std::string& text) {
        m_App.OnPressSetPrice();
        m_Editor.OnInputTextUpdated(text);
        m_Editor.OnPressConfirm();
    }

    static float Fee(EGameEventFormat format) { return PriceChangeManager::GetGameEventPrice(format); }

    // Members are initialized in this order, so the app is opened before the other two screens are
    // looked up.
    SetGameEventScreen& m_App = Open<SetGameEventScreen>();
    SetGameEventFormatScreen& m_Picker = *FindComponent<SetGameEventFormatScreen>();
    SetGameEventPriceScreen& m_Editor = *FindComponent<SetGameEventPriceScreen>();
};

TEST_F(GameEventScreensTest, ATypedFeeIsRoundedAndNonsenseCountsAsNothing) {
    const std::pair<std::string, float> cases[] = {{"7,5", 7.5f},       {"1.239", 1.24f}, {"-3", 0},  {"abc", 0},
                                                   {"999999999999", 0}, {"1e38", 0},      {"nan", 0}, {"inf", 0}};
    for (const auto& [text, fee] : cases) {
        // A fee of 1 is stored first, so an expected 0 has to be written by the second entry and
        // cannot be a leftover.
        TypeFee("1");
        TypeFee(text);
        EXPECT_FLOAT_EQ(Fee(Standard), fee) << text;
    }
}

TEST_F(GameEventScreensTest, AHeldButtonStepsByOneYenAndStopsAtNothing) {
    CGameManager::Find()->m_CurrencyType = EMoneyCurrencyType::Yen;
    TypeFee("3");
    m_App.OnPressSetPrice();
    m_Editor.OnButtonPress(true);
    // An immediate release means one step, from 3 to 4, and the second that follows must add
    // nothing. The later press is held, so it counts down until it stops at 0.
    m_Editor.OnButtonRelease();
    StepSeconds(1);
    EXPECT_EQ(m_Editor.m_SetPriceInput->Text(), "4");
    m_Editor.OnButtonPress(false);
    StepSeconds(1);
    EXPECT_EQ(m_Editor.m_SetPriceInput->Text(), "0");
}

TEST_F(GameEventScreensTest, ALockedFormatCannotBeConfirmed) {
    CPlayerData::m_GameReportDataCollectPermanent.customerPlayed = 12;
    m_App.OnPressSetFormat();
    m_Picker.OnPressPreviousEventSelect();
    m_Picker.OnPressNextEventSelect();
    EXPECT_EQ(m_Picker.m_PlayCountRequired->Text(), "12/20");
    EXPECT_FALSE(m_Picker.m_ConfirmButton->IsInteractable());
    // Calls the handler directly, past the disabled button, so the handler itself has to refuse
    // the locked format.
    m_Picker.OnPressConfirmBtn();
    EXPECT_EQ(CPlayerData::m_PendingGameEventFormat, None);

    CPlayerData::m_GameReportDataCollectPermanent.customerPlayed = 1'000'000;
    for (int i = 0; i < 20; ++i) m_Picker.OnPressNextEventSelect();
    m_Picker.OnPressConfirmBtn();
    EXPECT_EQ(CPlayerData::m_PendingGameEventFormat, Foil);
}

TEST_F(GameEventScreensTest, UndoRestoresTodaysFormatAndFeeOnly) {
    const float feeAtOpening = Fee(Standard);
    TypeFee("2");
    CPlayerData::m_PendingGameEventFormat = Pauper;
    TypeFee("9");
    EXPECT_TRUE(m_App.m_NextGameEventText->IsActive());
    EXPECT_EQ(Fee(Standard), 2);

    m_App.OnPressReset();
    EXPECT_EQ(CPlayerData::m_PendingGameEventFormat, None);
    EXPECT_TRUE(m_App.m_CurrentGameEventText->IsActive());
    EXPECT_EQ(Fee(Standard), feeAtOpening);
    // The reset brings back the Standard fee from when the app was opened, but the 9 typed for
    // Pauper stays.
    EXPECT_EQ(Fee(Pauper), 9);
}

}  // namespace
