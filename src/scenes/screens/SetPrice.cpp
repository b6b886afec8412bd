/*
 * Builds the window in which a price is set, with the goods at the left and the costs, price
 * field, slider, shortcuts and profit at the right. The builders store their widgets in one screen
 * component, and the buttons call back into it; no price is worked out here. The navigation comes
 * last, as it needs both the Done button and the screen's price input.
 */
#include "scenes/screens/SetPrice.h"

#include "game/cards/CardUI.h"
#include "game/management/ArtImage.h"
#include "game/management/SetItemPriceScreen.h"
#include "scenes/screens/AppKit.h"
#include "scenes/screens/MoneyField.h"
#include "scenes/screens/PadMenus.h"
#include "scenes/templates/Cards.h"

namespace scenes {
namespace {

using Screen = SetItemPriceScreen;

// Ordinary goods and cards share this well. The image, the name and the card picture are all
// built, and the screen keeps a pointer to each.
void AddGoods(Screen& screen, Node& parent) {
    Image& well = kit::Well(parent).Width(270).Justify(Align::Center);
    screen.m_ItemImage = AddArt(well, 230);
    screen.m_ItemName = kit::Value(well, "", kit::kHeading).Centered().Wrap();
    screen.m_SetPriceCardUI = AddCardPicture(well, 336);
}

// Both nudges use the same pair of handlers, and the flag alone tells left (false) from right
// (true). The slider has no width of its own and takes what the nudges leave.
void AddControls(Screen& screen, Node& parent) {
    Widget& slide = kit::Row(parent, 8);
    AddNudge(screen, slide, false, &Screen::OnSliderButtonPress, &Screen::OnSliderButtonRelease);
    screen.PriceSlider = kit::SliderBar(slide).Width(0).Flex();
    AddNudge(screen, slide, true, &Screen::OnSliderButtonPress, &Screen::OnSliderButtonRelease);

    // The shares 2, 3, 3 and 2 give the two words more room than the percentages.
    Widget& shortcuts = kit::Row(parent, 8);
    kit::SecondaryButton(shortcuts, "-10%").Flex(2).OnClick(screen, &Screen::OnPressReducePriceTenPercent);
    kit::SecondaryButton(shortcuts, "Market").Flex(3).OnClick(screen, &Screen::OnPressSetMarketPrice);
    kit::SecondaryButton(shortcuts, "Round").Flex(3).OnClick(screen, &Screen::OnPressRoundPriceToFullNumber);
    kit::SecondaryButton(shortcuts, "+10%").Flex(2).OnClick(screen, &Screen::OnPressAddPriceTenPercent);
}

}  // namespace

void BuildSetPriceScreen(Node& root) {
    Canvas& canvas = kit::Screen(root, "SetPriceScreen", kit::Layer::Screen);
    auto& screen = canvas.GetNode().Add<Screen>();
    const kit::WindowParts window = kit::Window(canvas, "Set Price", {820, 0}, "tag");
    screen.m_ScreenGrp = window.root;
    kit::WithoutClose(window);  // a close button would promise a way to cancel

    Widget& columns = kit::Row(window.body, 20);
    AddGoods(screen, columns);
    Widget& pricing = kit::Column(columns).Flex();
    screen.m_AverageCostText = kit::Stat(pricing, "Average cost", "box");
    screen.m_MarketPriceText = kit::Stat(pricing, "Market price", "chart");
    AddMoneyField(screen, pricing);
    AddControls(screen, pricing);

    Image& profit = kit::Box(pricing, Theme::kInk, Theme::kControlRadius).Height(52).AsRow(10, {16, 0});
    kit::Icon(profit, "coin", 26, Theme::kGold);
    kit::Text(profit, "Profit on each", kit::kStrong).SetColor(kWhite).Flex();
    screen.m_Profit = kit::Value(profit, "", kit::kHeading).FontSize(26);
    Button& done = kit::PrimaryButton(pricing, "Done", "check").Height(56).OnClick(screen, &Screen::OnPressConfirm);
    screen.m_ControllerScreenUIExtension = Navigate(window.root, &done, screen.m_SetPriceInput);
    screen.m_ControllerScreenUIExtension->m_CanRapidFireConfirmBtn = true;
}

}  // namespace scenes
