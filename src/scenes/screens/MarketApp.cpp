/*
 * Builds the market app: a tabbed list of price rows with a pager for single cards, and a second
 * screen that plots one price over several days. The helpers create widgets with mostly empty
 * labels and store them in the fields and lists of `CheckPriceScreen`, `CheckPricePanelUI` and
 * `ItemPriceGraphScreen`, which own the behaviour. The order in which widgets enter those lists
 * matters, as a position there stands for a tab, a row or a day. `PhoneManager` has to exist
 * before the app is built.
 */
#include "engine/core/Lists.h"
#include "game/cards/CardUI.h"
#include "game/frame/SoundManager.h"
#include "game/management/ArtImage.h"
#include "game/management/CheckPricePanelUI.h"
#include "game/management/CheckPriceScreen.h"
#include "game/management/ItemPriceGraphScreen.h"
#include "game/management/PhoneManager.h"
#include "game/persistence/InventoryBase.h"
#include "game/persistence/PriceHistory.h"
#include "scenes/screens/AppKit.h"
#include "scenes/screens/Laptop.h"
#include "scenes/templates/Cards.h"

namespace scenes {
namespace {

// Shared by the arrows in the rows and by both screens, so a rise or a fall has the same colour in
// the list and in the graph.
constexpr TrendColors kTrendColors{Theme::kGood * 0.85f, Theme::kBad, Theme::kMutedInk};
// The position of a tab is the number passed to `OnPressChangePageButton`: "Card Packs" is 0 and
// "Single Cards" is 4. Reordering the tabs changes what each number means to the screen.
constexpr AppLook kTabs[] = {{"Card Packs", "pack", kMarketApp.color},
                             {"Accessories", "dice", kMarketApp.color},
                             {"Figurines", "gift", kMarketApp.color},
                             {"All", "list", kMarketApp.color},
                             {"Single Cards", "cards", kMarketApp.color}};

constexpr Vec2 kPlotSize{1030, 390};
constexpr Vec2 kPlotCorner{120, 62};
constexpr int kValueLabels = 12;

// Every row can show an item, but `m_CardUI` is set just for rows built with `showsCards`. Code
// that fills a row with a card must stay within those.
CheckPricePanelUI& AddRow(Node& list, bool showsCards) {
    Button& card = kit::CardButton(list, "PriceRow").Pad({8, 8, 12, 8});
    auto& row = card.GetNode().Add<CheckPricePanelUI>();
    row.m_TopUIGrp = row.m_UIGrp = card;
    card.OnClick(row, &CheckPricePanelUI::OnPressButton);

    Image& well = AddPictureWell(card, 80);
    row.m_ItemImage = AddArt(well, 74);
    if (showsCards) row.m_CardUI = AddCardPicture(well, 86);
    row.m_NameText = kit::Value(card).Wrap().Flex();

    Widget& figures = kit::Column(card, 0).AlignItems(Align::End);
    row.m_TotalPriceText = kit::Value(figures, "", kit::kHeading);
    Widget& change = kit::Row(figures, 4);
    // There is one arrow for each direction, and their colours are fixed here. A later change of
    // the screen's `m_Colors` does not recolour them.
    row.m_UpArrow = kit::Icon(change, "arrow_up", 18, kTrendColors.m_PositiveColor);
    row.m_DownArrow = kit::Icon(change, "arrow_down", 18, kTrendColors.m_NegativeColor);
    row.m_NoChangeArrow = kit::Icon(change, "minus", 18, kTrendColors.m_NeutralColor);
    row.m_PriceChangeText = kit::Value(change).FontSize(17);
    kit::Icon(card, "chart", 28, Theme::kOak);
    return row;
}

void AddCardPager(CheckPriceScreen& screen, Node& body) {
    Widget& bar = kit::Row(body, 8).Named("CardPager");
    // The bar is stored as one group, so the screen can show or hide the whole pager in one step.
    screen.m_CardPageOptionGrp = bar;
    kit::Text(bar, "Card set");
    Button& set = kit::SecondaryButton(bar, "Card set", "cards").Width(240);
    // The screen gets the button's own label, so the button can name the chosen set as well as
    // change it.
    screen.m_CardExpansionText = set.OnClick(screen, &CheckPriceScreen::OnPressChangeCardExpansion).GetLabel();
    kit::Spacer(bar);

    // Gives each arrow two click handlers, the tap sound and the page turn. The lambda refers to
    // the local `bar`, so it must not be kept beyond this function.
    const auto addArrow = [&](const char* name, const char* icon, void (CheckPriceScreen::*turn)()) -> Button& {
        Button& arrow = kit::IconButton(bar, icon).Named(name).Width(68);
        return arrow.OnClick([] { SoundManager::GenericLightTap(); }).OnClick(screen, turn);
    };
    addArrow("Back 10 pages", "left", &CheckPriceScreen::OnPressPrevious10CardPage).SetText("10");
    addArrow("Previous page", "left", &CheckPriceScreen::OnPressPreviousCardPage);
    screen.m_PageText = kit::Value(bar).Centered().Width(110);
    addArrow("Next page", "right", &CheckPriceScreen::OnPressNextCardPage);
    Button& far = addArrow("On 10 pages", "right", &CheckPriceScreen::OnPressNext10CardPage).SetText("10");
    // Moves the label in front of the icon, so that the far arrows mirror each other: "< 10" on
    // the left and "10 >" on the right.
    far.GetLabel().GetNode().SetSiblingIndex(0);
}

void AddGraphHeader(ItemPriceGraphScreen& screen, Node& body) {
    Widget& header = kit::Row(body, 16).Height(96);
    // The item group and the card group are both built, each flexible. With one of them hidden,
    // the other takes the full width beside the price.
    Widget& item = kit::Row(header, 16).Flex();
    screen.m_ItemGrp = item;
    screen.m_ItemImage = AddArt(AddPictureWell(item, 96), 90);
    screen.m_ItemName = kit::Value(item, "", kit::kHeading).FontSize(27).Flex();

    Widget& card = kit::Row(header, 16).Flex();
    screen.m_CardGrp = card;
    screen.m_CardUI = AddCardPicture(card, 104);
    screen.m_CardName = kit::Value(card, "", kit::kHeading).FontSize(27).Flex();

    kit::Text(header, "Today");
    screen.m_PriceText = kit::Value(header, "", kit::kTitle).FontSize(36);
}

void AddAxes(ItemPriceGraphScreen& screen, Node& origin) {
    for (int i = 0; i < kValueLabels; ++i) {
        Label& value = kit::Value(origin, "", kit::kCaption).RightAligned().Size(96, 22).At(-66, 0);
        // The grid line is a child of its label, so moving the label up the axis brings the line
        // along. It is as wide as the plot.
        kit::Box(value, Theme::kWell).Size(kPlotSize.x, 2).At(Anchor::Left, {104, 0});
        screen.m_PriceTextList.push_back(value);
    }
    kit::Text(origin, "Day", kit::kCaption).RightAligned().Size(90, 22).At(-72, -34);
    // One label per day, in day order. They all start at x 0, on the same height as the "Day"
    // caption.
    for (int day = 0; day < PriceHistory::kDays; ++day) {
        screen.m_DayTextList.push_back(kit::Value(origin, "", kit::kCaption).Centered().Size(34, 22).At(0, -34));
    }
}

void AddLine(ItemPriceGraphScreen& screen, Node& origin) {
    // Starts at 1 because a segment joins two days: 7 days would need 6 segments but 7 dots.
    for (int day = 1; day < PriceHistory::kDays; ++day) {
        Widget& start = Widget::Create(origin, "Stretch");
        auto& line = start.GetNode().Add<ItemPriceLineGrp>();
        // One unit wide, so a horizontal scale of 50 on the "Stretch" parent makes it 50 units
        // long while its thickness stays 5.
        line.m_Line = kit::Box(start, kWhite, 2).Size(1, 5).At(Anchor::Left);
        screen.m_ItemPriceLineGrpList.push_back(line);
    }
    // Built after the segments, so the dots are drawn over the ends of the lines.
    for (int day = 0; day < PriceHistory::kDays; ++day) {
        screen.m_DotSpriteList.push_back(
            kit::Box(origin, kWhite, BoxStyle::kPill).Named("Dot").Border(3, Theme::kInk).Size(14, 14));
    }
}

ItemPriceGraphScreen& BuildGraph(Node& root) {
    auto& screen = AddAppScreen<ItemPriceGraphScreen>(root, "PriceGraphScreen", 1);
    screen.m_Colors = kTrendColors;
    // The same constant sets the width of the grid lines, which keeps the plotted points and the
    // grid in step.
    screen.m_GraphDimension = kPlotSize;
    Widget& body = AddAppFrame(screen, {"Price History", "chart", kMarketApp.color}).body;
    AddGraphHeader(screen, body);
    // Labels, segments and dots are all placed relative to this node, so (0, 0) is the lower left
    // corner of the plot. The offset from the card's corner leaves room for the values on the left
    // and the days below.
    Widget& origin = Widget::Create(kit::Card(body).Flex(), "Plot").At(Anchor::BottomLeft, kPlotCorner);
    AddAxes(screen, origin);
    AddLine(screen, origin);
    return screen;
}

}  // namespace

void BuildMarketApp(Node& root) {
    auto& screen = AddAppScreen<CheckPriceScreen>(root, "MarketApp");
    FindComponent<PhoneManager>()->m_CheckPriceScreen = screen;
    screen.m_Colors = kTrendColors;
    Widget& body = AddAppFrame(screen, kMarketApp).body;

    TabBar& tabs = kit::Tabs(body);
    for (int tab = 0; tab < Count(kTabs); ++tab) {
        // `tab` is captured by value, since the loop variable is gone by the time of a click. The
        // highlights are stored in tab order.
        screen.m_PageButtonHighlightList.push_back(
            AddAppTab(tabs, kTabs[tab], [&screen, tab] { screen.OnPressChangePageButton(tab); }));
    }
    ScrollList& list = AddAppList(screen, body, 2, 96);
    // Makes as many rows as there are stock items, enough for a tab that lists them all. The first
    // `kCardsPerPage` rows can also show cards: with 100 items and 10 cards per page, rows 0 to 9
    // could serve both.
    for (int i = 0; i < Count(InventoryBase::Stock().m_ItemDataList); ++i) {
        screen.m_CheckPricePanelUIList.push_back(AddRow(list.Content(), i < CheckPriceScreen::kCardsPerPage));
    }
    AddCardPager(screen, body);
    // Built under `root` and not in `body`, as the graph is a screen of its own with its own
    // frame.
    screen.m_ItemPriceGraphScreen = BuildGraph(root);
}

}  // namespace scenes
