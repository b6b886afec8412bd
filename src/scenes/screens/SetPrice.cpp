#include "scenes/screens/SetPrice.h"

#include "game/cards/CardUI.h"
#include "game/management/ArtImage.h"
#include "game/management/SetItemPriceScreen.h"
#include "scenes/screens/AppKit.h"
#include "scenes/templates/Cards.h"

namespace scenes {
namespace {

using Screen = SetItemPriceScreen;

constexpr float kPriceSize = 44;

void AddGoods(Screen& screen, Node& parent) {
    Image& well = kit::Well(parent).Width(270).Justify(Align::Center);
    screen.m_ItemImage = AddArt(well, 230);
    screen.m_ItemName = kit::Value(well, "", kit::kHeading).Centered().Wrap();
    screen.m_SetPriceCardUI = AddCardPicture(well, 336);
}

void AddField(Screen& screen, Node& parent) {
    TextField& field = kit::Field(parent).Named("Price").Height(80).Accept(TextField::Content::Decimal).Limit(12);
    field.GetLabel().FontSize(kPriceSize).Centered();
    kit::Icon(field, "edit", 26, Theme::kMutedInk).At(Anchor::Left, {18, 0});
    screen.m_SetPrice = kit::Value(field).FontSize(kPriceSize).Centered().Fill(8);
    screen.m_SetPriceInputDisplay =
        kit::Value(field, "", kit::kCaption).RightAligned().Size(110, 22).At(Anchor::BottomRight, {-12, 6});
    screen.m_SetPriceInput = field;

    field.onFocus.Add(&screen, [&] { screen.OnInputTextSelected(field.Text()); });
    field.onChanged.Add(&screen, [&](const std::string& text) { screen.OnInputChanged(text); });
    field.onEndEdit.Add(&screen, [&](const std::string& text) { screen.OnInputTextUpdated(text); });
}

void AddNudge(Screen& screen, Node& parent, bool isUp) {
    Button& button = kit::IconButton(parent, isUp ? "plus" : "minus").Named(isUp ? "Raise" : "Lower");
    button.Events().down.Add(&screen, [&screen, isUp](const PointerEvent&) { screen.OnSliderButtonPress(isUp); });
    button.Events().up.Add(&screen, [&screen](const PointerEvent&) { screen.OnSliderButtonRelease(); });
}

void AddControls(Screen& screen, Node& parent) {
    Widget& slide = kit::Row(parent, 8);
    AddNudge(screen, slide, false);
    screen.PriceSlider = kit::SliderBar(slide).Width(0).Flex();
    AddNudge(screen, slide, true);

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
    window.close.Hidden();  // it would promise a way to cancel

    Widget& columns = kit::Row(window.body, 20);
    AddGoods(screen, columns);
    Widget& pricing = kit::Column(columns).Flex();
    screen.m_AverageCostText = kit::Stat(pricing, "Average cost", "box");
    screen.m_MarketPriceText = kit::Stat(pricing, "Market price", "chart");
    AddField(screen, pricing);
    AddControls(screen, pricing);

    Image& profit = kit::Box(pricing, Theme::kInk, Theme::kControlRadius).Height(52).AsRow(10, {16, 0});
    kit::Icon(profit, "coin", 26, Theme::kGold);
    kit::Text(profit, "Profit on each", kit::kStrong).SetColor(kWhite).Flex();
    screen.m_Profit = kit::Value(profit, "", kit::kHeading).FontSize(26);
    kit::PrimaryButton(pricing, "Done", "check").Height(56).OnClick(screen, &Screen::OnPressConfirm);
}

}  // namespace scenes
