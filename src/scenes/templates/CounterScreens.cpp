/*
 * Builds the two screens of a checkout, the till's monitor and the card terminal's keypad, and the
 * manager that receives their build functions. Both are world canvases on nodes of their own that
 * follow a target, rather than children of the counter. The monitor holds a list of scanned goods
 * and a view for giving change, and the till screen also carries labels for the drawer's slots.
 * The terminal's buttons call straight into its screen component. The builders fill in that
 * component's fields, and the component does the work from then on.
 */
#include "scenes/templates/CounterScreens.h"

#include "art/Money.h"
#include "art/furniture/Checkout.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Kit.h"
#include "game/frame/effects/FollowObject.h"
#include "game/shop/UI_CashCounterScreen.h"
#include "game/shop/UI_CheckoutItemBar.h"
#include "game/shop/UI_CreditCardScreen.h"
#include "game/shop/WorldCanvasUIManager.h"
#include "scenes/screens/PadMenus.h"
#include "scenes/templates/CashCounter.h"

namespace scenes {
namespace {

constexpr int kLineCount = 40;
constexpr float kLineHeight = 25;
constexpr float kMonitorWidth = 400;
constexpr float kHeaderHeight = 34;
constexpr float kFooterHeight = 54;
// Shared by the header and the lines, which keeps the columns under their headings.
constexpr float kUnitsWidth = 34, kPriceWidth = 68, kSumWidth = 76;
constexpr TextStyle kLight{.size = 19, .bold = true, .align = TextAlign::Left};

FollowObject& AddFollower(Node& node) {
    // The target is not set here; the returned follower is stored in the screen, where it can be
    // given one.
    auto& follower = node.Add<FollowObject>();
    follower.m_FollowRot = true;
    // The screens are hidden while their counter is carried, and must find it again.
    follower.m_IgnoreDisableTarget = true;
    return follower;
}

Widget& AddListRow(Node& parent) { return kit::Row(parent, 4).Pad({10, 0}); }

UI_CheckoutItemBar& AddLine(Node& list) {
    // Lines start hidden, so an empty till shows none.
    Widget& row = AddListRow(list).Height(kLineHeight).Named("Line").Hidden();
    auto& line = row.GetNode().Add<UI_CheckoutItemBar>();
    line.m_NameText = kit::Value(row).Flex();
    line.m_UnitText = kit::Value(row).Width(kUnitsWidth).Centered().TabularFigures();
    line.m_PriceText = kit::Value(row, "", kit::kBody).Width(kPriceWidth).RightAligned().TabularFigures();
    line.m_TotalText = kit::Value(row).Width(kSumWidth).RightAligned().TabularFigures();
    return line;
}

// A dark band along the bottom, with a term and the returned figure.
Label& AddFooter(Node& view, const char* term) {
    Image& footer = kit::Box(view, Theme::kInk).Dock(Anchor::Bottom, kFooterHeight).AsRow(8, {14, 0});
    kit::Text(footer, term, kLight).FontSize(23).Flex();
    // Returns just the figure. Its parent node is the band, which callers can use to add more to
    // the row.
    return kit::Value(footer, "", kLight).FontSize(36).RightAligned().TabularFigures();
}

void AddListView(UI_CashCounterScreen& screen, Node& monitor) {
    Widget& view = kit::Group(monitor, "ItemList");
    screen.m_ItemListGrp = view;
    Image& header = kit::Box(view, Theme::kTeal).Dock(Anchor::Top, kHeaderHeight).AsRow(4, {10, 0});
    kit::Text(header, "Article", kLight).Flex();
    kit::Value(header, "×", kLight).Width(kUnitsWidth).Centered();
    kit::Text(header, "Each", kLight).Width(kPriceWidth).RightAligned();
    kit::Text(header, "Sum", kLight).Width(kSumWidth).RightAligned();

    // Leaves out the header and the footer, and cuts off lines that reach beyond. All 40 lines
    // take 40 * 25 = 1000 units, so a long list has to slide within this window.
    Widget& window = kit::Group(view, "Lines").Fill({0, kHeaderHeight + 2, 0, kFooterHeight}).Clip();
    Widget& list = kit::Column(window, 0).At(Anchor::Top).Width(kMonitorWidth);
    for (int i = 0; i < kLineCount; ++i) screen.m_CheckoutItemBarList.push_back(AddLine(list));
    screen.m_CheckoutBarSliderGrp = list;
    // Handed over so that the screen counts in the same height the lines are built with.
    screen.m_LineHeight = kLineHeight;
    screen.m_TotalItemListCostText = AddFooter(view, "Total").SetColor(Theme::kGold).Named("TillTotal");
}

void AddChangeView(UI_CashCounterScreen& screen, Node& monitor) {
    Widget& view = kit::Group(monitor, "ChangeView");
    screen.m_GivingChangeGrp = view;
    Image& header = kit::Box(view, Theme::kTeal).Dock(Anchor::Top, kHeaderHeight).AsRow(4, {14, 0});
    kit::Text(header, "Cash payment", kLight);

    Widget& figures = kit::Column(view, 0).Fill({0, kHeaderHeight + 8, 0, kFooterHeight});
    const auto addFigure = [&](const char* term, const char* name, float size, Color back) -> Label& {
        // A row is twice as high as its text: 54 for the two small figures and 87 for the change
        // due.
        Image& row = kit::Box(figures, back).AsRow(8, {14, 0}).Height(size * 2);
        kit::Text(row, term, kit::kHeading).Flex();
        return kit::Value(row).FontSize(size).RightAligned().TabularFigures().Named(name);
    };
    screen.m_CustomerGiveAmountText = addFigure("Received", "TillReceived", 27, kClear);
    screen.m_TotalItemCostText = addFigure("Total", "TillCost", 27, kClear);
    screen.m_ChangeToGiveAmountText = addFigure("Change due", "TillChangeDue", 43.5f, art::Lighter(art::kGold, 0.4f));

    Label& given = AddFooter(view, "Laid out").Named("TillChangeGiven");
    screen.m_ChangeGivenAmountText = given;
    screen.m_ChangeReadyColor = Color::Hex(0x8DF0A8);
    screen.m_ChangeNotReadyColor = Color::Hex(0xFF8F85);
    // The figure's parent is the footer band, so the mark joins that row, after the figure and in
    // the colour for change that is ready.
    screen.m_ChangeReadyMark = kit::Icon(*given.GetNode().Parent(), "check", 32, screen.m_ChangeReadyColor);
}

// One strip for each row, along its near end and turned up to the cashier.
void AddSlotLabels(UI_CashCounterScreen& screen) {
    Node& guide = screen.GetNode().AddChild("SlotLabels");
    Node& drawer = guide.AddChild("Drawer");
    // The first strip starts at slot 0 and the second at kNoteSlots, with as many slots in each.
    // The labels are thus pushed in slot order, and a label's index in the list is its slot.
    for (const auto& [first, z] : {std::pair(0, -0.055f), std::pair(art::kNoteSlots, -0.2f)}) {
        Canvas& strip =
            kit::WorldCanvas(drawer.AddChild("Strip", {0, 0.062f, z}, Euler(30, 0, 0)), "Canvas", {620, 40});
        for (int slot = first; slot < first + art::kNoteSlots; ++slot) {
            // Turns the slot's position into strip units at 1000 to one, so a slot at x 0.12 has
            // its plate at 120. This keeps the plates in line with the drawer if its slots move.
            Image& plate = kit::Box(strip, Theme::kInk, 10).Size(84, 34).At(art::DrawerSlotPosition(slot).x * 1000, 0);
            screen.m_ChangeGuideTextList.push_back(kit::Value(plate, "", kLight).FontSize(27).Centered().Fill());
        }
    }
    // Plays the very clip that opens the till, on a child of the same name, so the labels travel
    // with the drawer at the same pace.
    screen.m_MoneyGuideFollowDrawerAnim = guide.Add<ClipPlayer>().Add(OpenDrawerClip());
}

UI_CashCounterScreen& BuildTillScreen(Node& node) {
    node.SetName("TillScreen");
    auto& screen = node.Add<UI_CashCounterScreen>();
    screen.m_FollowObject = AddFollower(node);
    // Fixes the width at 400 units whatever the monitor's real size, and the height follows in
    // proportion. A monitor 0.4 wide gives 0.001 per unit.
    const float metresPerUnit = art::kMonitorSize.x / kMonitorWidth;
    Canvas& canvas = kit::WorldCanvas(node.AddChild("Monitor", art::kMonitorOffset, Euler(art::kMonitorAngles)),
                                      "Canvas", art::kMonitorSize / metresPerUnit, metresPerUnit);
    kit::Box(canvas, Theme::kPaper).Fill();
    AddListView(screen, canvas);
    AddChangeView(screen, canvas);
    AddSlotLabels(screen);
    return screen;
}

UI_CreditCardScreen& BuildTerminalScreen(Node& node) {
    using Screen = UI_CreditCardScreen;
    node.SetName("TerminalScreen");
    auto& screen = node.Add<Screen>();
    screen.m_FollowObject = AddFollower(node);
    // At this scale the canvas measures 0.138 by 0.248.
    Canvas& canvas = kit::WorldCanvas(node, "Canvas", {276, 496}, 0.0005f);
    canvas.maxDistance = 6;
    Widget& face = kit::Column(canvas, 10).Fill();
    // Sits on the whole column, so that the group takes in the display and the confirm key along
    // with the digits.
    screen.m_Keypad = face.GetNode().Add<WidgetGroup>();
    Image& display = kit::Box(face, Color::Hex(0xC9F0DC), 14).AsRow(0, {16, 0}).Height(96);
    screen.m_TotalPriceText =
        kit::Value(display).FontSize(54).RightAligned().TabularFigures().Flex().Named("TerminalAmount");

    Widget& keys = kit::Grid(face, {0, 70}, 3, 10);
    // The prefix makes names such as "Terminal5", which the lookup further down relies on.
    const auto addKey = [](Node& parent, const std::string& name, Color color) -> Button& {
        return kit::PrimaryButton(parent, {}).SetColor(color).Height(70).Named("Terminal" + name);
    };
    const auto addDigit = [&](int digit) {
        const std::string text = std::to_string(digit);
        addKey(keys, text, art::kPaper)
            .OnClick(screen, &Screen::OnPressNumber, digit)
            .SetText(text)
            .GetLabel()
            .FontSize(38);
    };
    // The order of the calls is the order in the grid of three columns: three rows with 1 to 9,
    // then the point, 0 and back.
    for (int digit = 1; digit <= 9; ++digit) addDigit(digit);
    addKey(keys, "Point", art::kPaper).OnClick(screen, &Screen::OnPressDecimalBtn).SetText(".").GetLabel().FontSize(38);
    addDigit(0);
    addKey(keys, "Back", Theme::kGold)
        .OnClick(screen, &Screen::OnPressBackBtn)
        .SetIcon("backspace")
        .GetIcon()
        .Size(40, 40);
    // Goes into the column and not the grid, so it gets a row of its own below the keys.
    addKey(face, "Confirm", Theme::kGood)
        .OnClick(screen, &Screen::OnPressConfirmBtn)
        .SetIcon("check")
        .GetIcon()
        .Size(44, 44);
    // Navigation starts on the 5, in the middle of the digits. The key is found by name, so this
    // must come after the keys are built.
    screen.m_ControllerScreenUIExtension = Navigate(face, nullptr, face.GetNode().Find("Terminal5")->Get<Button>());
    screen.m_ControllerScreenUIExtension->m_LeavesCancelToWorld = true;
    return screen;
}

}  // namespace

void BuildCounterScreenSpawner(Node& parent) {
    Node& node = parent.AddChild("CounterScreens");
    auto& spawner = node.Add<WorldCanvasUIManager>();
    // The manager's own node becomes the parent for the screens.
    spawner.m_UIParentGrp = node;
    spawner.m_UICashCounterScreenTemplate = BuildTillScreen;
    spawner.m_UICreditCardScreenTemplate = BuildTerminalScreen;
}

}  // namespace scenes
