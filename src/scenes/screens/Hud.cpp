/*
 * Builds the plates that stay on screen during play: clock and day, level, money, the prompt for
 * the next day and the spray bar. They hang from one group, so they can fade and move together.
 * Each helper adds its plate and stores the labels and bars in the GameUIScreen, which updates
 * them later. For the experience popup and the next-day prompt it also records two spots, one for
 * normal play and one for standing at a counter.
 */
#include "scenes/screens/Hud.h"

#include "engine/ui/Kit.h"
#include "engine/ui/TouchControls.h"
#include "game/ads/banners/BannerStrip.h"
#include "game/management/GameUIScreen.h"
#include "game/player/InputTooltipListDisplay.h"
#include "game/player/InputTooltipUI.h"
#include "scenes/ads/AdvertKit.h"

namespace scenes {
namespace {

constexpr float kMargin = 16;
constexpr float kPlateHeight = 52;
// Offsets from the top go down as negatives: 16 of margin and 52 of plate give -68, the lower edge
// of the top plates.
constexpr float kUnderPlates = -(kMargin + kPlateHeight);
constexpr float kLevelWidth = 360;
// Under the level plate, for its popup.
constexpr float kPopupRoom = 34;
// Between the plates and the next-day prompt at a counter, where the counter's screen leaves no more.
constexpr float kTightGap = 2;
constexpr TextStyle kFigure{.size = 24, .bold = true, .align = TextAlign::Left, .tabularFigures = true};
constexpr TextStyle kSmall{
    .size = Theme::kSmallText, .color = Theme::kPaper, .bold = true, .align = TextAlign::Left, .tabularFigures = true};

// The common look of the plates. Blocking is off, so a plate doesn't catch presses meant for what
// lies behind it.
Image& AddPlate(Node& parent, std::string_view icon, Color iconColor) {
    Image& plate = kit::Chip(parent).Height(kPlateHeight).AsRow(10, {12, 0, 18, 0}).Rounded(16).Blocking(false);
    kit::Icon(plate, icon, 28, iconColor);
    return plate;
}

void AddClock(GameUIScreen& hud, Node& parent) {
    Image& plate = AddPlate(parent, "clock", Theme::kGold).At(Anchor::TopLeft, {kMargin, -kMargin});
    // The fixed width keeps the line and the day beside it from shifting as the time changes.
    hud.m_TimeText = kit::Value(plate, "08:00AM", kFigure).Width(108).Named("Clock");
    kit::Box(plate, kWhite.WithAlpha(0.25f)).Size(2, 28);
    hud.m_DayText = kit::Value(plate, "", kSmall).FontSize(20).Named("Day");
}

void AddLevel(GameUIScreen& hud, Node& parent) {
    Image& plate = AddPlate(parent, "star", Theme::kGold).At(Anchor::Top, {0, -kMargin}).Width(kLevelWidth);
    Widget& column = kit::Column(plate, 3).Flex();
    Widget& figures = kit::Row(column);
    hud.m_ShopLevelText = kit::Value(figures, "", kFigure).FontSize(18).Flex().Named("Level");
    hud.m_ShopEXPText = kit::Value(figures, "", kSmall).RightAligned().Named("Experience");
    const kit::Bar bar = kit::ProgressBar(column, Theme::kGold, 9);
    bar.track.SetColor(kWhite.WithAlpha(0.2f));
    hud.m_ShopExpBar = bar.fill;
    // Belongs to the group and not to the plate, so it can move without disturbing the plate's
    // layout.
    hud.m_AddShopExpText = kit::Value(parent, "", kit::kOverlay)
                               .SetColor(Theme::kGold)
                               .At(Anchor::Top, {0, kUnderPlates})
                               .Named("ExperiencePopup");
    // Read back from the label once it is placed, so a change to the placement above carries over.
    // The pivot is stored too, because the two spots hang the popup by different points.
    hud.m_ExpPopupSpot = {hud.m_AddShopExpText->AnchoredPosition(), hud.m_AddShopExpText->Pivot()};
    // To the right of the level plate: x is 360 / 2 + 16 = 196, and y is -(16 + 26) = -42, the
    // plate's middle. The pivot holds the text by its left edge, so it grows away from the plate.
    hud.m_ExpPopupSpotAtCounter = {{kLevelWidth / 2 + kMargin, -(kMargin + kPlateHeight / 2)}, {0, 0.5f}};
}

void AddMoney(GameUIScreen& hud, Node& parent) {
    hud.m_AddMoneyColor = Color::Hex(0x8DF0A8);
    hud.m_ReduceMoneyColor = Color::Hex(0xFF8F85);
    // The row is held by its top right corner, so a longer sum or more advert buttons widen it to
    // the left.
    Widget& corner = kit::Row(parent, 8).At(Anchor::TopRight, {-kMargin, -kMargin});
    AddAdvertButtons(corner);
    Image& plate = AddPlate(corner, "coin", Theme::kGold);
    hud.m_CoinText = kit::Value(plate, "", kFigure).FontSize(26).Named("Money");
    hud.m_AddMoneyText =
        kit::Value(parent, "", kit::kOverlay).At(Anchor::TopRight, {-2 * kMargin, kUnderPlates}).Named("MoneyPopup");
}

void AddNextDayPrompt(GameUIScreen& hud, Node& parent) {
    Widget& prompt = kit::Group(parent, "NextDayPrompt");
    // Leaves room for the popup above it: -68 - 34 = -102. At a counter the popup is beside the
    // level plate, so the prompt can move up to -68 - 2 = -70.
    Image& plate = AddPlate(prompt, "moon", Theme::kPaper).At(Anchor::Top, {0, kUnderPlates - kPopupRoom});
    hud.m_NextDaySpot = {plate.AnchoredPosition(), plate.Pivot()};
    hud.m_NextDaySpotAtCounter = {{0, kUnderPlates - kTightGap}, plate.Pivot()};
    plate.SetColor(Theme::kPlum).Shadow(10).Named("NextDayKey");
    // A finger has no Enter key, so the prompt is one.
    plate.GetNode().Add<TouchButton>().keys = {KeyCode::KeypadEnter};
    hud.m_GoNextDayText = kit::Value(plate, "", kFigure).FontSize(21).Named("NextDayWords");
    // The prompt has three parts in a row: words, the picture of a pad button, and more words. The
    // last two start hidden, so without a pad the first label can hold the whole sentence.
    hud.m_GoNextDayPadPicture = kit::Picture(plate, {}, {34, 34}).Named("NextDayButton").Hidden();
    hud.m_GoNextDayTextAfter = kit::Value(plate, "", kFigure).FontSize(21).Named("NextDayWordsAfter").Hidden();
    // The names mislead: the first field is the group around the prompt, and the second is its
    // plate, not a label.
    hud.m_PressEnterGoNextDayIndicator = prompt;
    hud.m_PressEnterGoNextDayIndicatorText = plate;
}

void AddSprayBar(GameUIScreen& hud, Node& parent) {
    Image& plate = AddPlate(parent, "spray", Theme::kPaper).At(Anchor::Bottom, {0, 40}).Named("SprayLeft");
    const kit::Bar bar = kit::ProgressBar(plate, Color::Hex(0x6FE0D3));
    bar.track.Width(200).SetColor(kWhite.WithAlpha(0.2f));
    // The screen keeps the fill, which shows the level; the track behind it is just styled here.
    hud.m_DeodorantBar = bar.fill;
    hud.m_DeodorantBarGrp = plate;
}

}  // namespace

void BuildHud(Node& root) {
    Canvas& canvas = kit::Screen(root, "Hud", kit::Layer::Hud);
    auto& hud = canvas.GetNode().Add<GameUIScreen>();
    Widget& all = kit::Group(canvas, "Plates");
    // One WidgetGroup on the common parent lets the screen fade all the plates at once. A plate
    // added to the canvas directly would be left out.
    hud.m_CanvasGrp = all.GetNode().Add<WidgetGroup>();
    all.GetNode().Add<BelowBanners>();
    AddClock(hud, all);
    AddLevel(hud, all);
    AddMoney(hud, all);
    AddNextDayPrompt(hud, all);
    AddSprayBar(hud, all);

    // Used without a check, so the tooltip display has to be in the scene before the HUD is built.
    const auto& hints = *FindComponent<InputTooltipListDisplay>();
    hud.m_PhoneTooltipUI = hints.m_PhoneTooltipUI;
    hud.m_AlbumTooltipUI = hints.m_AlbumTooltipUI;
}

}  // namespace scenes
