/*
 * Builds the look-editing panel by joining kit widgets to the components of `Customizer`.
 * `AddLookPanel` stacks a name row, the tabs and a bottom row, and `AddTabs` runs one fill
 * function for each page. The helpers follow one pattern: lay out a row or card, put the component
 * on one of its nodes, give it the widgets it drives, then register its methods as their handlers.
 * The components are returned or set by reference, so a fill function can go on to set their
 * options and property names after the widgets exist.
 */
#include "scenes/developer/CustomizerScreen.h"

#include "art/Svg.h"
#include "engine/platform/Locale.h"
#include "engine/ui/Kit.h"
#include "game/customization/GridPickers.h"
#include "game/customization/OptionPickers.h"
#include "game/customization/OptionSliders.h"
#include "scenes/developer/Stage.h"

namespace scenes {
namespace {

using namespace Customizer;

constexpr float kRowHeight = 44;
// The label column of the slider rows. One shared width makes the sliders below one another start
// at the same place.
constexpr float kTermWidth = 112;

// Returns the button so that callers can chain their own `OnClick`. The sound and the action are
// thus two handlers on one button.
Button& Clicking(Button& button) { return button.OnClick(button.GetNode().Add<UISound>(), &UISound::playUISound, 0); }

Button& AddIconButton(Node& parent, std::string_view icon, std::string name) {
    return Clicking(kit::IconButton(parent, icon).Named(std::move(name)).Size(kRowHeight, kRowHeight));
}

// The handler keeps a reference to the element, so the element has to stay where it is for as long
// as the slider can fire. Its address is also given to `Add`, next to the handler.
template <class Element>
void Bind(Slider& slider, Element& element, void (Element::*set)(float)) {
    slider.onChanged.Add(&element, [&element, set](float value) { (element.*set)(value); });
}

// `Stepper` can be any component with `OptionText`, `navLeft`, `navRight` and `randomize`. The
// options are not set here: callers do that through the returned reference. The calls run in the
// order of the row, so the value lands between the two arrows and the dice comes last.
template <class Stepper>
Stepper& AddStepper(Node& page, const std::string& term) {
    Image& row = kit::SettingRow(page, term).Pad({14, 6, 6, 6});
    row.SetSpacing(6);
    auto& stepper = row.GetNode().Add<Stepper>();
    AddIconButton(row, "left", term + " left").OnClick(stepper, &Stepper::navLeft);
    stepper.OptionText = kit::Value(row).Named(term + " value").Centered().Width(90);
    AddIconButton(row, "right", term + " right").OnClick(stepper, &Stepper::navRight);
    AddIconButton(row, "dice", term + " random").OnClick(stepper, &Stepper::randomize);
    return stepper;
}

// The term is at once the label, the stem of the node names and the name of the property, so
// rewording a label here also changes which property the slider sets. The slider starts at 0.5,
// halfway along its range, and `AddSliderRow` sets that without notifying.
void AddOptionSlider(Node& page, const std::string& term, Option_Slider::Type type) {
    Image& card = kit::Card(page).Pad({14, 6, 6, 6});
    Slider& slider = AddSliderRow(kit::Column(card).Flex(), term, 0, 1, 0.5f);
    auto& element = card.GetNode().Add<Option_Slider>();
    element.CustomizationType = type;
    element.Property.propertyName = term;
    element.slider = slider;
    Bind(slider, element, &Option_Slider::setProperty);
    AddIconButton(card, "dice", term + " random").OnClick(element, &Option_Slider::randomize);
}

// A template for `Option_Proportional_Sliders`, which is given this function and not a finished
// slider. It has to return the `Option_Slider` it put on the node. No type or property name is set
// here, unlike in `AddOptionSlider`.
Option_Slider& BuildShareSlider(Node& node) {
    Slider& slider = AddSliderRow(node.Add<Widget>().AsColumn(), "Build");
    auto& element = node.Add<Option_Slider>();
    element.slider = slider;
    Bind(slider, element, &Option_Slider::setProperty);
    return element;
}

// Two components share the surface's node: `Grid_Picker` deals with the dragged handle, and
// `Option_Grid_Picker` gets the coordinates through `updateValue`. The second is returned so that
// the page can say what the two axes mean.
Option_Grid_Picker& AddPad(Node& page, const std::string& term, const TexturePtr& picture, float height) {
    Image& card = kit::Card(page).Pad({14, 10, 6, 10});
    kit::Text(card, term, kit::kStrong).Flex();
    Image& surface = kit::Box(card, kWhite, 10).Named(term + " pad").SetSprite(picture).Size(230, height);
    Image& handle = kit::Box(surface, kWhite, BoxStyle::kPill).Border(4, Theme::kInk).Size(20, 20);
    handle.Named(term + " handle").At(Anchor::BottomLeft).SetPivot(Vec2(0.5f));
    // The handle is anchored to the bottom left corner and pivots on its own middle, so half the
    // surface's size centres it. On the 230 by 210 jaw pad that is (115, 105).
    handle.SetAnchoredPosition(surface.SizeDelta() / 2.0f);

    auto& pad = surface.GetNode().Add<Grid_Picker>();
    auto& picker = surface.GetNode().Add<Option_Grid_Picker>();
    pad.Picker = handle;
    pad.m_onPickerDrag.Add(&picker, [&picker](Vec2 coords) { picker.updateValue(coords); });
    // The dice calls the pad and not the picker, since the pad is the one that holds the handle.
    AddIconButton(card, "dice", term + " random").OnClick(pad, &Grid_Picker::randomize);
    return picker;
}

TexturePtr GraphPaper() {
    art::Svg svg(230, 230);
    svg.Background(Theme::kWell);
    for (int line = 1; line < 8; ++line) {
        const float at = 230.0f / 8 * float(line);
        const Color color = line == 4 ? Theme::kOak : Theme::kLine;
        svg.Line(at, 0, at, 230, color, 2).Line(0, at, 230, at, color, 2);
    }
    return svg.ToTexture();
}

TexturePtr SkinTones() {
    art::Svg svg(64, 32);
    svg.Background(svg.Linear(art::Rgb(0xFDE3CE), art::Rgb(0x5E3925), 0));
    // The tint has to come second. It is translucent, at 0.25 and 0.15, and lets the tones show
    // through, while the opaque tones painted last would cover it.
    return svg.Background(svg.Linear(art::Alpha(art::kCoral, 0.25f), art::Alpha(art::kGold, 0.15f))).ToTexture();
}

// The `Prefab` of both icon grids. It makes the look of one cell and names the parts for
// selection; the tick comes hidden from `MakePictureTile`, and the unselected colour equals the
// one the tile starts with.
Grid_Icon& BuildGridIcon(Node& node) {
    const PictureTile tile = MakePictureTile(node);
    Clicking(tile.button);
    auto& icon = node.Add<Grid_Icon>();
    icon.Icon = tile.picture;
    icon.SelectedIcon = tile.tick;
    icon.ColorSelected = art::Lighter(Theme::kTeal, 0.65f);
    icon.ColorUnselected = Theme::kCard;
    return icon;
}

void AddIconGrid(Node& page, Grid_Icon_Generator::Type type, float cellHeight) {
    auto& grid = kit::Grid(page, {0, cellHeight}, 3, 8).GetNode().Add<Grid_Icon_Generator>();
    grid.CustomizationType = type;
    grid.Prefab = BuildGridIcon;
}

void FillFacePage(Node& page) {
    // The return value is used in place, as the type stays at its default and the options are all
    // that this stepper needs.
    AddStepper<Option_Picker>(page, "Brows").Options = {{"Level"}, {"Arched"}, {"Stern"}, {"Worried"}};
    auto& marks = AddStepper<Option_Picker>(page, "Markings");
    marks.CustomizationType = Option_Picker::Type::Texture;
    marks.Property.propertyName = "Markings";
    marks.Options = {{"", "None"}, {"", "Freckles"}, {"", "Plaster"}};
    // Both lists have three entries, so read side by side they pair None with None, Stars with
    // None and Whiskers with Button. Add to both when adding a choice.
    AddStepper<Option_MultiPicker>(page, "Face paint").Properties = {{{"Cheeks"}, {"None", "Stars", "Whiskers"}},
                                                                     {{"Nose"}, {"None", "None", "Button"}}};
    // One list of shapes for each direction of the pad. The type is left at its default, unlike
    // that of the skin pad, which picks a colour.
    Option_Grid_Picker& jaw = AddPad(page, "Jaw", GraphPaper(), 210);
    jaw.ShapesXNeg = {"JawNarrow"};
    jaw.ShapesXPos = {"JawWide"};
    jaw.ShapesYNeg = {"JawShort"};
    jaw.ShapesYPos = {"JawLong"};
}

void FillBodyPage(Node& page) {
    AddOptionSlider(page, "Muscle", Option_Slider::Type::Blendshape);
    AddOptionSlider(page, "Tan", Option_Slider::Type::Scalar);
    Image& well = kit::Well(page).Height(52);
    kit::Text(well, "These share one whole", kit::kCaption).Height(24);
    auto& shares = well.GetNode().Add<Option_Proportional_Sliders>();
    shares.Objects = {"Slim", "Stocky", "Round"};
    // Translated here, with the space that parts it from what follows.
    shares.TextPrefix = Tr("Build") + " ";
    shares.SliderHeight = kRowHeight;
    shares.SliderObject = BuildShareSlider;
}

// The stepper and the grid are two controls of the same type, `Hair`, one going step by step and
// the other showing pictures.
void FillHairPage(Node& page) {
    AddStepper<Option_Picker>(page, "Hairstyle").CustomizationType = Option_Picker::Type::Hair;
    AddIconGrid(page, Grid_Icon_Generator::Type::Hair, 118);
}

void FillOutfitPage(Node& page) {
    auto& menu = AddStepper<Apparel_Menu>(page, "Garments");
    menu.Container = kit::List(page).Content().AsGrid({0, kRowHeight}, 6, 2, {0, 0, 14, 0});
    // The return type must be written out. A lambda without it would deduce a plain `Button` and
    // try to return a copy instead of the button on the node.
    menu.ButtonPrefab = [](Node& node) -> Button& {
        Button& button = node.Add<Button>().SetColor(Theme::kCard);
        button.GetLabel().FontSize(Theme::kSmallText);
        return Clicking(button);
    };
    AddIconGrid(page, Grid_Icon_Generator::Type::Apparel, 60);
}

void FillColourPage(Node& page) {
    Image& well = kit::Well(page);
    auto& picker = well.GetNode().Add<Option_Color_Picker>();
    picker.Hair = true;
    picker.Property.propertyName = "HairTint";
    picker.OpacityProperty.propertyName = "HairTintOpacity";

    Widget& top = kit::Row(well).AlignItems(Align::Center);
    kit::Text(top, "Hair colour", kit::kStrong).Width(kTermWidth + 12);
    picker.ColorPreview = kit::Box(top, kWhite, 10).Border(2, Theme::kInk).Height(36).Flex();
    AddIconButton(top, "dice", "Hair colour random").OnClick(picker, &Option_Color_Picker::randomize, true);
    // The assignment stores the slider in the picker and yields that same member, which is then
    // dereferenced for `Bind`. So the picker knows its slider before the handler is registered.
    // The next three lines work alike.
    Bind(*(picker.HueSlider = AddSliderRow(well, "Hue")), picker, &Option_Color_Picker::setHue);
    Bind(*(picker.SatSlider = AddSliderRow(well, "Saturation")), picker, &Option_Color_Picker::setSat);
    Bind(*(picker.ValSlider = AddSliderRow(well, "Lightness")), picker, &Option_Color_Picker::setVal);
    // The last 1 is the starting value: opacity begins full, while the other three sliders begin
    // at 0.
    Bind(*(picker.OpacitySlider = AddSliderRow(well, "Opacity", 0, 1, 1)), picker, &Option_Color_Picker::setOpacity);

    // One texture serves as the picture on the pad and as the `colorTexture` of the picker. Two
    // different ones would let the tone under the handle differ from the tone picked.
    const TexturePtr tones = SkinTones();
    Option_Grid_Picker& skin = AddPad(page, "Skin", tones, 120);
    skin.CustomizationType = Option_Grid_Picker::Type::Color;
    skin.ColorProperty.propertyName = "SkinTint";
    skin.colorTexture = tones;
}

// The table sets the order of the tabs. Each pass adds one button to the bar and one page under
// `TabParent`, so the third button and the third page are both Hair. Anything else added to either
// parent would break that match by position.
void AddTabs(Node& panel) {
    constexpr std::pair<const char*, void (*)(Node&)> kPages[] = {{"Face", FillFacePage},
                                                                  {"Body", FillBodyPage},
                                                                  {"Hair", FillHairPage},
                                                                  {"Outfit", FillOutfitPage},
                                                                  {"Colour", FillColourPage}};
    Widget& bar = kit::Row(panel, 6);
    auto& tabs = bar.GetNode().Add<Tab_Manager>();
    tabs.TabColorActive = Theme::kAccent;
    tabs.TabColorInactive = Theme::kCard;
    // Set before the loop, which dereferences it to make the pages.
    tabs.TabParent = Widget::Create(panel, "Pages").Flex();
    for (const auto& [term, fill] : kPages) {
        Clicking(kit::SecondaryButton(bar, term).Flex()).GetLabel().FontSize(18);
        // The pages are filled at once, not when they are first opened.
        fill(kit::Group(*tabs.TabParent, std::string(term) + " page").AsColumn(8));
    }
}

}  // namespace

Slider& AddSliderRow(Node& parent, const std::string& term, float min, float max, float value) {
    Widget& row = kit::Row(parent, 4).AlignItems(Align::Center);
    kit::Text(row, term, kit::kStrong).Width(kTermWidth);
    Slider& slider = kit::SliderBar(row, min, max).Named(term + " slider").Width(0).Flex();
    // Without notifying, so that setting the starting value does not count as an edit by the user.
    slider.SetValueWithoutNotify(value);
    return slider;
}

// The buttons keep a reference to `util`, which therefore has to live as long as the panel. The
// kit stacks the parts in the order they are added: name row, tabs, bottom row.
void AddLookPanel(Canvas& canvas, LookUI_Util& util) {
    Image& panel = kit::Panel(canvas).Size(470, 688).At(Anchor::Left, {16, 0});
    Widget& top = kit::Row(panel, 8).AlignItems(Align::Center);
    AddIconButton(top, "left", "Previous character").OnClick(util, &LookUI_Util::characterPrev);
    kit::Field(top, "Name").Named("Name").Limit(20).Flex().GetNode().Add<LookInputField>();
    AddIconButton(top, "right", "Next character").OnClick(util, &LookUI_Util::characterNext);

    AddTabs(panel);

    Widget& bottom = kit::Row(panel, 8).AlignItems(Align::Center);
    kit::Text(bottom, "A trial panel: looks are not applied or stored.", kit::kCaption).Wrap().Flex();
    Clicking(kit::SecondaryButton(bottom, "Load")).OnClick(util, &LookUI_Util::loadCharacter);
    Clicking(kit::SecondaryButton(bottom, "Save")).OnClick(util, &LookUI_Util::saveCharacter);
}

}  // namespace scenes
