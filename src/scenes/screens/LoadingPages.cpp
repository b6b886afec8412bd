/*
 * Builds two full-screen loading pages that share one look: a tinted table of faint cards, the
 * logo and a dealt hand that hops in a loop. `BuildPage` makes that common part and returns the
 * page's `WidgetGroup`, and each public function then adds its own captions and hands the widgets
 * to the component that drives them. The overlay ends in a fade-out clip. The scene loader keeps
 * its page inactive until needed and adds a prompt that waits for a click.
 */
#include "scenes/screens/LoadingPages.h"

#include "art/Logo.h"
#include "art/Palette.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Kit.h"
#include "game/ads/banners/NativeAdsController.h"
#include "game/frame/DoLoading.h"
#include "game/frame/LoadingScreen.h"
#include "scenes/screens/PadMenus.h"

namespace scenes {
namespace {

constexpr TextStyle kCaption{.size = 26, .color = Theme::kPaper, .bold = true};
constexpr float kCaptionY = -262;

// Faint cards lie all over the table, also where only a very wide or tall window shows them.
void ScatterCards(Widget& page) {
    constexpr const char* kEmblems[] = {"star", "bolt", "heart", "sun", "dice", "moon", "sparkle"};
    constexpr Vec2 kPitch{215, 205};
    constexpr Color kFaint = Theme::kPaper.WithAlpha(0.08f);
    int count = 0;
    for (int row = -2; row <= 2; ++row) {
        for (int column = -4; column <= 4; ++column) {
            // Odd rows shift by half a pitch, like bricks. In C++ -1 % 2 is -1, which still counts
            // as true, so rows -1 and 1 shift the same way.
            const Vec2 place = Vec2(column + (row % 2 ? 0.5f : 0), row) * kPitch;
            // Leaves the middle free for the logo, the hand and the captions. Row 0 loses columns
            // -1 to 1 (x up to 215) but keeps column 2 at 430; rows -1 and 1 lose the four cards
            // at 107.5 and 322.5 on either side.
            if (std::abs(place.x) < 400 && std::abs(row) < 2) continue;
            Image& card = kit::Box(page, kFaint, 14).Size(92, 128).At(place.x, place.y);
            // A repeatable scatter of angles from -25 to 24 degrees: card 1 gets 17 - 25 = -8,
            // card 2 gets 9, card 3 gets 51 % 50 - 25 = -24. Skipped places do not advance
            // `count`.
            card.GetNode().SetLocalRotation(Euler(0, 0, ++count * 17 % 50 - 25.0f));
            kit::Icon(card, kEmblems[count % std::size(kEmblems)], 46, kFaint).At(0, 0);
        }
    }
}

// A hand of cards that hop in turn while the player waits.
void DealHand(Widget& page) {
    struct Face {
        const char* emblem;
        Color color;
    };
    constexpr Face kFaces[] = {
        {"bolt", art::kCoral}, {"heart", art::kPlum}, {"star", art::kGold}, {"moon", art::kGood}, {"sun", art::kOak}};
    Widget& hand = kit::Group(page, "Hand");
    Clip hop = Clip("Hop", 1.7f).Loop();
    int index = 0;
    for (const Face& face : kFaces) {
        // Runs from -2 to 2, so the fan is centred for exactly five faces. The outer cards sit 20
        // units lower than the middle one and lean 16 degrees outwards.
        const float side = index - 2.0f;
        const float start = 0.14f * index;
        // The name ties the card to its track in the clip below, so it has to be unique within the
        // hand. `index` goes up here, after `side` and `start` have used it.
        const std::string name = fmt::format("Card {}", index++);
        Image& card = kit::Box(hand, face.color, 10).Named(name).Size(66, 92).At(side * 68, -138 - side * side * 5);
        card.Border(4, Theme::kPaper).Shadow(8).GetNode().SetLocalRotation(Euler(0, 0, side * -8));
        kit::Icon(card, face.emblem, 34, Theme::kPaper).At(0, 0);
        // The last card starts at 0.56 s and lands at 1.11 s, so the hand rests for about 0.6 s
        // before the 1.7 s clip loops.
        hop.UniformScale(name, {{start, 1}, {start + 0.25f, 1.22f}, {start + 0.55f, 1}});
    }
    hand.GetNode().Add<ClipPlayer>().Add(hop).m_PlayOnEnable = true;
}

WidgetGroup& BuildPage(Node& owner, int above) {
    Canvas& canvas = kit::Screen(owner, "Canvas", kit::Layer::Loading, above);
    Image& page = kit::Box(canvas, art::Darker(art::kTeal, 0.15f)).Named("Page").Fill().Blocking();
    page.box.bottomTint = {0.7f, 0.48f, 0.6f};
    ScatterCards(page);
    kit::Picture(page, art::Logo(), {640, 320}).At(0, 115);
    DealHand(page);
    return page.GetNode().Add<WidgetGroup>();
}

}  // namespace

void BuildLoadingOverlay(Node& parent) {
    Node& node = parent.AddChild("LoadingScreen");
    Node& page = BuildPage(node, 0).GetNode();
    kit::Text(page, "Loading...", kCaption).At(0, kCaptionY);

    LoadingScreen& screen = node.Add<LoadingScreen>();
    screen.m_ScreenGrp = page;
    screen.m_PercentText = kit::Value(page, "", kCaption).FontSize(20).At(0, kCaptionY - 38);
    // The track looks for the name "Page" that `BuildPage` gives, and its setter needs the
    // `WidgetGroup` added there. The page stays opaque for 0.3 s and is gone at 0.95 s, just
    // before the clip ends.
    screen.m_ScreenAnim = node.Add<ClipPlayer>().Add(
        Clip(LoadingScreen::kFadeOutClip, 1)
            .Value("Page", "opacity", {{0, 1}, {0.3f, 1}, {0.95f, 0}},
                   [](Node& faded, float opacity) { faded.Get<WidgetGroup>()->opacity = opacity; }));
}

void BuildSceneLoader(Node& parent) {
    Node& node = parent.AddChild("DoLoading");
    DoLoading& loader = node.Add<DoLoading>();
    loader.IsPersistent = true;
    loader.Loading = BuildPage(node, 1);
    Node& page = loader.Loading->GetNode();
    // Just the page is switched off. The loader sits on the parent node, which stays active, so it
    // can still show the page.
    page.SetActive(false);
    page.Add<NativeAdsController>();
    loader.LoadingTxt = kit::Text(page, "Loading...", kCaption).At(0, kCaptionY);

    // The prompt covers the caption, and a click anywhere counts.
    Widget& prompt = kit::Group(page, "Prompt");
    kit::HitArea(prompt, "ClickForContinue").OnClick(loader, &DoLoading::TurnOfClicktoContinue);
    Button& button =
        kit::PrimaryButton(prompt, "Let's go!", "play").SetColor(Theme::kGold).Size(300, 64).At(0, kCaptionY);
    button.OnClick(loader, &DoLoading::TurnOfClicktoContinue);
    loader.ClickForContinue = prompt;
    loader.ClickForContinueTxt = button.GetLabel().FontSize(26);
    // The whole page, so that the screen under it loses the pad while there is no prompt yet.
    NavigateWhileShown(page, nullptr);
}

}  // namespace scenes
