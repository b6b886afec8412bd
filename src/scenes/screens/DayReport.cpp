/*
 * Builds the end-of-day window and the night screen that leads to the next day. Tables of lines
 * describe the four sections; each line becomes a row with an icon, a term and an empty figure,
 * which BindFigure files in the report under the line's row number. The report component owns the
 * behaviour, and this code fills its fields with labels, groups and colours. The figure list has
 * to be sized before the first section is added, as figures are stored by index.
 */
#include "scenes/screens/DayReport.h"

#include "engine/ui/Kit.h"
#include "game/management/EndDayReportTextUI.h"
#include "game/management/EndOfDayReportScreen.h"
#include "scenes/screens/PadMenus.h"

#include <span>

namespace scenes {
namespace {

using Report = EndOfDayReportScreen;

// One row of a section. The row number decides where its figure is stored and how it is formatted,
// the name goes to the figure's node, and the term is what the player reads.
struct Line {
    Report::Row row;
    const char* name;
    const char* term;
    const char* icon;
};

constexpr Line kCustomers[] = {{Report::kVisitors, "Visitors", "Came in", "people"},
                               {Report::kCheckouts, "Checkouts", "Paid at the till", "cash"},
                               {Report::kDissatisfied, "Dissatisfied", "Left unhappy", "warning"},
                               {Report::kItemBuyers, "ItemBuyers", "Bought goods", "pack"},
                               {Report::kCardBuyers, "CardBuyers", "Bought cards", "cards"},
                               {Report::kPlayers, "Players", "Played a game", "dice"}};
constexpr Line kShop[] = {{Report::kExperience, "ExperienceGained", "Experience", "sparkle"},
                          {Report::kItemsSold, "ItemsSold", "Goods sold", "pack"},
                          {Report::kCardsSold, "CardsSold", "Cards sold", "cards"},
                          {Report::kPlayTime, "PlayTime", "Time at the tables", "clock"},
                          {Report::kLevels, "LevelsGained", "Levels gained", "star"}};
constexpr Line kEarnings[] = {{Report::kItemEarnings, "ItemEarnings", "From goods", "pack"},
                              {Report::kCardEarnings, "CardEarnings", "From cards", "cards"},
                              {Report::kTableEarnings, "TableEarnings", "From tables", "dice"},
                              {Report::kTotalEarnings, "TotalEarnings", "Total earnings", "coin"}};
constexpr Line kCosts[] = {{Report::kSupplyCost, "SupplyCost", "Supplies", "truck"},
                           {Report::kUpgradeCost, "UpgradeCost", "Upgrades", "sofa"},
                           {Report::kEmployeeCost, "EmployeeCost", "Wages and hiring", "person"},
                           {Report::kBillCost, "BillCost", "Rent and bills", "bill"}};

// Derives a figure's format from its row number alone. It writes straight into the report's list,
// so the row must be below the list's size, and binding a row twice would replace the first
// figure.
void BindFigure(Report& report, Report::Row row, Label& label) {
    auto& figure = label.GetNode().Add<EndDayReportTextUI>();
    figure.m_Text = label;
    figure.m_IsTime = row == Report::kPlayTime;
    // Relies on the order of the enum: a row numbered from kItemEarnings upwards counts as money.
    // A new row that isn't money has to go before it, or it would be formatted as a price.
    figure.m_IsPrice = row >= Report::kItemEarnings;
    // What is neither time nor money is a whole number. Visitors, for one, fails both tests and
    // becomes an int without a plus sign, while levels gained is an int with one.
    figure.m_IsInt = !figure.m_IsTime && !figure.m_IsPrice;
    figure.m_IsShowPlusSymbol = figure.m_IsPrice || row == Report::kExperience || row == Report::kLevels;
    report.m_EndDayReportTextUIList[row] = figure;
}

// Adds a titled card with a row for each line. The two cards that share a row both flex, so they
// divide its width between them.
void AddSection(Report& report, Node& parent, const char* title, Color color, std::span<const Line> lines) {
    Image& card = kit::Card(parent).AsColumn(0, {18, 12}).AlignItems(Align::Stretch).Flex();
    kit::Text(card, title, kit::kHeading).FontSize(21).SetColor(color).Height(30);
    for (const Line& line : lines) {
        Widget& row = kit::Row(card, 10).Height(31);
        kit::Icon(row, line.icon, 20, Theme::kMutedInk);
        kit::Text(row, line.term, line.row == Report::kTotalEarnings ? kit::kStrong : kit::kBody).Flex();
        // The figure starts empty and carries the line's name, so its node can be told from the
        // others in the section.
        BindFigure(report, line.row, kit::Value(row).RightAligned().Named(line.name));
    }
}

// Puts the profit and the button for the next day side by side. Profit isn't in the tables, as it
// has its own larger style, but it is bound through BindFigure like the rest.
void AddFooter(Report& report, Node& body) {
    Widget& footer = kit::Row(body).Height(64).AlignItems(Align::Stretch);
    Image& profit = kit::Well(footer).AsRow(12, {18, 0}).AlignItems(Align::Center).Flex();
    kit::Icon(profit, "chart", 30);
    kit::Text(profit, "Profit", kit::kHeading).Flex();
    BindFigure(report, Report::kProfit, kit::Value(profit, "", kit::kTitle).Named("ProfitFigure"));

    Button& next = kit::PrimaryButton(kit::Column(footer).Flex(), "Next day", "sun").Height(64);
    next.OnClick(report, &Report::OnPressGoNextButton).GetLabel().FontSize(Theme::kHeadingText);
    report.m_NextDayButton = next;
    // It shows once the figures are counted; until then the pad's press counts them on, as the mouse's does.
    NavigateWhileShown(next.GetNode(), nullptr, &next);
}

// Builds a dark sheet over the whole canvas with a moon and a sun, and the text for the current
// and the next day below them. It blocks input to what lies beneath while it shows.
void AddNight(Report& report, Node& canvas) {
    Image& night = kit::Box(canvas, Theme::kInk).Fill().Blocking().Named("Night").Hidden();
    Widget& row = kit::Row(night, 44).At(Anchor::Center);
    // Returns the label under the icon, so that each side can be stored in its own field of the
    // report.
    const auto addDay = [&](const char* icon, Color color) -> Label& {
        Widget& column = kit::Column(row, 14).AlignItems(Align::Center);
        kit::Icon(column, icon, 96, color);
        return kit::Value(column, "", kit::kTitle).FontSize(46).SetColor(color);
    };
    report.m_LoadingCurrentDayText = addDay("moon", Color::Hex(0x9D94CF));
    kit::Icon(row, "right", 48, Theme::kPaper);
    report.m_LoadingNextDayText = addDay("sun", Theme::kGold);
    report.m_LoadingScreenGrp = night;
}

}  // namespace

void BuildDayReport(Node& root) {
    auto& report = root.AddChild("EndOfDayReportScreen").Add<Report>();
    // Must come before AddSection and AddFooter, since BindFigure assigns by index and doesn't
    // grow the list.
    report.m_EndDayReportTextUIList.resize(Report::kRowCount);
    report.m_GreenColor = Color::Hex(0x27894A);
    report.m_RedColor = Theme::kBad;
    // The field called white gets the dark ink, so code that uses it for a figure draws dark text.
    report.m_WhiteColor = Theme::kInk;

    Canvas& canvas = kit::Screen(report.GetNode(), "Canvas", kit::Layer::Screen);
    const kit::WindowParts window = kit::Window(canvas, "Today's report", {880, 0}, "moon", Theme::kPlum);
    // With no close button, the way on from the report is the button in the footer.
    kit::WithoutClose(window);
    report.m_CurrentDayText = kit::Value(window.header, "", window.title.Style()).Named("ReportDay");
    // Hiding the root hides the whole window, with the rows added to it further down.
    report.m_ScreenGrp = window.root.Hidden();

    Widget& people = kit::Row(window.body).AlignItems(Align::Stretch);
    AddSection(report, people, "Customers", Theme::kPlum, kCustomers);
    AddSection(report, people, "The shop", Theme::kPlum, kShop);
    Widget& money = kit::Row(window.body).AlignItems(Align::Stretch);
    AddSection(report, money, "Earnings", Theme::kTeal, kEarnings);
    AddSection(report, money, "Costs", Theme::kCoral, kCosts);
    AddFooter(report, window.body);
    // The night hangs from the canvas and not from the window, so it can show while the window is
    // hidden.
    AddNight(report, canvas);
}

}  // namespace scenes
