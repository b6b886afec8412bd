/*
 * Checks how prices are set by the player, moved by the market and shown on the laptop screens.
 * The fixture keeps the price entry screen and the market manager at hand, while the prices
 * themselves live in the static lists of CPlayerData, which tests write directly before they open
 * a screen. Prices are read back from that data after a confirm, or from the labels after a few
 * frames. Market changes are percentages on top of a generated base price.
 */
#include "engine/ui/ScrollList.h"
#include "game/cards/CardExpansionSelectScreen.h"
#include "game/management/CheckPricePanelUI.h"
#include "game/management/CheckPriceScreen.h"
#include "game/management/ItemPriceGraphScreen.h"
#include "game/management/PriceChangeManager.h"
#include "game/management/SetItemPriceScreen.h"
#include "game/persistence/InventoryBase.h"
#include "tests/support/LaptopTest.h"

namespace {

constexpr EItemType kPack = EItemType::BasicCardPack;
using enum ECardExpansionType;

class PricesTest : public LaptopTest {
protected:
    // The yen test switches the currency, and resetting it here works also when an assertion ends
    // a test early.
    ~PricesTest() override { CGameManager::Find()->m_CurrencyType = EMoneyCurrencyType::USD; }

    // Hands out a reference, so a test can set the percentage as well as read it.
    static float& PackPercent() { return CPlayerData::m_ItemPricePercentChangeList[int(kPack)]; }
    static std::vector<float>& PackHistory() { return CPlayerData::m_ItemPricePercentPastChangeList[0].floatDataList; }

    // The market price and the player's price must be stored before the screen opens, because the
    // range and the starting value are worked out from them.
    void OpenPackPrice(float marketPrice, float price = 0) {
        CPlayerData::m_GeneratedMarketPriceList[int(kPack)] = marketPrice;
        CPlayerData::SetItemPrice(kPack, price);
        m_SetPrice.OpenScreen(kPack);
        StepSeconds(0.1f);
    }

    // Reads the stored price and not the label, so it also covers the clamping and rounding done
    // on the way to the player data.
    float ConfirmedPackPrice() {
        m_SetPrice.OnPressConfirm();
        return CPlayerData::GetItemPrice(kPack);
    }

    SetItemPriceScreen& m_SetPrice = *SetItemPriceScreen::Find();
    PriceChangeManager& m_Market = *PriceChangeManager::Find();
};

TEST_F(PricesTest, ATypedPriceIsHeldBetweenTenCentsAndHalfAboveTheMarket) {
    // The market price is 10, so the cap is 15 and the floor 0.10. A comma counts as the decimal
    // point: "4,256" is read as 4.256 and stored as 4.26. Text that is no number, or no text at
    // all, ends at the floor instead of keeping the earlier 5.
    const std::pair<const char*, float> cases[] = {{"4,256", 4.26f}, {"100", 15},   {"0.05", 0.1f}, {"99999999999", 15},
                                                   {"3e38", 15},     {"nan", 0.1f}, {"", 0.1f}};
    for (const auto& [typed, stored] : cases) {
        OpenPackPrice(10, 5);
        m_SetPrice.OnInputTextUpdated(typed);
        EXPECT_FLOAT_EQ(ConfirmedPackPrice(), stored) << typed;
    }
}

TEST_F(PricesTest, OpeningMovesThePriceIntoTheRangeAlsoWhenTheSliderStaysPut) {
    // 0 and 40 each come twice in a row. On the second opening the slider already stands at that
    // end and does not move, yet the price must still be brought to 0.10 or 15.
    for (const auto& [price, stored] : {std::pair{0.0f, 0.1f}, {0, 0.1f}, {40, 15}, {40, 15}, {7, 7}}) {
        OpenPackPrice(10, price);
        EXPECT_FLOAT_EQ(ConfirmedPackPrice(), stored) << price;
    }
}

TEST_F(PricesTest, TheButtonsWorkInTheDisplayCurrency) {
    // The cap is 10.34 * 1.5 = 15.51, so 15.50 is allowed but the next full number, 16, is not.
    // Rounding therefore has to go down to 15.
    OpenPackPrice(10.34f, 15.5f);
    m_SetPrice.OnPressRoundPriceToFullNumber();
    EXPECT_EQ(m_SetPrice.m_SetPrice->Text(), "15.00") << "16 is over the cap";
    // Ten percent off 15.00 gives 13.50, the base for the slider check below.
    m_SetPrice.OnPressReducePriceTenPercent();
    m_SetPrice.OnInputChanged("2");
    m_SetPrice.OnSliderButtonPress(true);
    StepSeconds(1);
    m_SetPrice.OnSliderButtonRelease();
    // A second without the button held must add nothing. The result may differ from 13.69 by
    // 0.035, as the gain depends on how long the button was held.
    StepSeconds(1);
    EXPECT_NEAR(ConfirmedPackPrice(), 13.5f + 0.19f, 0.035f);

    CGameManager::Find()->m_CurrencyType = EMoneyCurrencyType::Yen;
    // One unit of the stored price shows as 100 yen, so 1.23 reads 123. Rounding works on what is
    // shown and gives 100, and a typed 450 is stored as 4.5.
    OpenPackPrice(10, 1.23f);
    EXPECT_EQ(m_SetPrice.m_SetPrice->Text(), "¥123");
    m_SetPrice.OnPressRoundPriceToFullNumber();
    EXPECT_EQ(m_SetPrice.m_SetPrice->Text(), "¥100");
    m_SetPrice.OnInputTextUpdated("450");
    EXPECT_FLOAT_EQ(ConfirmedPackPrice(), 4.5f);
}

TEST_F(PricesTest, ACardGoesFromACentToTwiceItsMarketPrice) {
    const CardData card = CPlayerData::GetCardData(5, Dedazive, false);
    // Cards have their own limits: a typed 0 becomes one cent and a huge number ends at double the
    // market price of that card.
    for (const auto& [typed, stored] : {std::pair{"0", 0.01f}, {"99999", 2 * CPlayerData::GetCardMarketPrice(card)}}) {
        m_SetPrice.OpenSetCardPriceScreen(card);
        m_SetPrice.OnInputTextUpdated(typed);
        m_SetPrice.OnPressConfirm();
        EXPECT_FLOAT_EQ(CPlayerData::GetCardPrice(card), stored);
    }
    // Neither a missing card nor the item type None may open the screen.
    m_SetPrice.OpenSetCardPriceScreen(std::nullopt);
    m_SetPrice.OpenScreen(EItemType::None);
    EXPECT_FALSE(m_SetPrice.m_ScreenGrp->IsActive());
}

TEST_F(PricesTest, AFeeThatThePlayerSetSurvivesLoading) {
    using enum EGameEventFormat;
    EXPECT_EQ(PriceChangeManager::GetGameEventPrice(Pauper), InventoryBase::GetGameEventData(Pauper).baseFee);
    PriceChangeManager::SetGameEventPrice(Pauper, 3.5f);
    // A fee of 0 is a choice too. Loading must not take it for an unset fee and fill in the base
    // fee.
    PriceChangeManager::SetGameEventPrice(Standard, 0);
    Announce(CEventPlayer_GameDataFinishLoaded());
    EXPECT_EQ(PriceChangeManager::GetGameEventPrice(Pauper), 3.5f);
    EXPECT_EQ(PriceChangeManager::GetGameEventPrice(Standard), 0);
    EXPECT_EQ(PriceChangeManager::GetGameEventMarketPrice(EGameEventFormat::None), 0);
}

TEST_F(PricesTest, TheEventLeansOnItsOwnGroupsAndExpansion) {
    CPlayerData::m_GameEventFormat = EGameEventFormat::Pauper;
    // Single days vary, so the test lets ten of them add up before it expects the pack to have
    // risen by more than 10 percent. The Destiny card must not have moved at all.
    for (int day = 0; day < 10; ++day) m_Market.EvaluatePriceChange();
    EXPECT_GT(PackPercent(), 10);
    EXPECT_EQ(CPlayerData::GetCardPricePercentChange(0, Destiny, false), 0);

    // With equal bounds the size of the change is pinned to 5, and the tolerance of 2 leaves room
    // for a small spread.
    m_Market.m_PriceChangeMin = m_Market.m_PriceChangeMax = 5;
    m_Market.UpdateCardMarketPrice(Ghost, EPriceChangeType::Foil, false);
    // The foil fall has to reach card 3 in both halves of Ghost and leave card 2 near 0.
    for (const bool isBlack : {false, true}) {
        EXPECT_NEAR(CPlayerData::GetCardPricePercentChange(2, Ghost, isBlack), 0, 2);
        EXPECT_NEAR(CPlayerData::GetCardPricePercentChange(3, Ghost, isBlack), -5, 2);
    }
}

TEST_F(PricesTest, OnlyPricesFarFromTheirBaseCrash) {
    // 25 lies on the limit in both directions and must stay exactly as it is after 20 rounds. 150
    // and -80 lie beyond it and must end less than 50 from the base.
    for (const float percent : {25.0f, -25.0f, 150.0f, -80.0f}) {
        PackPercent() = percent;
        for (int day = 0; day < 20; ++day) m_Market.EvaluatePriceCrash();
        if (std::abs(percent) > 25) {
            EXPECT_LT(std::abs(PackPercent()), 50);
        } else {
            EXPECT_EQ(PackPercent(), percent);
        }
    }
}

TEST(PriceAxis, LeavesTwoStepsOfRoomBelowUnlessThePriceIsTiny) {
    // In the first three cases the axis starts two steps below the lowest price and is 12 steps
    // long: 55 with a step of 2.5 runs from 50 to 80. It may start below zero, as for 10 and 110.
    // The last two have no room below and are 10 steps long, so 0.02 runs to 0.12. An empty list
    // still gives a usable axis.
    const std::pair<std::vector<float>, PriceAxis> cases[] = {{{10, 10}, {9.6f, 12, 0.2f}},
                                                              {{55}, {50, 80, 2.5f}},
                                                              {{10, 110}, {-10, 110, 10}},
                                                              {{0.02f}, {0.02f, 0.12f, 0.01f}},
                                                              {{}, {0, 0.1f, 0.01f}}};
    for (const auto& [prices, expected] : cases) {
        const PriceAxis axis = PriceAxis::For(prices);
        EXPECT_FLOAT_EQ(axis.lowest, expected.lowest);
        EXPECT_FLOAT_EQ(axis.highest, expected.highest);
        EXPECT_FLOAT_EQ(axis.step, expected.step);
    }
}

TEST_F(PricesTest, TheListAndTheGraphShowTheHistory) {
    CPlayerData::m_GeneratedMarketPriceList[int(kPack)] = 10;
    CPlayerData::m_CurrentDay = 6;
    // Percentages on the base of 10 give 10.00, 11.00, 10.40 and 10.20. The last entry is today's,
    // so the row shows 10.20 - 10.40 = -0.20.
    PackHistory() = {0, 10, 4, 2};
    PackPercent() = 2;
    auto& app = Open<CheckPriceScreen>();
    EXPECT_EQ(app.m_CheckPricePanelUIList[0]->m_PriceChangeText->Text(), "-0.20");
    EXPECT_EQ(app.m_CheckPricePanelUIList[1]->m_PriceChangeText->Text(), "+0.00");

    ItemPriceGraphScreen& graph = *app.m_ItemPriceGraphScreen;
    const auto dots = [&] { return std::ranges::count_if(graph.m_DotSpriteList, &Node::IsActive); };
    app.m_CheckPricePanelUIList[0]->OnPressButton();
    Step(10);
    EXPECT_EQ(dots(), 4);
    // The counter stands at 6 and the label says 7, because days are shown counting from one. The
    // fourth of four points is today.
    EXPECT_EQ(graph.m_DayTextList[3]->Text(), "7");
    EXPECT_FALSE(graph.m_DayTextList[1]->IsActive());
    // The second point is 11.00. Its dot must stand level with the axis label of that price, which
    // ties the dots and the labels to the same scale.
    const auto eleven = std::ranges::find(graph.m_PriceTextList, "11.00", [](Label* label) { return label->Text(); });
    ASSERT_NE(eleven, graph.m_PriceTextList.end());
    EXPECT_NEAR((*eleven)->GetNode().Position().y, graph.m_DotSpriteList[1]->Position().y, 0.01f);

    // Without history the dots of the earlier chart have to be hidden again.
    PackHistory().clear();
    graph.ShowItemPriceChart(kPack);
    Step(10);
    EXPECT_EQ(dots(), 0);
}

TEST_F(PricesTest, CardPagesStopAtBothEndsAndGhostHasTwoHalves) {
    auto& app = Open<CheckPriceScreen>();
    app.OnPressChangePageButton(CheckPriceScreen::kCardTab);
    app.OnPressChangeCardExpansion();
    CardExpansionSelectScreen::Find()->OnPressButton(int(Ghost));
    // An event that names another expansion follows the choice. The checks below still expect the
    // pages of Ghost.
    Announce(CEventPlayer_OnCardExpansionSelectScreenUpdated(int(Destiny)));
    app.OnPressPreviousCardPage();
    EXPECT_EQ(app.m_PageText->Text(), "1 / 7");
    // Ten pages on from page 1 would be 11, so the jump has to stop at 7.
    app.OnPressNext10CardPage();
    EXPECT_EQ(app.m_PageText->Text(), "7 / 7");
    // The eighth row of the last page is card 39 of the second half. With 40 cards in each half,
    // 80 rows fill six pages of 12 and leave 8, so the ninth row is hidden.
    EXPECT_EQ(app.m_CheckPricePanelUIList[7]->m_TotalPriceText->Text(),
              GameInstance::GetPriceString(CPlayerData::GetCardMarketPrice(39, Ghost, true)));
    EXPECT_FALSE(app.m_CheckPricePanelUIList[8]->IsActive());
}

TEST_F(PricesTest, AListScrollsToARowWithinItsRange) {
    auto& app = Open<CheckPriceScreen>();
    Widget& row = *app.m_CheckPricePanelUIList[20]->GetNode().Get<Widget>();
    // The 30 is the gap kept between the top of the list and the row once the delayed scroll has
    // finished.
    app.ScrollToUIDelayed(row, false, 30);
    StepSeconds(1);
    EXPECT_NEAR(row.ScreenRect().min.y, app.m_List->ScreenRect().min.y + 30, 1);
    // The first row cannot be scrolled further than the start of the list, so the offset ends at
    // exactly 0.
    app.ScrollToUI(app.m_CheckPricePanelUIList[0]->GetNode(), true);
    EXPECT_EQ(app.m_List->Offset(), 0);
}

}  // namespace
