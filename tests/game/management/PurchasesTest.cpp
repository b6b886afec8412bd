/*
 * Checks what the player buys or owes through the laptop and the phone: stock orders, licenses,
 * shop sections, furniture and bills. A test sets money and level, presses the buttons of a screen
 * and then reads the static player data and the day's report. The refusals are tried first, since
 * they must leave money and state as they were for the purchase that follows. Costs are booked in
 * the report as negative amounts. BillsTest moves the days on by itself and reads the bills that
 * come of it.
 */
#include "game/management/ExpansionShopPanelUI.h"
#include "game/management/ExpansionShopUIScreen.h"
#include "game/management/FurnitureShopUIScreen.h"
#include "game/management/RentBillScreen.h"
#include "game/management/RestockItemAddToCartScreen.h"
#include "game/management/RestockItemCheckoutScreen.h"
#include "game/management/RestockItemScreen.h"
#include "tests/support/LaptopTest.h"

namespace {

using PurchasesTest = LaptopTest;

TEST(DeliveryFee, IsTwoABoxBetweenFiveAndAThousand) {
    // No boxes cost nothing. Two would cost 4 and are raised to 5, three cost 6, and 600 would
    // cost 1200 and are held at 1000.
    for (const auto& [boxes, fee] : {std::pair{0, 0}, {1, 5}, {2, 5}, {3, 6}, {600, 1000}}) {
        EXPECT_EQ(RestockItemCheckoutScreen::DeliveryFee(boxes), fee) << boxes;
    }
}

TEST_F(PurchasesTest, AnOrderIsRefusedWholeOrPaidAndBooked) {
    auto& app = Open<RestockItemScreen>();
    RestockItemCheckoutScreen& checkout = *app.m_RestockItemCheckoutScreen;
    ExpectRefused(Refusal::NothingInCart, [&] { checkout.OnPressConfirmCheckout(); });

    app.AddToCartForCheckout(0, 4);
    // Takes one of the four boxes out again, so three remain.
    checkout.m_RestockCheckoutItemBarUIList[0]->OnPressRemoveItem();
    const float unitCost = CPlayerData::GetItemCost(EItemType::BasicCardPack);
    // Three boxes of 32 packs are 96 packs, and 6 is the delivery fee for three boxes.
    const float total = unitCost * 96 + 6;
    // One cent short. The order must fail as a whole and the cart must keep its three boxes.
    Money() = total - 0.01f;
    ExpectRefused(Refusal::Money, [&] { checkout.OnPressConfirmCheckout(); });
    EXPECT_EQ(app.GetBoxCountInCart(0), 3);

    Money() = total;
    checkout.OnPressConfirmCheckout();
    StepSeconds(1.1f);
    // An exact zero shows that the price charged equals the sum worked out above, fee included.
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Report().supplyCost, -total);
    EXPECT_EQ(CPlayerData::m_ShopExpPoint, 15);
    EXPECT_EQ(CPlayerData::GetCurrentTotalItemCount(EItemType::BasicCardPack), 96);
    EXPECT_FLOAT_EQ(CPlayerData::GetAverageItemCost(EItemType::BasicCardPack), unitCost);
    // The packs count as owned and their boxes are part of the data to save.
    EXPECT_EQ(CPlayerData::m_PackageBoxItemSaveDataList.size(), 3u);
    EXPECT_EQ(app.GetBoxCountInCart(0), 0);
}

TEST_F(PurchasesTest, WhatAnOrderShowsAddsUpToTheCentAndIsWhatItCosts) {
    // A cost of a late game, which shows as 2.22 while 32 of it are 70.9728.
    CPlayerData::m_GeneratedCostPriceList.at(int(EItemType::BasicCardPack)) = 2.2179009f;
    CPlayerData::m_ItemPricePercentChangeList.at(int(EItemType::BasicCardPack)) = 0;
    auto& app = Open<RestockItemScreen>();
    const RestockItemPanelUI& row = *app.GetRestockItemPanelUI(0);
    EXPECT_EQ(row.m_UnitPriceText->Text(), "2.22");
    // The unit price is rounded before it is multiplied: 32 * 2.22 = 71.04, and not 70.97 as the
    // exact cost would give.
    EXPECT_EQ(row.m_TotalPriceText->Text(), "71.04");

    RestockItemAddToCartScreen& dialog = *app.m_RestockItemAddToCartScreen;
    app.OnPressAddToCartButton(0);
    // The dialog starts at one box, so three presses make four, and 4 * 71.04 = 284.16.
    for (int i = 0; i < 3; ++i) dialog.OnPressAddCount();
    EXPECT_EQ(dialog.m_TotalCheckoutPriceText->Text(), "284.16");
    dialog.OnPressAddToCartForCheckout();
    app.AddToCartForCheckout(1, 1);

    RestockItemCheckoutScreen& checkout = *app.m_RestockItemCheckoutScreen;
    const auto shown = [&](const Ref<Label>& label) { return label->Text(); };
    EXPECT_EQ(shown(checkout.m_RestockCheckoutItemBarUIList[0]->m_TotalPriceText), "284.16");
    // 142.08 is 64 * 2.22, so the single box of this line holds twice as many packs.
    EXPECT_EQ(shown(checkout.m_RestockCheckoutItemBarUIList[1]->m_TotalPriceText), "142.08");
    EXPECT_EQ(shown(checkout.m_SubtotalText), "426.24");
    // Five boxes in all, four of the first line and one of the second, at 2 each.
    EXPECT_EQ(shown(checkout.m_DeliveryFeeText), "10.00");
    EXPECT_EQ(shown(checkout.m_TotalPriceText), "436.24");

    Money() = 1000;
    checkout.OnPressConfirmCheckout();
    Step(2);
    // The amount charged and booked has to be the total on the label, and the average cost below
    // is likewise the rounded 2.22.
    EXPECT_EQ(Money(), 1000 - 436.24f);
    EXPECT_EQ(Report().supplyCost, -436.24f);
    EXPECT_FLOAT_EQ(CPlayerData::GetAverageItemCost(EItemType::BasicCardPack), 2.22f);
}

TEST_F(PurchasesTest, AFullCartTakesMoreOnlyThroughItsOwnRows) {
    auto& app = Open<RestockItemScreen>();
    RestockItemAddToCartScreen& dialog = *app.m_RestockItemAddToCartScreen;
    app.OnPressAddToCartButton(0);
    // The first press takes the count from one to zero and the second must not push it below.
    // Adding zero boxes then does nothing and leaves the dialog open.
    dialog.OnPressMinusCount();
    dialog.OnPressMinusCount();
    dialog.OnPressAddToCartForCheckout();
    EXPECT_EQ(dialog.m_PurchaseBoxCountText->Text(), "0");
    EXPECT_TRUE(dialog.IsScreenOpen());

    for (int line = 0; app.HasEnoughCartSlot(); ++line) app.AddToCartForCheckout(line, 1);
    dialog.OnPressAddCount();
    ExpectRefused(Refusal::CartTooManyItem, [&] { dialog.OnPressAddToCartForCheckout(); });
    RestockCheckoutItemBar& first = *app.m_RestockItemCheckoutScreen->m_RestockCheckoutItemBarUIList[0];
    first.OnPressAddItem();
    EXPECT_EQ(app.GetBoxCountInCart(0), 2);
    first.OnPressClearItem();
    EXPECT_TRUE(app.HasEnoughCartSlot());
}

TEST_F(PurchasesTest, ALicenseNeedsTheLevelAsShownAndTheMoney) {
    constexpr int kLine = 3;
    const RestockData& data = RestockLine(kLine).data;
    RestockItemPanelUI& row = *Open<RestockItemScreen>().GetRestockItemPanelUI(kLine);
    // One level short is refused, while exactly the required level gets past this check and fails
    // on the money instead.
    SetLevel(data.licenseShopLevelRequired - 1);
    ExpectRefused(Refusal::ShopLevelNotEnough, [&] { row.OnPressPurchaseButton(); });
    SetLevel(data.licenseShopLevelRequired);
    Money() = data.licensePrice - 1;
    ExpectRefused(Refusal::Money, [&] { row.OnPressPurchaseButton(); });
    EXPECT_FALSE(CPlayerData::GetIsItemLicenseUnlocked(kLine));

    Money() = data.licensePrice;
    row.OnPressPurchaseButton();
    EXPECT_TRUE(CPlayerData::GetIsItemLicenseUnlocked(kLine));
    EXPECT_TRUE(row.m_UIGrp->IsActive());
    // A license is booked as an upgrade and not as supplies.
    EXPECT_EQ(Report().upgradeCost, -data.licensePrice);
}

TEST_F(PurchasesTest, SectionsAreBoughtInOrder) {
    auto& app = Open<ExpansionShopUIScreen>();
    // Returns the press as a callable, so that it can be handed to ExpectRefused or run on the
    // spot with press(index)().
    const auto press = [&](int index) {
        return [&app, index] { app.m_ExpansionShopPanelUIList[index]->OnPressButton(); };
    };
    ExpectRefused(Refusal::ShopLevelNotEnough, press(0));
    SetLevel(11);
    Money() = 299;
    ExpectRefused(Refusal::Money, press(0));

    // The exact prices of the first five sections. Buying them in order must leave nothing.
    Money() = 300 + 400 + 500 + 600 + 900;
    // The panels are refreshed by hand after the change of level and money, before their labels
    // are read.
    app.EvaluateShopPanelUI();
    EXPECT_EQ(app.m_ExpansionShopPanelUIList[2]->m_LevelRequirementText->Text(), "Needs shop level 5");
    // Level and money would do here, so the refusal can only come from the order.
    ExpectRefused(Refusal::UnlockPreviousRoomExpansionFirst, press(2));
    for (int index = 0; index < 5; ++index) press(index)();
    Step(2);
    EXPECT_EQ(CPlayerData::m_UnlockRoomCount, 5);
    EXPECT_EQ(Money(), 0);
    // One point for each 100 paid, but at least 5: the sections for 300, 400 and 500 earn 5 each,
    // those for 600 and 900 earn 6 and 9.
    EXPECT_EQ(CPlayerData::m_ShopExpPoint, 5 + 5 + 5 + 6 + 9);
    ExpectRefused(Refusal::AlreadyPurchased, press(4));
}

TEST_F(PurchasesTest, TheWarehouseComesBeforeItsSections) {
    auto& app = Open<ExpansionShopUIScreen>();
    ExpansionShopPanelUI& first = *app.m_ExpansionShopPanelUIList[0];
    // Switches the same panels over to the warehouse. They stay hidden until the warehouse itself
    // has been bought.
    app.OnPressShopSubButton(true);
    EXPECT_FALSE(first.IsActive());
    SetLevel(14);
    ExpectRefused(Refusal::ShopLevelNotEnough, [&] { app.OnPressUnlockShopB(); });
    SetLevel(20);
    ExpectRefused(Refusal::Money, [&] { app.OnPressUnlockShopB(); });

    // Pays for the warehouse and its first section together, so the balance ends at zero.
    Money() = 6000;
    app.OnPressUnlockShopB();
    first.OnPressButton();
    Step(2);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(CPlayerData::m_UnlockWarehouseRoomCount, 1);
    // The panel that sells shop sections on the other tab must not have raised the shop's own
    // count.
    EXPECT_EQ(CPlayerData::m_UnlockRoomCount, 0);
    ExpectRefused(Refusal::AlreadyPurchased, [&] { app.OnPressUnlockShopB(); });
}

TEST_F(PurchasesTest, FurnitureArrivesBoxedAndEarnsExperienceByItsPrice) {
    auto& app = Open<FurnitureShopUIScreen>();
    app.m_FurnitureShopPanelUIList.back()->OnPressButton();
    EXPECT_FALSE(app.m_ConfirmPurchaseScreen->IsScreenOpen());
    Money() = 1;
    app.m_FurnitureShopPanelUIList[0]->OnPressButton();
    // The price is checked on confirming. The panel itself opened the confirm screen with only 1
    // in hand.
    ExpectRefused(Refusal::Money, [&] { app.m_ConfirmPurchaseScreen->OnPressConfirmCheckout(); });

    SetLevel(60);
    // One point for each 100 again, held between 5 and 100: 250 is raised to 5, 1850 gives 18 and
    // 15000 would give 150.
    for (const auto& [price, experience] : {std::pair{250.0f, 5}, {1850, 18}, {15000, 100}}) {
        CPlayerData::m_ShopExpPoint = 0;
        // Goes straight to the checkout, so no panel with the wanted price is needed. Each of the
        // three rounds must leave one box behind.
        app.EvaluateCartCheckout(price, 0);
        Step(2);
        EXPECT_EQ(CPlayerData::m_ShopExpPoint, experience);
    }
    EXPECT_EQ(RestockManager::GetShelfPackagingBoxList().size(), 3u);
}

// Adds a step from day to day and short ways to the rent and to the badge on the phone. The bills
// lie in static data, so a test can also overwrite them with SetBill after a day has started.
class BillsTest : public LaptopTest {
protected:
    static void StartNextDay() {
        // The counter goes up first, so whoever hears the event finds the new day.
        ++CPlayerData::m_CurrentDay;
        Announce(CEventPlayer_OnDayStarted());
    }
    static BillData Rent() { return CPlayerData::GetBill(EBillType::Rent); }
    static bool HasBadge() { return FindComponent<UI_PhoneScreen>()->m_RentBillNotification->IsActive(); }

    RentBillScreen& m_Bills = *FindComponent<RentBillScreen>();
};

TEST_F(BillsTest, AnUnpaidBillCountsDownThenRunsLateThenIsCollected) {
    Announce(CEventPlayer_OnDayStarted());
    EXPECT_EQ(Rent().amountToPay, 0) << "the first day is free";

    // With no money the bills stay open, and whatever is collected at the end shows as a negative
    // balance.
    Money() = 0;
    // The days left are 8 minus the day number, so day 8 reads "Today" and each later day is one
    // more day late.
    const std::map<int, std::string> dueTexts{
        {1, "7 Days"}, {7, "1 Day"}, {8, "Today"}, {9, "Late By 1 Day"}, {14, "Late By 6 Days"}};
    for (int day = 1; day <= 14; ++day) {
        StartNextDay();
        // The badge comes up on day 6, when two days are left.
        EXPECT_EQ(HasBadge(), day >= 6) << day;
        if (!dueTexts.contains(day)) continue;
        EXPECT_EQ(m_Bills.m_RentBillUI->m_DayDueText->Text(), dueTexts.at(day));
    }
    // There is nothing to pay for employees, so that bill must not age along with the others.
    EXPECT_EQ(CPlayerData::GetBill(EBillType::Employee).billDayPassed, 0);
    ExpectRefused(Refusal::Money, [&] { m_Bills.m_RentBillUI->OnPressButton(); });

    StartNextDay();
    // After 14 days of 100 rent and 4 electricity 1456 is taken, even though it puts the player in
    // debt.
    EXPECT_EQ(Money(), -14 * (100 + 4));
    // Collecting comes before the charge of the new day, so the bill already stands at one day and
    // 100 again.
    EXPECT_EQ(Rent().billDayPassed, 1);
    EXPECT_EQ(Rent().amountToPay, 100);
    EXPECT_FALSE(HasBadge());
}

TEST_F(BillsTest, PayingAllBooksEachBillOnItsOwnCounter) {
    CPlayerData::m_UnlockRoomCount = 2;
    CPlayerData::m_IsWarehouseRoomUnlocked = true;
    CPlayerData::m_UnlockWarehouseRoomCount = 1;
    StartNextDay();
    // Set after the day has started, so that the charges of the new day do not mix with it.
    CPlayerData::SetBill(EBillType::Employee, 1, 60);
    // Rent 500, electricity 4 and employees 60 make 564. One less must pay none of the three, not
    // just the first ones.
    Money() = 563;
    ExpectRefused(Refusal::Money, [&] { m_Bills.OnPressPayAllBill(); });

    Money() = 564;
    m_Bills.OnPressPayAllBill();
    Step(2);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Report().rentCost, -500);
    EXPECT_EQ(Report().billCost, -4);
    EXPECT_EQ(Report().employeeCost, -60);
    EXPECT_EQ(Rent().billDayPassed, 0);
}

TEST_F(BillsTest, ABillInFractionsOfACentIsShownAndPaidToTheCent) {
    StartNextDay();
    // An eighth has an exact binary form, so both amounts lie precisely between two cents and both
    // go down.
    CPlayerData::SetBill(EBillType::Rent, 1, 100.125f);
    CPlayerData::SetBill(EBillType::Electric, 1, 0.125f);
    CPlayerData::SetBill(EBillType::Employee, 1, 0);
    m_Bills.EvaluateUI();
    EXPECT_EQ(m_Bills.m_RentBillUI->m_AmountDueText->Text(), "100.12");
    EXPECT_EQ(m_Bills.m_ElectricBillUI->m_AmountDueText->Text(), "0.12");
    // The total adds the rounded amounts. The raw ones would add up to 100.25, one cent more than
    // the two lines show.
    EXPECT_EQ(m_Bills.m_TotalAmountDueText->Text(), "100.24");

    Money() = 100.24f;
    m_Bills.OnPressPayAllBill();
    Step(2);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Report().rentCost, -100.12f);
    EXPECT_EQ(Report().billCost, -0.12f);
}

}  // namespace
