// What the stand-ins for the advert networks and for the phone show.

#include "engine/platform/Deployment.h"
#include "engine/platform/StandInAdNetwork.h"
#include "engine/platform/StandInPhone.h"
#include "game/ads/PauseOnShow.h"
#include "game/ads/banners/BannerStrip.h"
#include "game/ads/phone/PopupView.h"
#include "scenes/ads/AdvertScreens.h"

namespace scenes {
namespace {

constexpr TextStyle kWhiteHeading{.size = Theme::kHeadingText, .bold = true};

// The node that is passed in becomes the button itself, name and all, instead of getting a button
// as a child. The caller of a template therefore gets back a component on its own node.
Button& Placeholder(Node& node, std::string name, Color color) {
    node.SetName(std::move(name));
    return node.Add<Button>().SetLook(Button::Look::Flat).SetColor(color).Rounded(10);
}

// No size is set here, unlike the rectangle with its fixed 300 by 250, so the size has to come
// from whoever owns the node.
Button& BuildBanner(Node& node, const std::string& network, Color color) {
    Button& banner = Placeholder(node, network + "Banner", color).AsRow(10, {16, 0}).AlignItems(Align::Center);
    node.Add<BannerStrip>();
    kit::Icon(banner, "tag", 28, kWhite);
    kit::Text(banner, "Test banner", kWhiteHeading);
    kit::Badge(banner, network, Theme::kPaper);
    return banner;
}

Button& BuildRectangle(Node& node, const std::string& network, Color color) {
    Button& box = Placeholder(node, network + "Rectangle", Lerp(color, Theme::kInk, 0.55f)).Size(300, 250);
    box.AsColumn(12).Justify(Align::Center).AlignItems(Align::Center);
    kit::Icon(box, "tag", 56, kWhite);
    kit::Text(box, "Test advert", kWhiteHeading);
    kit::Badge(box, network, Theme::kPaper);
    return box;
}

// Both pages go into the same card, and the network keeps a handle to each so that it can choose
// between them.
Widget& AddPage(Node& card, const char* icon, const char* heading, Color color) {
    Widget& page = kit::Column(card, 14).AlignItems(Align::Center);
    kit::IconTile(page, icon, color, 96);
    kit::Text(page, heading, kit::kTitle);
    return page;
}

void BuildFullScreen(StandInAdNetwork& network, const std::string& name, Color color) {
    Canvas& canvas = AdvertCanvas(network.GetNode(), "FullScreen", AdvertLayer::FullScreen);
    Image& screen = kit::Box(canvas, Lerp(color, Theme::kInk, 0.6f)).Named(name + "Advert").Fill().Blocking();
    screen.box.bottomTint = kWhite * 0.7f;
    Image& card = kit::Panel(screen).Width(560).At(Anchor::Center).AsColumn(14, 36).AlignItems(Align::Center);
    network.m_InterstitialPage = AddPage(card, "monitor", "Test interstitial", color);

    Widget& rewarded = AddPage(card, "gift", "Test rewarded advert", color);
    const kit::Bar bar = kit::ProgressBar(rewarded, Theme::kGold);
    bar.track.Width(380);
    // The outer row keeps its height of 28 even when the inner one is hidden. Without it the card
    // would change its height at the moment the reward is earned.
    Widget& earned = kit::Row(kit::Row(rewarded).Height(28), 8);
    kit::Icon(earned, "check", 24, Theme::kGood);
    kit::Text(earned, "Watched to the end", kit::kStrong);
    network.m_RewardedPage = rewarded;
    network.m_RewardProgress = bar.fill;
    network.m_RewardEarned = earned;

    // These two belong to the card and not to a page, so they are there with either kind of
    // advert.
    kit::Badge(card, name, color);
    kit::Text(card, "No advert network is connected. This is a placeholder.", kit::kParagraph).Width(480);
    Button& close = kit::SecondaryButton(screen, "Close advert", "close").At(Anchor::TopRight, {-20, -20});
    close.OnClick(network, &StandInAdNetwork::Close);
    // Cancelling with the pad clicks the close button, so it goes through the network's Close just
    // as a click does.
    network.m_FullScreen = Covering(screen, &close);
    network.m_GamePause = screen.GetNode().Add<PauseOnShow>();
    // The pause is off to begin with, so merely showing the screen does not pause the game. The
    // network holds the component and can enable it when an advert should.
    network.m_GamePause->SetEnabled(false);
}

}  // namespace

AdNetwork& BuildStandInNetwork(Node& kit, const std::string& name, Color color) {
    Node& node = kit.AddChild(name + "Network");
    auto& network = node.Add<StandInAdNetwork>();
    network.m_HasTestAdverts = Deployment::Flag("ads.testAdverts");
    network.m_BannerParent = AdvertCanvas(node, "Banners", AdvertLayer::Banner);
    // The rectangles live inside a margin of 16, so one anchored to an edge keeps that distance
    // from it.
    network.m_RectangleParent = kit::Group(AdvertCanvas(node, "Rectangles", AdvertLayer::Native), "Margin").Fill(16);
    // Name and colour are captured by value because the template is called after this function has
    // returned, when the reference to the name may be dead. The return type is written out since a
    // lambda would otherwise return a copy of the button.
    network.m_BannerTemplate = [name, color](Node& view) -> Button& { return BuildBanner(view, name, color); };
    network.m_RectangleTemplate = [name, color](Node& view) -> Button& { return BuildRectangle(view, name, color); };
    network.onDebugReport.Add([name](const std::string& report) {
        // The instance is looked up when a report arrives and not while the kit is built, so the
        // popup view may be created after the network. It must exist by the first report.
        PopupView::Instance->m_Phone->ShowDialog({name, report, {"OK"}});
    });
    BuildFullScreen(network, name, color);
    return network;
}

PhoneServices& BuildStandInPhone(Node& kit) {
    Canvas& canvas = AdvertCanvas(kit, "PhoneDialog", AdvertLayer::Dialog);
    auto& phone = canvas.GetNode().Add<StandInPhone>();
    const kit::WindowParts window = kit::Window(canvas, "", {560, 0}, "info");
    // The cross, and with it the pad's cancel, dismisses the dialog without giving one of the
    // numbered answers.
    window.close.OnClick(phone, &StandInPhone::Dismiss);
    phone.m_Title = window.title;
    phone.m_Message = kit::Value(window.body, "", kit::kParagraph);
    Widget& buttons = kit::Row(window.body);
    // The place in m_Buttons is also the number that Answer receives: the primary button gives 0
    // and the other two give 1 and 2. Changing the order of the list without the numbers would
    // report the wrong choice.
    for (int i = 0; i < 3; ++i) {
        Button& button = i == 0 ? kit::PrimaryButton(buttons, {}) : kit::SecondaryButton(buttons, {});
        phone.m_Buttons.push_back(button.Flex().OnClick(phone, &StandInPhone::Answer, i));
    }
    phone.m_Window = Covering(window.root, &window.close);
    return phone;
}

}  // namespace scenes
