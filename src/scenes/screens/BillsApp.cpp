/*
 * Builds the app in which the shop's bills are paid: a row each for rent, electricity and wages,
 * then a bar with the total and a button for paying all. AddBill puts a RentBillPanelUI on each
 * row and fills its fields, and the RentBillScreen keeps the three rows. Each place for paying
 * gets two buttons, a working one and a disabled one, for the screen's classes to switch between.
 */
#include "game/management/PhoneManager.h"
#include "game/management/RentBillScreen.h"
#include "scenes/screens/AppKit.h"
#include "scenes/screens/Laptop.h"

namespace scenes {
namespace {

// Shared by the buttons and the column heads, which line up only while both use it.
constexpr float kPayWidth = 150;

// Returns the button, so that the call can be wrapped around the one that makes it.
Button& Disabled(Button& button) {
    button.SetInteractable(false);
    return button;
}

RentBillPanelUI& AddBill(Node& body, const AppLook& look, const char* reasonTerm) {
    Image& card = kit::Card(body).AsRow(18, 18).Flex();
    auto& row = card.GetNode().Add<RentBillPanelUI>();
    kit::IconTile(card, look.icon, look.color, 72);
    Widget& names = kit::Column(card, 2).Flex();
    kit::Text(names, look.term, kit::kHeading);
    kit::Text(names, reasonTerm, kit::kCaption).Wrap();

    // The widths 190 here and 140 for the amount are repeated in AddColumnHeads. Change them
    // together, or the heads drift off their columns.
    Widget& due = kit::Column(card, 0).Width(190);
    row.m_DayDueText = kit::Value(due).FontSize(21).Centered();
    row.m_LatePaymentText = kit::Text(due, "Late payment!", kit::kCaption).SetColor(Theme::kBad).Centered();
    row.m_AmountDueText = kit::Value(card, "", kit::kHeading).RightAligned().Width(140);
    // The tick hangs on the amount's label and not on the card, so it takes no column of its own.
    row.m_TickIcon = kit::Icon(*row.m_AmountDueText, "check", 40, Theme::kGood).At(Anchor::Right);

    row.m_PayBtn =
        kit::PrimaryButton(card, "Pay", "coin").Width(kPayWidth).OnClick(row, &RentBillPanelUI::OnPressButton);
    // As wide as the Pay button, so that one can stand in for the other. The heads leave room for
    // a single button, so the columns line up only while one of the two is shown.
    row.m_LockBtnGrp = Disabled(kit::SecondaryButton(card, "Paid").Width(kPayWidth));
    return row;
}

void AddColumnHeads(Node& body) {
    // The right padding spans what follows the amount in a card: a gap of 18, the button of 150
    // and the card's padding of 18, together 186. Justified to the end, the heads then stand above
    // the due day and the amount.
    Widget& heads = kit::Row(body, 18).Pad({18, 0, kPayWidth + 36, 0}).Justify(Align::End);
    kit::Text(heads, "Due", kit::kCaption).Centered().Width(190);
    kit::Text(heads, "Amount", kit::kCaption).RightAligned().Width(140);
}

}  // namespace

void BuildBillsApp(Node& root) {
    auto& screen = AddAppScreen<RentBillScreen>(root, "BillsApp");
    // The PhoneManager has to exist before this is called, as the screen is stored in it at once.
    FindComponent<PhoneManager>()->m_RentBillScreen = screen;
    screen.m_NormalDayColor = Theme::kInk;
    screen.m_WarningDayColor = Color::Hex(0xC9740A);
    screen.m_LateDayColor = Theme::kBad;

    Widget& body = AddAppFrame(screen, kBillsApp, {1020, 600}).body;
    AddColumnHeads(body);
    // The look is made on the spot, because a bill needs a term, an icon and a color but is no
    // app.
    screen.m_RentBillUI = AddBill(body, {"Rent", "home", Theme::kCoral}, "Grows with every room");
    screen.m_ElectricBillUI = AddBill(body, {"Electricity", "bolt", Theme::kGold}, "For the lights and the tills");
    screen.m_SalaryBillUI = AddBill(body, {"Wages", "people", kStaffApp.color}, "For everyone you have hired");

    Image& sum = kit::Well(body).AsRow(18, {18, 14});
    kit::Text(sum, "Bills that are long overdue are paid automatically.", kit::kCaption).Wrap().Flex();
    kit::Text(sum, "Total");
    screen.m_TotalAmountDueText = kit::Value(sum, "", kit::kTitle);
    screen.m_PayAllBtn =
        kit::PrimaryButton(sum, "Pay All", "cash").Width(kPayWidth).OnClick(screen, &RentBillScreen::OnPressPayAllBill);
    // Has the same term, icon and width as the working button, so the bar keeps its layout when
    // they change places.
    screen.m_PayAllLockBtn = Disabled(kit::SecondaryButton(sum, "Pay All", "cash").Width(kPayWidth));
}

}  // namespace scenes
