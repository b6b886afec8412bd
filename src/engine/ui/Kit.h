#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TabBar.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetGroup.h"

/// The pieces that screens are made of. Each adds a child to `parent` (a node or a widget) and returns it for chaining:
///
///     Canvas& canvas = kit::Screen(root, "Bills", kit::Layer::Screen);
///     kit::WindowParts window = kit::Window(canvas, "Bills", {640, 0}, "bill");
///     window.close.OnClick(screen, &BillScreen::CloseScreen);
///     Image& rent = kit::Card(window.body);
///     kit::Text(rent, "Rent").Flex();
///     screen.m_RentText = kit::Value(rent, "$0.00", kit::kHeading);
///     kit::PrimaryButton(rent, "Pay", "coin").OnClick(screen, &BillScreen::OnPressPay);
///
/// A `term` is translated; a `text` is shown as it is. Whatever fits 1280x720 fits every window.
namespace kit {

enum class Layer {
    TouchControls = 0,
    Hud = 100,
    Phone = 200,
    Screen = 300,
    Dialog = 400,
    Pause = 500,
    Settings = 600,
    Popup = 700,
    Tutorial = 800,
    Advert = 900,
    Loading = 1000,
};

inline constexpr TextStyle kBody{.size = Theme::kBodyText, .color = Theme::kInk, .align = TextAlign::Left};
inline constexpr TextStyle kStrong{
    .size = Theme::kBodyText, .color = Theme::kInk, .bold = true, .align = TextAlign::Left};
inline constexpr TextStyle kCaption{
    .size = Theme::kSmallText, .color = Theme::kMutedInk, .bold = true, .align = TextAlign::Left};
inline constexpr TextStyle kHeading{
    .size = Theme::kHeadingText, .color = Theme::kInk, .bold = true, .align = TextAlign::Left};
inline constexpr TextStyle kTitle{.size = Theme::kTitleText, .color = Theme::kInk, .bold = true};
inline constexpr TextStyle kParagraph{.size = Theme::kBodyText, .color = Theme::kInk, .wrap = true};
/// Reads on any background: for text straight over the world.
inline constexpr TextStyle kOverlay{.size = 20, .bold = true, .outlineWidth = 2.5f, .outlineColor = Theme::kInk};

// Canvases. `above` lifts one over others of its layer.
Canvas& Screen(Node& parent, std::string name, Layer layer, int above = 0);
/// Read looking along the parent's forward axis. At the usual scale a unit is a millimetre.
Canvas& WorldCanvas(Node& parent, std::string name, Vec2 size, float metresPerUnit = 0.001f);

// Containers.
/// Paints nothing and fills its parent: the thing to show and hide.
Widget& Group(Node& parent, std::string name);
Widget& Row(Node& parent, float gap = Theme::kGap);
Widget& Column(Node& parent, float gap = Theme::kGap);
/// With `columns`, a cell width of 0 shares the width among them.
Widget& Grid(Node& parent, Vec2 cell, int columns = 0, float gap = Theme::kGap);
/// Takes the room that is left in a row or column.
Widget& Spacer(Node& parent);
/// Paper with a shadow; a padded column.
Image& Panel(Node& parent);
/// A light tile on paper; a padded row. For list entries.
Image& Card(Node& parent);
/// A darker hollow in paper; a padded column.
Image& Well(Node& parent);
/// A dark plate over the world; a padded row. Put white text on it.
Image& Chip(Node& parent);
/// Darkens and blocks all that lies behind.
Image& Dim(Node& parent);
/// Takes the room that is left in a column; add the rows to its `Content()`.
ScrollList& List(Node& parent, float gap = 8);

struct WindowParts {
    Widget& root;  // fills the canvas and holds all the rest: show and hide this
    Image& panel;
    Image& header;  // a row: what is added stands between the title and the close button
    Label& title;
    Button& close;  // its node is named "Close"
    Widget& body;   // a padded column
};
/// A modal window in the middle of a dimmed screen. A height of 0 fits the body; at most 1240x690.
WindowParts Window(Node& parent, std::string titleTerm, Vec2 size, std::string_view icon = {},
                   Color accent = Theme::kAccent);
/// Takes the close button away, for a window that only its own buttons close, and gives its room back to the header.
void WithoutClose(const WindowParts& window);

// Things to read.
Label& Text(Node& parent, std::string term, const TextStyle& style = kBody);
Label& Value(Node& parent, std::string text = {}, const TextStyle& style = kStrong);
/// A row with a term at the left and the returned value at the right.
Label& Stat(Node& parent, std::string term, std::string_view icon = {});
Image& Box(Node& parent, Color color, float radius = 0);
Image& Divider(Node& parent);
Image& Icon(Node& parent, std::string_view name, float size = 28, Color color = Theme::kInk);
/// An icon on a coloured, rounded square.
Image& IconTile(Node& parent, std::string_view name, Color color, float size = 48);
/// Keeps the sprite's proportions; shows nothing while it has none.
Image& Picture(Node& parent, Sprite sprite, Vec2 size);

/// A label on a plate that grows with it. Place, show and hide the plate.
struct Plate {
    Image& plate;
    Label& label;
};
Plate Badge(Node& parent, std::string text, Color color = Theme::kCoral);
Plate KeyCap(Node& parent, std::string text);

struct Bar {
    Image& track;  // place and size this
    Image& fill;   // SetFillAmount
};
Bar ProgressBar(Node& parent, Color color = Theme::kAccent, float height = 16);

// Controls. A button's node is named after its term, an icon button's after its icon.
Button& PrimaryButton(Node& parent, std::string term, std::string_view icon = {});
Button& SecondaryButton(Node& parent, std::string term, std::string_view icon = {});
Button& DangerButton(Node& parent, std::string term, std::string_view icon = {});
Button& IconButton(Node& parent, std::string_view icon, Color color = Theme::kCard);
/// A card that can be clicked: fill it yourself. A padded row.
Button& CardButton(Node& parent, std::string name);
/// Unseen, and fills its parent.
Button& HitArea(Node& parent, std::string name);
TabBar& Tabs(Node& parent, const std::vector<std::string>& terms = {});
Toggle& Switch(Node& parent, std::string term = {});
Toggle& TickBox(Node& parent, std::string term = {});
Slider& SliderBar(Node& parent, float min = 0, float max = 1, bool wholeNumbers = false);
Dropdown& Choice(Node& parent, std::vector<std::string> options = {});
TextField& Field(Node& parent, std::string placeholderTerm = {});
/// A card with a term at the left; add the control to it.
Image& SettingRow(Node& parent, std::string term);

}  // namespace kit
