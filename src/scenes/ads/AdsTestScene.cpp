// For developers, so its words are not translated.

#include "game/ads/AdsManager.h"
#include "game/ads/AdsTestPanel.h"
#include "game/ads/banners/BannerStrip.h"
#include "game/ads/banners/HideBanner.h"
#include "game/ads/banners/NativeAdsController.h"
#include "game/ads/promos/IH_AdsManager.h"
#include "game/ads/timed/AdPopupManager.h"
#include "scenes/ads/AdvertKit.h"
#include "scenes/ads/AdvertScreens.h"
#include "scenes/screens/PadMenus.h"

namespace scenes {
namespace {

using Panel = AdsTestPanel;

// One line of a button table: the words on the button and the panel method it calls. Methods that
// take arguments do not fit and need a lambda, as in AddPromotions.
struct Action {
    const char* label;
    void (Panel::*press)();
};

// The term is left empty and the words are set as plain text, so they appear exactly as written.
// The same words name the node.
Button& AddButton(Node& parent, const std::string& label) {
    Button& button = kit::SecondaryButton(parent, {}).SetText(label).Named(label).Height(44);
    button.GetLabel().FontSize(Theme::kSmallText);
    return button;
}

// The share is a flex weight, so sections divide the row in proportion. The weights are 1 for
// Alder, 1 for Birch, 2 for Dispatcher, 1 for Promotions and 1 for Level cards, which gives the
// dispatcher 2 of 6 parts.
Image& AddSection(Node& parent, const char* heading, int share) {
    Image& section = kit::Panel(parent).Flex(float(share)).AsColumn(6, 10);
    kit::Value(section, heading).Centered();
    return section;
}

// Builds a titled section with one button for each action and returns the grid inside it, so
// callers can add more buttons. The column count doubles as the section's share, which keeps
// buttons about equally wide across sections.
Widget& AddActions(Panel& panel, Node& parent, const char* heading, int columns,
                   std::initializer_list<Action> actions) {
    // The row height of 44 matches the height AddButton sets; change both together.
    Widget& grid = kit::Grid(AddSection(parent, heading, columns), {0, 44}, columns, 6);
    for (const Action& action : actions) AddButton(grid, action.label).OnClick(panel, action.press);
    return grid;
}

void AddDispatcher(Panel& panel, Node& row) {
    Widget& grid = AddActions(panel, row, "Dispatcher", 2,
                              {{"Show banner", &Panel::ShowBanner},
                               {"Hide banner", &Panel::HideBanner},
                               {"Interstitial", &Panel::ShowInterstitial},
                               {"With loading", &Panel::AdIsLoadingAd},
                               {"Rewarded", &Panel::ShowRewarded},
                               {"App open", &Panel::ShowAppOpen},
                               {"Show native", &Panel::ShowNative},
                               {"Hide native", &Panel::HideNative},
                               {"Rate us", &Panel::ReteUs},
                               {"Rating dialog", &Panel::NativeRating},
                               {"More games", &Panel::MoreGames},
                               {"List ids", &Panel::Show_AddIds}});
    // The grid's parent is the section that AddActions made. Adding to it puts the next two
    // buttons below the grid instead of into its cells.
    Node& section = *grid.GetNode().Parent();
    panel.m_BannerTypeButton = AddButton(section, "Banner Type").OnClick(panel, &Panel::Toggle_Banner_Type);
    panel.m_NativeAdsButton = AddButton(section, "Native Ads Controller").OnClick(panel, &Panel::NativeAdsController);
    for (Button* button : {panel.m_BannerTypeButton, panel.m_NativeAdsButton}) button->SetColor(Theme::kInk);
    // The controller sits on the button's own node and starts disabled, so opening the scene does
    // not set it going.
    panel.m_NativeAdsButton->GetNode().Add<NativeAdsController>().SetEnabled(false);
}

// The two networks have matching tables, except that only Alder has a debugger to open.
void AddNetworks(Panel& panel, Node& row) {
    AddActions(panel, row, "Alder", 1,
               {{"Alder banner", &Panel::Alder_ShowBanner},
                {"Alder hide", &Panel::Alder_HideBanner},
                {"Alder load", &Panel::Alder_LoadAds},
                {"Alder interstitial", &Panel::Alder_ShowInterstitial},
                {"Alder rewarded", &Panel::Alder_ShowRewarded},
                {"Alder debugger", &Panel::AlderOpenDebugger}});
    AddActions(panel, row, "Birch", 1,
               {{"Birch banner", &Panel::Birch_ShowBanner},
                {"Birch hide", &Panel::Birch_HideBanner},
                {"Birch load", &Panel::Birch_LoadAds},
                {"Birch interstitial", &Panel::Birch_ShowInterstitial},
                {"Birch rewarded", &Panel::Birch_ShowRewarded}});
}

void AddPromotions(Panel& panel, Node& row) {
    Widget& grid = AddActions(panel, row, "Promotions", 1,
                              {{"Full-screen promo", &Panel::ShowInhouseAd},
                               {"Banner promo", &Panel::ShowInhouseBanner},
                               {"App-open promo", &Panel::ShowInhouseAppOpen},
                               {"Native promo", &Panel::ShowInhouseNative},
                               {"Hide promos", &Panel::HideInhouse}});
    // The manager is looked up at the click, not while the scene is being built, so it need not
    // exist before then.
    AddButton(grid, "Icon promo").OnClick([] { IH_AdsManager::ShowInHouseAd(IH_AdsManager::Instance->Icon); });
    // The list has to be made before the button that fills it, because the handler keeps a
    // reference to it. The button still goes into the Promotions grid, which was laid out earlier.
    // List and button belong to the same scene, so the reference holds for as long as the button
    // can be pressed.
    ScrollList& list = kit::List(AddSection(row, "Level cards", 1));
    AddButton(grid, "Add level card").OnClick([&list] { AddLevelCard(list.Content()); });
}

void AddStatus(Panel& panel, Node& page) {
    Widget& status = kit::Row(page).Height(52).AlignItems(Align::Center);
    kit::Value(status, "Advert test panel", kit::kTitle).SetColor(Theme::kPaper);
    kit::Spacer(status);

    Button& reward = kit::PrimaryButton(status, {}, "gift").SetText("2x reward").SetColor(Theme::kGold);
    auto& popup = status.GetNode().Add<AdPopupManager>();
    popup.rewardButton = reward;
    // One click has two listeners: the popup's own handler is bound first, and the second asks for
    // a rewarded advert.
    reward.OnClick(popup, &AdPopupManager::OnDoubleRewardClicked).OnClick([] { AdsManager::Rewarded_Ad(); });

    // The panel keeps this label so that it can replace the waiting text later.
    panel.JsonStatusText = kit::Value(status, "Waiting for the configuration").SetColor(Theme::kPaper);
    kit::Value(status, "Ids match").SetColor(Theme::kPaper);
    // The words beside it are fixed; this pill is the part the panel holds on to, and it starts in
    // a muted colour.
    panel.IdsMatchStatusText = kit::Box(status, Theme::kMutedInk, BoxStyle::kPill).Size(24, 24);
}

void BuildIdList(Panel& panel, Node& root) {
    // The panel's rows are tall; at this scale they make an ordinary list.
    constexpr float kScale = 0.4f;
    // The size as seen on screen. The list itself is laid out at 960 / 0.4 by 560 / 0.4, or 2400
    // by 1400, and the scale brings it back to 960 by 560. The well around it is 24 wider and 16
    // taller.
    constexpr Vec2 kListSize{960, 560};
    Canvas& canvas = kit::Screen(root, "AddIds", kit::Layer::Dialog);
    const kit::WindowParts window = kit::Window(canvas, "", {0, 0}, "list");
    window.title.SetText("Ids in use");
    // The capture refers to the window's root widget and not to the local struct, which is gone by
    // the time the button is pressed.
    window.close.OnClick([&shown = window.root] { shown.SetActive(false); });
    Image& well = kit::Box(window.body, Theme::kInk, Theme::kControlRadius).Size(kListSize.x + 24, kListSize.y + 16);
    ScrollList& list = kit::List(well).Size(kListSize.x / kScale, kListSize.y / kScale).At(0, 0);
    list.GetNode().SetLocalScale(kScale);

    panel.IdsScrollview = list;
    // Hidden returns the widget it hides, so the panel gets the window to show and the list starts
    // closed.
    panel.AddIdsPanel = window.root.Hidden();
    // The panel calls this to make a row. Dividing the font size by the scale makes it 2.5 times
    // larger, which cancels the shrinking and leaves ordinary body text.
    panel.m_RowTemplate = [](Node& row) -> Label& {
        return row.Add<Label>().SetStyle({.size = Theme::kBodyText / kScale, .bold = true, .align = TextAlign::Left});
    };
    window.root.GetNode().Add<HideBanner>();
    NavigateWhileShown(window.root, &window.close);
}

}  // namespace

// The panel component comes first, because the sections bind to it and store their widgets in it.
// The page lies over a full background on the same canvas, and the list of ids gets a canvas of
// its own on the dialog layer.
void BuildAdsTestScene(Node& root) {
    Canvas& canvas = kit::Screen(root, "AdsTestPanel", kit::Layer::Screen);
    auto& panel = canvas.GetNode().Add<Panel>();
    kit::Box(canvas, Theme::kInk).Fill();
    Widget& page = kit::Group(canvas, "Page").AsColumn(8, 16);
    // Goes on the page and not on the canvas, so the dark background keeps filling the whole
    // screen.
    page.GetNode().Add<BelowBanners>();
    AddStatus(panel, page);

    // Takes the height left under the status line. The calls below fill it from left to right.
    Widget& row = kit::Row(page).Flex().AlignItems(Align::Stretch);
    AddNetworks(panel, row);
    AddDispatcher(panel, row);
    AddPromotions(panel, row);
    NavigateWhileShown(page, nullptr);
    BuildIdList(panel, root);
}

}  // namespace scenes
