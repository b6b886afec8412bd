/*
 * Tests the laptop's way in and out, where animations take time and a second request may arrive
 * half way. Each case starts one movement, interrupts it or lets it finish, and then checks the
 * menu, the laptop node or the player's state.
 */
#include "engine/ui/Button.h"
#include "game/management/SetItemPriceScreen.h"
#include "tests/support/LaptopTest.h"

namespace {

class PhoneManagerTest : public LaptopTest {
protected:
    static bool IsInPhoneState() { return Player().m_CurrentGameState == EGameState::PhoneState; }

    PhoneManager& m_Phone = *PhoneManager::Find();
    UI_PhoneScreen& m_Menu = *m_Phone.m_UI_PhoneScreen;
};

TEST_F(PhoneManagerTest, TheMenusExitPutsTheLaptopAwayUnlessItIsOpenedAgain) {
    for (const bool opensAgain : {true, false}) {
        m_Phone.ActivateLaptopMode();
        StepSeconds(1.5f);
        m_Menu.PhonePanel->Find("Close laptop")->Get<Button>()->Press();
        // The laptop is still on its way down at this point. Opening it again has to cancel the
        // rest of the exit, or the laptop would vanish a moment later.
        StepSeconds(0.2f);
        if (opensAgain) m_Phone.ActivateLaptopMode();
        StepSeconds(1.5f);
        EXPECT_EQ(m_Phone.Laptop->IsActive(), opensAgain);
        EXPECT_EQ(IsInPhoneState(), opensAgain);
    }
}

TEST_F(PhoneManagerTest, AScreenThatOpensWhileTheLaptopRisesWins) {
    m_Phone.ActivateLaptopMode();
    // Half a second in, the laptop is still rising and its menu is not open yet. The price screen
    // takes over, so the menu must stay shut and the laptop must be put away again.
    StepSeconds(0.5f);
    SetItemPriceScreen::Find()->OpenScreen(EItemType::BasicCardPack);
    StepSeconds(1.5f);
    EXPECT_FALSE(m_Menu.IsScreenOpen());
    EXPECT_FALSE(m_Phone.Laptop->IsActive());
}

TEST_F(PhoneManagerTest, TheWayStraightIntoAnAppCannotBeInterrupted) {
    // The check price screen stands in for the event screen here; any screen that can open will
    // do.
    m_Phone.m_SetGameEventUIScreen = m_Phone.m_CheckPriceScreen;
    m_Phone.StartRoutine(m_Phone.DelayOpenManageEventScreen());
    // This request comes while the app is still being opened, and must be ignored.
    m_Phone.ExitLaptopMode();
    StepSeconds(0.2f);
    EXPECT_TRUE(m_Menu.IsScreenOpen());
    EXPECT_TRUE(m_Phone.m_SetGameEventUIScreen->IsScreenOpen());

    // Now the exit works one level at a time: the first call only closes the app, the second
    // leaves the laptop.
    m_Phone.ExitLaptopMode();
    EXPECT_TRUE(IsInPhoneState());
    m_Phone.ExitLaptopMode();
    EXPECT_FALSE(IsInPhoneState());
}

}  // namespace
