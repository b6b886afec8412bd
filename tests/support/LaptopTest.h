/*
 * Adds the laptop and price screens to the shop floor fixture and gives tests short ways to open
 * screens, send events and read or set the player's money and level. The base constructor has
 * already built the shop, so the screens join a running world, and the load event is announced
 * only once they have had a frame.
 */
#pragma once

#include "engine/ui/Label.h"
#include "game/frame/Events.h"
#include "game/management/NotEnoughResourceTextPopup.h"
#include "game/management/PhoneManager.h"
#include "game/management/UI_PhoneScreen.h"
#include "scenes/screens/CardPickers.h"
#include "scenes/screens/Laptop.h"
#include "scenes/screens/SetPrice.h"
#include "scenes/shop/Premises.h"
#include "tests/support/ShopFloorTest.h"

/// A new game in the empty premises, with the laptop and the set-price screen, just after its data has loaded.
class LaptopTest : public ShopFloorTest {
protected:
    using Refusal = ENotEnoughResourceText;

    LaptopTest() {
        {
            const BuildScope scope;
            Node& root = Node::Create("Screens");
            root.AddChild("PlayerData").Add<CPlayerData>();
            scenes::BuildPremises(root);
            scenes::BuildLaptop(root);
            scenes::BuildSetPriceScreen(root);
            scenes::BuildCardPickers(root);
        }
        Step();
        Announce(CEventPlayer_GameDataFinishLoaded());
    }

    template <class Event>
    static void Announce(Event event) {
        // Events are queued and not handled on the spot, so two frames run before the caller looks
        // at the effect.
        CEventManager::QueueEvent(event);
        Step(2);
    }

    template <class Screen>
    static Screen& Open() {
        Screen& screen = *FindComponent<Screen>();
        screen.OpenScreen();
        return screen;
    }

    // The stored level counts from 0, so level 1 is stored as 0.
    static void SetLevel(int level) { CPlayerData::m_ShopLevel = level - 1; }
    static float& Money() { return CPlayerData::m_CoinAmount; }
    static const GameReportDataCollect& Report() { return CPlayerData::m_GameReportDataCollect; }

    /// Runs the action, which must be refused for that reason and cost nothing.
    static void ExpectRefused(Refusal refusal, const std::function<void()>& action) {
        const float before = Money();
        Refusal& shown = NotEnoughResourceTextPopup::Find()->m_CurrentNotEnoughResourceText;
        // The wait lets an earlier popup run out. The field is then cleared, so that the reason
        // read after the action can only come from that action, even if the same refusal was shown
        // before.
        StepSeconds(2.1f);
        shown = Refusal::None;
        action();
        EXPECT_EQ(shown, refusal);
        Step(2);
        // The balance is compared two frames later, which also catches a charge that arrives
        // through a queued event.
        EXPECT_EQ(Money(), before);
    }
};
