/*
 * Builds ready-styled widgets out of the engine's basic ones. Each function creates a node under
 * the parent, sets its look and layout from the theme, and returns a reference for further
 * chaining. Larger pieces are put together from smaller ones: Window() from Group(), Dim(),
 * Panel(), Box(), Text() and IconButton(), and most plates from Box(). No state is kept here; the
 * nodes hold it all.
 */
#include "engine/ui/Kit.h"

namespace kit {
namespace {

using namespace Theme;

constexpr float kHeaderHeight = 68;
constexpr float kSmallestTarget = 44;
constexpr float kChoiceWidth = 260;
constexpr Insets kCardPadding{14, 10};

Button& TextButton(Node& parent, std::string term, std::string_view icon, Color color) {
    // The term serves twice, as the node's name and as the text to translate, so it is copied here
    // and not moved.
    Button& button = Widget::Create<Button>(parent, term).Height(kControlHeight).SetColor(color).SetTerm(term);
    return icon.empty() ? button : button.SetIcon(icon);
}

Toggle& LabelledToggle(Node& parent, std::string term, Toggle::Look look, float markWidth) {
    Toggle& toggle = Widget::Create<Toggle>(parent, term.empty() ? "Toggle" : term).Height(kSmallestTarget);
    toggle.look = look;
    // Without a term the toggle is just its mark, yet stays wide enough to hit: a 30 unit tick box
    // gets 44, a 60 unit switch keeps 60.
    if (term.empty()) return toggle.Width(std::max(markWidth, kSmallestTarget));
    Text(toggle, std::move(term), kStrong);
    // The left padding keeps the label clear of the mark, which is not a child in the row but part
    // of the toggle.
    return toggle.AsRow(0, {markWidth + kGap, 0, 0, 0});
}

// Give the plate its colour before calling this, since the text colour is worked out from it once
// and does not follow later changes.
Plate CenteredOn(Image& plate, std::string text, float sidePadding) {
    plate.AsRow(0, {sidePadding, 0}).Justify(Align::Center);
    return {plate, Value(plate, std::move(text)).FontSize(kSmallText).Centered().SetColor(TextOn(plate.GetColor()))};
}

}  // namespace

Canvas& Screen(Node& parent, std::string name, Layer layer, int above) {
    // Layers lie 100 apart, so `above` can go up to 99 without reaching the next one: a dialog
    // with 5 sorts at 405, below Pause at 500.
    return Canvas::AddScreen(parent.AddChild(std::move(name)), int(layer) + above);
}

Canvas& WorldCanvas(Node& parent, std::string name, Vec2 size, float metresPerUnit) {
    return Canvas::AddWorld(parent.AddChild(std::move(name)), size, metresPerUnit);
}

// The plain containers differ in the layout they are given; a group has none and leaves its
// children to place themselves.
Widget& Group(Node& parent, std::string name) { return Widget::Create(parent, std::move(name)).Fill(); }
Widget& Row(Node& parent, float gap) { return Widget::Create(parent, "Row").AsRow(gap); }
Widget& Column(Node& parent, float gap) { return Widget::Create(parent, "Column").AsColumn(gap); }
Widget& Spacer(Node& parent) { return Widget::Create(parent, "Spacer").Flex(); }

Widget& Grid(Node& parent, Vec2 cell, int columns, float gap) {
    return Widget::Create(parent, "Grid").AsGrid(cell, gap, columns);
}

Image& Panel(Node& parent) {
    return Box(parent, kPaper, kPanelRadius).Named("Panel").Shadow(18).Blocking().AsColumn(kGap, kPadding);
}

Image& Card(Node& parent) {
    Image& card = Box(parent, kCard, kControlRadius).Named("Card").Border(2, kWell);
    return card.AsRow(kGap, kCardPadding).AlignItems(Align::Center);
}

Image& Well(Node& parent) { return Box(parent, kWell, kControlRadius).Named("Well").AsColumn(8, 14); }

Image& Chip(Node& parent) { return Box(parent, kGlass, 14).Named("Chip").AsRow(8, {14, 8}).AlignItems(Align::Center); }

Image& Dim(Node& parent) { return Box(parent, kDim).Named("Dim").Fill().Blocking(); }

ScrollList& List(Node& parent, float gap) {
    // Spacing is set on the content, which holds the rows, and not on the list around it.
    ScrollList& list = Widget::Create<ScrollList>(parent, "List").Flex();
    list.Content().SetSpacing(gap);
    return list;
}

WindowParts Window(Node& parent, std::string titleTerm, Vec2 size, std::string_view icon, Color accent) {
    Widget& root = Group(parent, "Window");
    // Made before the panel, so that it lies behind it.
    Dim(root);
    // Laid out again without passing on Panel()'s gap and padding: the body below brings its own
    // padding, and the header is to reach the panel's edges.
    Image& panel = Panel(root).AsColumn().Size(size.x, size.y).At(Anchor::Center);

    Image& header = Box(panel, accent, kPanelRadius - 1).Named("Header").Height(kHeaderHeight);
    // The right padding holds the place of the close button: its 44 units plus a gap on either
    // side.
    header.AsRow(kGap, {kPadding + 2, 0, kSmallestTarget + 2 * kGap, 0}).AlignItems(Align::Center);
    // The header's lower edge meets the body in a straight line, so its lower corners are not
    // rounded.
    header.box.squareBottom = true;
    header.box.bottomTint = kWhite * 0.9f;
    const Color ink = TextOn(accent);
    if (!icon.empty()) Icon(header, icon, 34, ink);
    Label& title = Text(header, std::move(titleTerm), kTitle).FontSize(27).Aligned(TextAlign::Left).SetColor(ink);
    // Flex lets the title take the spare width, which pushes whatever is added to the header later
    // to the right.
    title.Named("Title").Flex();

    // IconButton() names the node after its icon, so it is renamed to the "Close" that the header
    // promises.
    Button& close = IconButton(header, "close", kInk.WithAlpha(0.22f)).Named("Close").SetLook(Button::Look::Flat);
    close.SetInk(ink).Rounded(BoxStyle::kPill).Size(kSmallestTarget, kSmallestTarget).At(Anchor::Right, {-kGap, 0});
    // The body is created last, after the header, which puts it below in the panel's column.
    return {root, panel, header, title, close, Column(panel).Named("Body").Pad(kPadding).Flex()};
}

void WithoutClose(const WindowParts& window) {
    window.close.Hidden();
    // Left and right padding become equal, as no button needs the room any more.
    window.header.Pad({kPadding + 2, 0, kPadding + 2, 0});
}

Label& Text(Node& parent, std::string term, const TextStyle& style) {
    // SetTerm() makes the label follow the language; Value() below uses SetText(), so its words
    // stay as given. Pick by whether the string is a key to translate.
    return Widget::Create<Label>(parent, "Text").SetStyle(style).SetTerm(std::move(term));
}

Label& Value(Node& parent, std::string text, const TextStyle& style) {
    return Widget::Create<Label>(parent, "Value").SetStyle(style).SetText(std::move(text));
}

Label& Stat(Node& parent, std::string term, std::string_view icon) {
    Widget& row = Row(parent, 10);
    if (!icon.empty()) Icon(row, icon, 24, kMutedInk);
    // The term takes the spare width and so pushes the value to the right end of the row. The
    // value starts empty for the caller to fill.
    Text(row, std::move(term)).Flex();
    return Value(row).RightAligned();
}

Image& Box(Node& parent, Color color, float radius) {
    return Widget::Create<Image>(parent, "Box").SetColor(color).Rounded(radius);
}

Image& Divider(Node& parent) { return Box(parent, kLine).Named("Divider").Height(2); }

Image& Icon(Node& parent, std::string_view name, float size, Color color) {
    // Icon pictures are white, so the colour given here becomes the colour of the icon.
    return Picture(parent, Icons::Get(name), Vec2(size)).Named("Icon").SetColor(color);
}

Image& IconTile(Node& parent, std::string_view name, Color color, float size) {
    // Sizes follow the tile: at 48 the corner radius is about 12.5 and the icon is inset by about
    // 9, leaving some 30 units for it. The inset Fill() replaces the size given to Icon().
    Image& tile = Box(parent, Lerp(color, kWhite, 0.1f), size * 0.26f).Named("IconTile").Size(size, size);
    // The tint shades the tile towards its lower edge, against the slightly lightened colour
    // above.
    tile.box.bottomTint = kWhite * 0.88f;
    Icon(tile, name, size, TextOn(color)).Fill(size * 0.19f);
    return tile;
}

Image& Picture(Node& parent, Sprite sprite, Vec2 size) {
    // KeepAspect() also makes Image paint nothing while the sprite is empty, where it would
    // otherwise paint a white box.
    return Widget::Create<Image>(parent, "Picture").SetSprite(std::move(sprite)).KeepAspect().Size(size.x, size.y);
}

Plate Badge(Node& parent, std::string text, Color color) {
    return CenteredOn(Box(parent, color, BoxStyle::kPill).Named("Badge").Height(28), std::move(text), 10);
}

Plate KeyCap(Node& parent, std::string text) {
    Image& cap = Box(parent, kCard, 8).Named("KeyCap").Border(2, kLine).Height(32);
    cap.box.bottomTint = kWell;
    return CenteredOn(cap, std::move(text), 11);
}

Bar ProgressBar(Node& parent, Color color, float height) {
    Image& track = Box(parent, kLine, BoxStyle::kPill).Named("Progress").Height(height);
    // The fill covers the whole track and its amount cuts it from the right, since images fill
    // from the left by default: at 0.5 a track of 200 shows 100. It starts at 0, so a new bar
    // looks empty.
    Image& fill = Box(track, Lerp(color, kWhite, 0.12f), BoxStyle::kPill).Named("Fill").Fill().SetFillAmount(0);
    fill.box.bottomTint = kWhite * 0.88f;
    return {track, fill};
}

Button& PrimaryButton(Node& parent, std::string term, std::string_view icon) {
    return TextButton(parent, std::move(term), icon, kAccent);
}

Button& SecondaryButton(Node& parent, std::string term, std::string_view icon) {
    return TextButton(parent, std::move(term), icon, kCard);
}

Button& DangerButton(Node& parent, std::string term, std::string_view icon) {
    return TextButton(parent, std::move(term), icon, kBad);
}

Button& IconButton(Node& parent, std::string_view icon, Color color) {
    return Widget::Create<Button>(parent, std::string(icon))
        .Size(kControlHeight, kControlHeight)
        .SetColor(color)
        .SetIcon(icon);
}

Button& CardButton(Node& parent, std::string name) {
    // Looks and lays out like Card(), but as a button and without the border.
    Button& card = Widget::Create<Button>(parent, std::move(name)).SetLook(Button::Look::Flat).SetColor(kCard);
    return card.AsRow(kGap, kCardPadding).AlignItems(Align::Center);
}

Button& HitArea(Node& parent, std::string name) {
    // Look::None leaves it unpainted, while it still takes clicks over the whole parent.
    return Widget::Create<Button>(parent, std::move(name)).SetLook(Button::Look::None).Fill();
}

TabBar& Tabs(Node& parent, const std::vector<std::string>& terms) {
    TabBar& tabs = Widget::Create<TabBar>(parent, "Tabs").AsRow(4, 4);
    for (const std::string& term : terms) tabs.AddTab(term);
    return tabs;
}

Toggle& Switch(Node& parent, std::string term) {
    return LabelledToggle(parent, std::move(term), Toggle::Look::Switch, 60);
}
Toggle& TickBox(Node& parent, std::string term) {
    return LabelledToggle(parent, std::move(term), Toggle::Look::TickBox, 30);
}

Slider& SliderBar(Node& parent, float min, float max, bool wholeNumbers) {
    return Widget::Create<Slider>(parent, "Slider")
        .Size(kChoiceWidth, kSmallestTarget)
        .SetRange(min, max, wholeNumbers);
}

Dropdown& Choice(Node& parent, std::vector<std::string> options) {
    return Widget::Create<Dropdown>(parent, "Choice")
        .Size(kChoiceWidth, kSmallestTarget)
        .SetOptions(std::move(options));
}

TextField& Field(Node& parent, std::string placeholderTerm) {
    return Widget::Create<TextField>(parent, "Field").Height(kControlHeight).Placeholder(std::move(placeholderTerm));
}

Image& SettingRow(Node& parent, std::string term) {
    // The name is built from the term before the next statement moves the term away.
    Image& row = Card(parent).Named(term + " Row").Pad({16, 6}).Height(56);
    // The flexible label pushes the control that the caller adds to the right end.
    Text(row, std::move(term), kStrong).Flex();
    return row;
}

}  // namespace kit
