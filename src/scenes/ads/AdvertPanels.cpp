// The game's own panels and buttons round the adverts.

#include "art/Mascots.h"
#include "engine/anim/ClipPlayer.h"
#include "game/ads/AdLoadingPrompt.h"
#include "game/ads/WhileAdvertsOn.h"
#include "game/ads/phone/StoreLinks.h"
#include "game/ads/timed/TimelineAdsController.h"
#include "game/management/GameUIScreen.h"
#include "game/player/InputTooltipListDisplay.h"
#include "scenes/ads/AdvertKit.h"
#include "scenes/ads/AdvertScreens.h"

namespace scenes {
namespace {

// The circle of radius 126 in a 260 square leaves a rim of 4 units on each side. The mascot is
// drawn over it at 0.92 of its size and 4 units below the middle. Both notices use this one
// picture under the same cache key.
Sprite RestingMascot() {
    return art::CachedTexture("RestingMascot", [] {
        art::Svg svg(260, 260);
        svg.Circle(130, 130, 126, Theme::kWell);
        art::DrawMascot(svg.Push(130, 134, 0, 0.92f), art::Mascot::Water);
        svg.Pop();
        return svg;
    });
}

/// A mascot, two lines and a bar that fills in that time.
Widget& AddNotice(Node& canvas, const char* heading, const char* line, float seconds) {
    Widget& notice = kit::Group(canvas, "Notice");
    kit::Dim(notice).SetColor(Theme::kInk.WithAlpha(0.35f));
    Image& card = kit::Panel(notice).Named("Card").Width(560).At(Anchor::Center).AsRow(20, {20, 20, 28, 20});
    kit::Picture(card, RestingMascot(), {130, 130});
    Widget& words = kit::Column(card, 8).Flex().Justify(Align::Center);
    kit::Text(words, heading, kit::kTitle).Aligned(TextAlign::Left);
    kit::Text(words, line, kit::kParagraph).Aligned(TextAlign::Left);
    kit::ProgressBar(words, Theme::kGold, 12).fill.Named("Progress bar");

    // The clip can only animate what it finds by name, so "Card" and "Progress bar" must match the
    // names given above. This setter also needs an Image on the bar's node.
    const auto fill = [](Node& bar, float amount) { bar.Get<Image>()->SetFillAmount(amount); };
    // The bar follows the clock and knows nothing of any real loading. With 3 seconds it is half
    // full at 1.5 and full at 3, while the card has reached its full size after the first 0.25.
    const Clip clip = Clip("Wait", seconds)
                          .UniformScale("Card", {{0, 0.85f}, {0.25f, 1, Ease::OutBack}})
                          .Value("Progress bar", "fill", {{0, 0}, {seconds, 1, Ease::Linear}}, fill);
    notice.GetNode().Add<ClipPlayer>().Add(clip).m_PlayOnEnable = true;
    return notice;
}

Button& AddHudButton(Node& row, const char* term, const char* icon, Color color) {
    return kit::PrimaryButton(row, term, icon).SetColor(color).Height(52).Rounded(16);
}

}  // namespace

// An advert does not always follow, so the words promise none.
void BuildAdvertPanel(Node& root) {
    Canvas& canvas = kit::Screen(root, "AdvertPanel", kit::Layer::Advert);
    // The bar takes its length from the tooltip display's own constant, so a change there changes
    // the bar too.
    Widget& notice =
        AddNotice(canvas, "A short break", "Nice work! Catch your breath.", InputTooltipListDisplay::kAdPanelSeconds);
    // The display has to be in the scene before this runs, because the result of the search is
    // used without a test. The null means that the pad's cancel button has nothing to click here.
    FindComponent<InputTooltipListDisplay>()->AdLoadingPanel = Covering(notice, nullptr);
}

void BuildLoadingPrompt(Node& kit) {
    Canvas& canvas = AdvertCanvas(kit, "AdLoadingPrompt", AdvertLayer::Prompt);
    Widget& notice = AddNotice(canvas, "Advert break", "An advert is loading...", 3);
    canvas.GetNode().Add<AdLoadingPrompt>().Panel = Covering(notice, nullptr);
}

void AddAdvertButtons(Node& row) {
    // This is decided once, while the row is built: without a store the button is never created,
    // rather than created and hidden.
    if (StoreLinks::HasStore()) {
        Button& rate = kit::IconButton(row, "star").Named("RateUs").Size(52, 52).Rounded(16);
        rate.OnClick(*FindComponent<InputTooltipListDisplay>(), &InputTooltipListDisplay::RateUs);
    }
    Button& cash = AddHudButton(row, "Cash", "video", Theme::kGold).Named("AddCash");
    // The row must already hang somewhere below a GameUIScreen, which receives the click.
    cash.OnClick(*row.GetInParents<GameUIScreen>(), &GameUIScreen::AddCash);
    // The component sits on the row and gets the button as its target, so switching the button off
    // leaves the component itself running.
    row.Add<WhileAdvertsOn>(cash, true);
}

void BuildSkipPanel(Node& kit) {
    Canvas& canvas = kit::Screen(kit, "SkipPanel", kit::Layer::Advert, int(AdvertLayer::SkipPanel));
    // The controller goes on the canvas, not on the panel that Covering hides below, so hiding the
    // panel does not switch the controller off.
    auto& skip = canvas.GetNode().Add<AdKit::TimelineAdsController>();
    Widget& panel = kit::Group(canvas, "Panel");
    Widget& corner = kit::Row(panel).At(Anchor::TopRight, {-20, -20});
    skip.DurationTxt = kit::Value(kit::Chip(corner).Height(Theme::kControlHeight)).SetColor(kWhite).Named("Duration");
    skip.SkipBtn = kit::SecondaryButton(corner, "Skip", "next");

    Image& backdrop = kit::Box(panel, Theme::kGlass, 14).Size(300, 52).At(Anchor::TopRight, {-20, -80});
    // The hit area repeats the size and place of the backdrop, so the two must be moved together.
    // They are siblings because the controller is given each of them separately.
    Button& hint = kit::HitArea(panel, "SkipHint").Size(300, 52).At(Anchor::TopRight, {-20, -80});
    hint.AsRow(8, {16, 0}).Justify(Align::End).AlignItems(Align::Center);
    kit::Text(hint, "You can skip any scene", kit::kStrong).SetColor(kWhite);
    kit::Icon(hint, "arrow_up", 26, Theme::kGold);
    skip.BgImage = backdrop;
    skip.Toturial = hint;
    // One node serves as both the hint and the large skip button, so showing or hiding either does
    // the same to the other.
    skip.SkipBigBtn = hint;
    // This has to come after SkipBtn is set, since that button is handed over as the one the pad's
    // cancel clicks.
    skip.timelinePanel = Covering(panel, skip.SkipBtn);
}

}  // namespace scenes
