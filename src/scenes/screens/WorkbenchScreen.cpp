/*
 * Builds the workbench window, where the player picks which spare cards to pack into a bulk box.
 * BuildWorkbenchScreen creates the screen component first, and the helpers then add rows, sliders
 * and a progress ring while filling that component's fields. Presses and slider moves call the
 * component's methods, which find the widgets through those fields.
 */
#include "scenes/screens/WorkbenchScreen.h"

#include "engine/ui/Kit.h"
#include "game/shop/WorkbenchUIScreen.h"
#include "scenes/screens/PadMenus.h"

namespace scenes {
namespace {

using Screen = WorkbenchUIScreen;

// A row that opens a picker. Returns the label for what is picked.
Label& AddChoice(Screen& screen, Node& body, std::string term, std::string_view icon, void (Screen::*pick)()) {
    // The whole row is the button, and it also joins m_ButtonList. The label handed back is the
    // only part that changes with the choice.
    Button& row = kit::CardButton(body, term).OnClick(screen, pick);
    kit::Icon(row, icon);
    kit::Text(row, term).Flex();
    Label& value = kit::Value(row);
    kit::Icon(row, "right", 22, Theme::kMutedInk);
    screen.m_ButtonList.push_back(row);
    return value;
}

// The parts of one slider block that a caller may want to keep. They are references to widgets in
// the tree, so a Scale owns nothing and can be dropped once they are stored.
struct Scale {
    Slider& slider;
    Label& value;
    Label& lowest;
    Label& highest;
};

Scale AddScale(Node& body, std::string term, std::string_view icon, int lowest, int highest) {
    Image& well = kit::Well(body);
    well.SetSpacing(8);
    Label& value = kit::Stat(well, term, icon);
    Widget& row = kit::Row(well);
    Label& left = kit::Value(row, std::to_string(lowest), kit::kCaption);
    Slider& slider = kit::SliderBar(row, float(lowest), float(highest), true).Flex().Named(term + " slider");
    // The row lays its children out in the order they are made. The upper end's label is therefore
    // created last, after the slider, to stand at its right.
    return {slider, value, left, kit::Value(row, std::to_string(highest), kit::kCaption)};
}

void AddSettings(Screen& screen, Node& body) {
    screen.m_CardExpansionText =
        AddChoice(screen, body, "Card set", "cards", &Screen::OnPressChangeCardExpannsionButton);
    screen.m_RarityLimitText = AddChoice(screen, body, "Rarity", "star", &Screen::OnPressChangeRarityButton);

    // In cents, so the lowest limit is 1 cent and not zero. The end labels start as plain cent
    // numbers, and the screen gets them both so that it can show them as money. The copies slider
    // below keeps its ends as bare counts.
    const Scale price = AddScale(body, "Worth at most", "tag", 1, Screen::kHighestPriceLimitCents);
    screen.m_SliderPriceLimit = price.slider;
    screen.m_PriceLimitText = price.value;
    screen.m_PriceLimitMinText = price.lowest;
    screen.m_PriceLimitMaxText = price.highest;
    // The slider's new value is dropped, as the screen's method takes no argument. The slider is
    // stored on the screen before this is hooked up.
    price.slider.onChanged.Add(&screen, [&screen](float) { screen.OnSliderValueChanged_PriceLimit(); });

    const Scale copies = AddScale(body, "Copies to keep", "album", 0, Screen::kMostCopiesKept);
    screen.m_SliderMinCard = copies.slider;
    screen.m_MinimumCardText = copies.value;
    copies.slider.onChanged.Add(&screen, [&screen](float) { screen.OnSliderValueChanged_MinimumCard(); });
}

void AddProgressRing(Screen& screen, Node& group) {
    Image& dial = kit::Box(group, Theme::kPaper).Rounded().Shadow(14).Size(104, 104).At(Anchor::TopRight, {-40, -40});
    // The pale full ring is the track. The accent ring made next has the same size and width and
    // lies over it, so its radial fill covers the track as work goes on.
    kit::Box(dial, kClear).Rounded().Border(12, Theme::kLine).Fill(8);
    screen.m_TaskFinishCirlceFillBar =
        kit::Box(dial, kClear).Rounded().Border(12, Theme::kAccent).Filled(FillFrom::Radial).Fill(8);
    kit::Icon(dial, "box", 40).At(Anchor::Center);
    screen.m_TaskFinishCirlceGrp = dial;
}

}  // namespace

void BuildWorkbenchScreen(Node& root) {
    // The component sits above the canvas, while m_ScreenGrp is the window inside it. Hiding the
    // window leaves the component's own node active.
    auto& screen = root.AddChild("WorkbenchScreen").Add<Screen>();
    Canvas& canvas = kit::Screen(screen.GetNode(), "Canvas", kit::Layer::Screen);
    const kit::WindowParts window = kit::Window(canvas, "Workbench", {480, 0}, "box");
    screen.m_ScreenGrp = window.root;
    // To one side and undimmed, so that the packing can be watched.
    window.panel.At(Anchor::Left, {32, 0});
    // Takes the first image found under the window's root, which has to be the dimming backdrop.
    window.root.GetNode().GetInChildren<Image>()->SetColor(kClear);
    window.close.OnClick(screen, &Screen::CloseScreen, true);

    kit::Text(window.body, "Pack 100 spare cards into a bulk box to sell.", kit::kParagraph);
    AddSettings(screen, window.body);
    Button& bundle =
        kit::PrimaryButton(window.body, "Bundle cards", "box").OnClick(screen, &Screen::OpenBundleCardScreen);
    screen.m_ButtonList.insert(screen.m_ButtonList.end(), {bundle, window.close});
    AddProgressRing(screen, window.root);
    screen.m_ControllerScreenUIExtension = Navigate(window.root, &window.close, &bundle);
}

}  // namespace scenes
