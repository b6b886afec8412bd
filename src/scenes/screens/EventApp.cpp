/*
 * Builds the event app: a main screen with today's and tomorrow's event, a dialog that picks a
 * format and one that edits the fee. The main screen and the picker share a base class, so
 * AddPosters and AddConsequences can fill the same fields for both. Labels start empty and are
 * stored in the screens, whose own methods answer the buttons. At the end the main screen is given
 * its two dialogs and is registered with the PhoneManager.
 */
#include "scenes/screens/EventApp.h"

#include "art/Mascots.h"
#include "game/cards/SetGameEventFormatScreen.h"
#include "game/cards/SetGameEventPriceScreen.h"
#include "game/cards/SetGameEventScreen.h"
#include "game/management/PhoneManager.h"
#include "scenes/screens/AppKit.h"
#include "scenes/screens/MoneyField.h"

namespace scenes {
namespace {

// The look of one format's poster: its base colour, the icon on the medal, and the mascots on the
// two cards.
struct Emblem {
    Color color;
    std::string_view icon;
    art::Mascot left, right;
};

// In the order of the formats.
using enum art::Mascot;
constexpr Emblem kEmblems[] = {
    {Theme::kPlum, "trophy", Fire, Water},         {Color::Hex(0x8A7B68), "coin", Earth, Wind},
    {Theme::kCoral, "trophy", Fire, Fire},         {Color::Hex(0xB9773A), "trophy", Earth, Earth},
    {Theme::kTeal, "trophy", Water, Water},        {Color::Hex(0x5BA85A), "trophy", Wind, Wind},
    {Color::Hex(0x7A5238), "clock", Water, Earth}, {Color::Hex(0x8791A6), "star_outline", Wind, Water},
    {Color::Hex(0xD99A1C), "star", Fire, Earth},   {Color::Hex(0x3F86D0), "bolt", Wind, Fire},
    {Color::Hex(0xC8508C), "brush", Water, Fire},  {Color::Hex(0x3B3F63), "sparkle", Earth, Water},
};
// Stops the build when a format is added without an emblem. It compares the counts and can't
// notice two entries in the wrong order.
static_assert(std::size(kEmblems) == size_t(EGameEventFormat::MAX));

// Two cards that meet under a burst of rays, with a medal for the icon between them.
Sprite Poster(const Emblem& emblem) {
    // Shapes cover what was drawn before them, so the order is background, rays, cards, medal. The
    // icon isn't part of the sprite; AddPosters lays it on top.
    art::Svg svg(360, 300);
    svg.Background(svg.Radial(art::Lighter(emblem.color, 0.35f), emblem.color));
    svg.Star(180, 150, 330, 95, art::Alpha(art::kPaper, 0.16f), 14);
    for (const float side : {-1.f, 1.f}) {
        // The side mirrors both place and tilt: -1 gives x 102 and a tilt of -13, +1 gives x 258
        // and a tilt of 13. Each Push needs its Pop, or the second card and the medal would be
        // drawn in the first card's frame.
        svg.Push(180 + side * 78, 132, side * 13, 0.68f);
        art::DrawMascotCard(svg, side < 0 ? emblem.left : emblem.right);
        svg.Pop();
    }
    svg.Star(180, 222, 60, 50, art::kGold, 16).Circle(180, 222, 44, art::Darker(emblem.color, 0.35f));
    return svg.Stroke(art::kPaper, 4).ToSprite(1.5f);
}

// Stacks a poster for each format in one frame, all hidden, so the screen shows a format by
// unhiding its entry. The list follows kEmblems, which makes the format's number its index. Each
// call draws its own set of sprites, once for the main screen and once for the picker.
Widget& AddPosters(GameEventScreenBase& screen, Node& parent) {
    Widget& frame = Widget::Create(parent, "Posters").Size(360, 300);
    for (const Emblem& emblem : kEmblems) {
        Image& poster = kit::Picture(frame, Poster(emblem), {360, 300}).Rounded(16).At(Anchor::Center).Hidden();
        // Lands on the medal. The poster's middle is at 150 from the top and the medal at 222, so
        // the icon goes 72 down, which is negative here.
        kit::Icon(poster, emblem.icon, 54, Theme::kPaper).At(0, -72);
        screen.m_EmblemList.push_back(poster);
    }
    return frame;
}

// Returns the text and not the row, because the caller keeps it as a field for the screen to fill.
// It wraps, as an effect can be a long sentence.
Label& AddLine(Node& row, std::string_view icon, Color color) {
    kit::IconTile(row, icon, color, 40);
    return kit::Value(row).Wrap().Flex();
}

// Adds the cost and the good and bad effects. Both the main screen and the picker call it, so the
// fields have to stay in their common base.
void AddConsequences(GameEventScreenBase& screen, Node& column) {
    screen.m_CostText = AddLine(kit::Card(column), "bill", Theme::kOak);
    screen.m_PositiveEffectText = AddLine(kit::Card(column), "arrow_up", Theme::kGood);
    screen.m_NegativeEffectText = AddLine(kit::Card(column), "arrow_down", Theme::kBad);
}

// Builds the dialog that leafs through the formats. Its posters, fee and effects belong to the
// format in view, and a pane over the posters tells how many customers a locked one still asks
// for.
UIScreenBase& BuildFormatPicker(Node& root) {
    using Screen = SetGameEventFormatScreen;
    auto& screen = AddAppScreen<Screen>(root, "EventFormatPicker", 1);
    const kit::WindowParts window = AddAppDialog(screen, {"Choose a format", "trophy", kEventApp.color}, 900);

    Widget& leaf = kit::Row(window.body);
    screen.m_PreviousButton = kit::IconButton(leaf, "left").Named("Previous format");
    screen.m_FormatText = kit::Value(leaf, "", kit::kTitle).Named("FormatName").Flex();
    screen.m_NextButton = kit::IconButton(leaf, "right").Named("Next format");
    screen.m_PreviousButton->OnClick(screen, &Screen::OnPressPreviousEventSelect);
    screen.m_NextButton->OnClick(screen, &Screen::OnPressNextEventSelect);

    Widget& columns = kit::Row(window.body, 20);
    // Made after the posters and inside their frame, so it covers whichever poster is showing.
    Image& lock =
        kit::Box(AddPosters(screen, columns), Theme::kGlass, 16).Fill().AsColumn(8, 20).Justify(Align::Center);
    kit::Icon(lock.AlignItems(Align::Center), "lock", 64, Theme::kGold);
    screen.m_PlayCountRequired = kit::Value(lock, "", kit::kTitle).SetColor(kWhite);
    kit::Text(lock, "customers have played at your tables", kit::kParagraph).SetColor(kWhite).Width(260);
    // The lock, the number and the words are children of this pane, so the screen can show or hide
    // them together.
    screen.m_LockedGrp = lock;

    Widget& facts = kit::Column(columns).Flex();
    screen.m_FeeText = AddLine(kit::Card(facts), "coin", Theme::kGold);
    AddConsequences(screen, facts);

    Widget& answers = kit::Row(window.body);
    kit::SecondaryButton(answers, "Cancel").Flex().OnClick(screen, &Screen::OnPressCancelBtn);
    // Kept in a field, unlike the cancel button, so the screen can reach it after it is built.
    screen.m_ConfirmButton =
        kit::PrimaryButton(answers, "Host from tomorrow", "check").SetColor(kEventApp.color).Flex();
    screen.m_ConfirmButton->OnClick(screen, &Screen::OnPressConfirmBtn);
    return screen;
}

// Builds the dialog for the fee: the market's fee for comparison, and a money field with a nudge
// button on either side.
UIScreenBase& BuildFeeEditor(Node& root) {
    using Screen = SetGameEventPriceScreen;
    auto& screen = AddAppScreen<Screen>(root, "EventFeeEditor", 1);
    const kit::WindowParts window = AddAppDialog(screen, {"Fee for an hour of play", "coin", kEventApp.color}, 540);
    screen.m_MarketPriceText = kit::Stat(window.body, "Market Fee", "chart");

    Widget& row = kit::Row(window.body);
    // The nudges report press and release separately, so the screen can tell how long one is held.
    AddNudge(screen, row, false, &Screen::OnButtonPress, &Screen::OnButtonRelease);
    // Starts from no width and flexes, so the field takes just what the two nudges leave.
    AddMoneyField(screen, row).Width(0).Flex();
    AddNudge(screen, row, true, &Screen::OnButtonPress, &Screen::OnButtonRelease);

    kit::Text(window.body, "The further above the market fee, the more players will go elsewhere.", kit::kParagraph);
    kit::PrimaryButton(window.body, "Done", "check").SetColor(kEventApp.color).OnClick(screen, &Screen::OnPressConfirm);
    return screen;
}

Node& AddStatus(Node& row, std::string term, Color color) {
    const kit::Plate badge = kit::Badge(row, "", color);
    badge.label.SetTerm(std::move(term)).FontSize(Theme::kBodyText);
    // Gives the plate and not the label, so the screen that keeps it shows or hides the coloured
    // badge with its words.
    return badge.plate.Height(36).Pad({16, 0});
}

}  // namespace

void BuildEventApp(Node& root) {
    using Screen = SetGameEventScreen;
    auto& screen = AddAppScreen<Screen>(root, "EventApp");
    const kit::WindowParts window = AddAppFrame(screen, kEventApp, {1040, 0});

    Widget& heading = kit::Row(window.body).Height(48);
    screen.m_ShopNameText = kit::Value(heading, "", kit::kHeading).FontSize(28).Literal().Flex();
    screen.m_CurrentGameEventText = AddStatus(heading, "Today's event", Theme::kTeal);
    screen.m_NextGameEventText = AddStatus(heading, "Tomorrow's event", Theme::kCoral);

    Widget& columns = kit::Row(window.body, 20).AlignItems(Align::Start);
    Widget& poster = kit::Column(columns).Width(360);
    AddPosters(screen, poster);
    kit::Text(poster, "Customers pay the fee at your play tables. The format moves card prices.", kit::kParagraph)
        .SetColor(Theme::kMutedInk);

    Widget& facts = kit::Column(columns, 10).Flex();
    Image& format = kit::Card(facts);
    screen.m_FormatText = AddLine(format, "trophy", kEventApp.color);
    Button& choose = kit::PrimaryButton(format, "Change format").SetColor(kEventApp.color).Width(200);
    choose.OnClick(screen, &Screen::OnPressSetFormat);
    Image& fee = kit::Card(facts);
    screen.m_FeeText = AddLine(fee, "coin", Theme::kGold);
    kit::SecondaryButton(fee, "Set fee").Width(200).OnClick(screen, &Screen::OnPressSetPrice);
    AddConsequences(screen, facts);

    Widget& footer = kit::Row(window.body).Justify(Align::End);
    kit::SecondaryButton(footer, "Undo changes", "rotate_left").OnClick(screen, &Screen::OnPressReset);

    // The dialogs are built under the root, beside the app and not inside it, so the app needs
    // these pointers to reach them.
    screen.m_SetFormatScreen = BuildFormatPicker(root);
    screen.m_SetPriceScreen = BuildFeeEditor(root);
    // The result is used unchecked, so a PhoneManager must already be in the scene. BuildLaptop
    // adds it.
    FindComponent<PhoneManager>()->m_SetGameEventUIScreen = screen;
}

}  // namespace scenes
