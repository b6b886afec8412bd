// The places where the maker's other apps are promoted.

#include "art/Mascots.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/platform/Deployment.h"
#include "engine/video/VideoPlayer.h"
#include "game/ads/PauseOnShow.h"
#include "game/ads/banners/BannerStrip.h"
#include "game/ads/phone/ScreenOrientation_Handler.h"
#include "game/ads/promos/IH_AdsManager.h"
#include "game/ads/promos/IH_VideoAdsManager.h"
#include "game/ads/promos/LevelsAdsHandler.h"
#include "game/ads/promos/PromoDownloads.h"
#include "scenes/ads/AdvertScreens.h"

namespace scenes {
namespace {

using Slot = CrossPromoController;

// The setting is only the tail of the key: "iconUrl" reads "promos.iconUrl". The log flag is one
// setting shared by all slots.
Slot& AddSlot(Node& node, InHouse kind, const std::string& setting) {
    Slot& slot = node.Add<Slot>();
    slot.inHouse = kind;
    slot.DescriptorUrl = Deployment::Text("promos." + setting);
    slot.LogOn = Deployment::Flag("promos.log");
    return slot;
}

// The slot sits on the canvas and not on its PromoWindow, so it stays active while the window is
// hidden.
Slot& AddSlotCanvas(Node& kit, InHouse kind, const std::string& setting, AdvertLayer layer) {
    return AddSlot(AdvertCanvas(kit, std::string(EnumName(kind)) + "Promo", layer), kind, setting);
}

/// The picture with the video surface in it, under a button that covers the frame.
Image& AddPicture(Slot& slot, Node& frame) {
    // The picture is created empty, and its name is the one that the clip in Throb looks for. The
    // video surface is its child and therefore moves and scales with it.
    Image& picture = kit::Picture(frame, {}, {}).Named("PromoImage").Fill();
    kit::Picture(picture, {}, {}).Named("Video").Fill().Hidden().GetNode().Add<VideoPlayer>();
    slot.PromoImage = picture;
    slot.PlayBtn = kit::HitArea(frame, "PlayPromo");
    return picture;
}

// One click runs both handlers, first the one that hides the promotion and then the one that asks
// for the banner. The button also loses its earlier name: the "Close" of AddCountdown becomes
// "ClosePromo", and anything that searches by name must use that.
Button& BindClose(Slot& slot, Button& close) {
    slot.OkBtn = close.Named("ClosePromo").OnClick(slot, &Slot::HideInhouseAd).OnClick(slot, &Slot::ShowBanner);
    return close;
}

Button& AddCross(Slot& slot, Node& parent) {
    Button& cross = kit::IconButton(parent, "close", Theme::kGlass).SetLook(Button::Look::Flat);
    return BindClose(slot, cross.Size(44, 44).Rounded(BoxStyle::kPill).At(Anchor::TopRight, {-4, -4}));
}

void AddAdvertMark(Node& parent) {
    const kit::Plate mark = kit::Badge(parent, "", Theme::kGold);
    mark.label.SetTerm("Ad");
    mark.plate.At(Anchor::TopLeft, {6, -6});
}

/// A paper frame that holds nothing but the promotion.
Image& AddFramed(Slot& slot, Node& parent) {
    // The window starts hidden, with a paper rim of 6 units round the picture. Callers add their
    // cross afterwards, so it lies over the play button that covers the frame; the other way
    // round, a press on the cross would open the promotion.
    Image& frame = kit::Box(parent, Theme::kPaper, Theme::kControlRadius).Named("PromoWindow").Shadow(8).Hidden();
    AddPicture(slot, kit::Group(frame, "Frame").Fill(6));
    AddAdvertMark(frame);
    slot.PromoWindow = frame;
    return frame;
}

void Throb(Slot& slot) {
    // The first and last keys are equal, so the loop has no jump: full size, 0.94 after 0.8
    // seconds, and full size again at 1.6.
    const Clip throb = Clip("Throb", 1.6f).Loop().UniformScale("PromoImage", {{0, 1}, {0.8f, 0.94f}, {1.6f, 1}});
    // The player goes on the picture's parent because the clip addresses the picture as a named
    // child. AddPicture must have run before, or PromoImage is not set.
    slot.PromoImage->GetNode().Parent()->Add<ClipPlayer>().Add(throb).m_PlayOnEnable = true;
}

/// The promoted app's icon and title.
Widget& AddAppLine(Slot& slot, Node& parent, Color ink) {
    Widget& line = kit::Row(parent, 14).AlignItems(Align::Center);
    Image& icon = kit::Picture(line, {}, {64, 64}).Rounded(14);
    slot.AppOpenAppIcon = icon;
    // The title is an app's own name, so it is marked literal instead of being looked up as a
    // term.
    slot.AppOpenAppName = kit::Value(line, "", kit::kHeading).SetColor(ink).Literal().Named("PromoTitle").Flex();
    // The tween captures the icon that lives in the scene, so it must not outlast that node. It
    // runs on unscaled time, so the icon can still pop up while the game's time is stopped; both
    // windows that use this line carry PauseOnShow.
    slot.m_IconTween = Tween::To(icon, 0.4f, 1.0f, 0.45f, [&icon](float scale) { icon.GetNode().SetLocalScale(scale); })
                           .SetEase(Ease::OutBack)
                           .SetUnscaled()
                           .KeepAlive();
    return line;
}

Slot& BuildBanner(Node& kit, InHouse kind, const std::string& setting, float width) {
    Slot& slot = AddSlotCanvas(kit, kind, setting, AdvertLayer::Banner);
    // Both kinds of banner report under this same text, so it does not tell them apart.
    slot.GAString = "Banner";
    Image& frame = AddFramed(slot, slot.GetNode()).Size(width, 84).At(Anchor::Top);
    frame.GetNode().Add<BannerStrip>();
    AddCross(slot, frame);
    return slot;
}

Slot& BuildIcon(Node& kit) {
    Slot& slot = AddSlotCanvas(kit, InHouse::Icon, "iconUrl", AdvertLayer::Native);
    AddCross(slot, AddFramed(slot, slot.GetNode()).Size(150, 150).At(Anchor::Right, {-16, 0}));
    Throb(slot);
    return slot;
}

Slot& BuildNative(Node& kit) {
    Slot& slot = AddSlotCanvas(kit, InHouse::Native, "nativeUrl", AdvertLayer::Native);
    Widget& landscape = Widget::Create(slot.GetNode(), "Landscape").Size(300, 250).At(Anchor::Left, {16, 0});
    Widget& portrait = Widget::Create(slot.GetNode(), "Portrait").Size(720, 600).At(Anchor::Bottom, {0, 16});
    // The frame starts in the landscape box, and the orientation handler knows both boxes. They
    // have the same proportions, 300 / 250 = 720 / 600 = 1.2, and the frame fills its parent, so
    // the picture keeps its shape in either.
    Image& frame = AddFramed(slot, landscape).Fill();
    AddCross(slot, frame);
    auto& orientation = frame.GetNode().Add<ScreenOrientation_Handler>();
    orientation.m_Inhouse = ScreenOrientation_Handler::InHouseType::Native;
    orientation.Landscape_Container = landscape;
    orientation.Potrait_Container = portrait;
    return slot;
}

Image& AddFullScreenWindow(Slot& slot, Color color) {
    // Unlike the framed window, this one is not hidden here. The builders that use it must end
    // with Covering, which hides it and gives it the pointer and the pad.
    Image& window = kit::Box(slot.GetNode(), color).Named("PromoWindow").Fill().Blocking();
    window.GetNode().Add<PauseOnShow>();
    slot.PromoWindow = window;
    return window;
}

Button& AddCountdown(Slot& slot, Node& window) {
    Button& close = Widget::Create<Button>(window, "Close").SetLook(Button::Look::Flat).SetColor(Theme::kPaper);
    close.Rounded(BoxStyle::kPill).Size(56, 56).At(Anchor::TopRight, {-20, -20});
    // The ring, the cross and the number are stacked inside the one button. The ring has a radial
    // fill and the number is named "Countdown", so both can be driven from outside while the
    // button stays whole.
    kit::Box(close, kWhite).Border(6, Theme::kTeal).Filled(FillFrom::Radial).Fill();
    kit::Icon(close, "close", 28).At(0, 0);
    kit::Value(close, "", kit::kHeading).Centered().Named("Countdown").Fill();
    return BindClose(slot, close);
}

Slot& BuildInterstitial(Node& kit) {
    Slot& slot = AddSlotCanvas(kit, InHouse::InhouseAd, "interstitialUrl", AdvertLayer::Promo);
    Image& window = AddFullScreenWindow(slot, Theme::kInk);
    // The bottom margin of 112 makes room for the strip below: 24 of margin and 64 of height take
    // up 88, which leaves a gap of 24 under the picture.
    AddPicture(slot, kit::Group(window, "Frame").Fill({96, 24, 96, 112}));
    Widget& strip = kit::Column(window).Named("AppStrip").Dock(Anchor::Bottom, 64, {96, 0, 96, 24});
    AddAppLine(slot, strip, Theme::kPaper);
    AddAdvertMark(kit::Group(window, "Margin").Fill(14));
    // The window is covered last, once its close button exists, so the pad's cancel clicks the
    // same button as the pointer.
    Covering(window, &AddCountdown(slot, window));
    return slot;
}

Sprite ProductIcon() {
    return art::CachedTexture("ProductIcon", [] {
        art::Svg svg(128, 128);
        svg.Rect(0, 0, 128, 128, svg.Linear(art::kGold, art::kCoral), 28);
        art::DrawMascotCard(svg.Push(64, 64, -8, 0.37f), art::Mascot::Fire);
        svg.Pop();
        return svg;
    });
}

Slot& BuildAppOpen(Node& kit) {
    // The orientation handler's sizes are for a screen with twice as many units.
    constexpr float kStageScale = 0.5f;
    Slot& slot = AddSlotCanvas(kit, InHouse::AppOpen, "appOpenUrl", AdvertLayer::Promo);
    slot.m_ProductName = "Foil & Till";
    slot.m_ProductIcon = ProductIcon();
    Image& window = AddFullScreenWindow(slot, Theme::kPaper);

    Image& bar = kit::Box(window, Theme::kTeal).Dock(Anchor::Top, 88).AsRow(14, {20, 0}).AlignItems(Align::Center);
    slot.AppIcon = kit::Picture(bar, {}, {60, 60});
    slot.AppName = kit::Value(bar, "", kit::kHeading).SetColor(kWhite).Flex();
    Button& close = BindClose(slot, kit::SecondaryButton(bar, "Back to the game", "next"));

    // The stage is 1600 of its own units wide, which at a scale of 0.5 gives 800 on the canvas,
    // the same as the app line below. Everything placed inside must be given at twice its size on
    // the screen.
    Widget& stage = Widget::Create(window, "Stage").Size(1600, 0).At(0, 0);
    stage.GetNode().SetLocalScale(kStageScale);
    Image& frame = kit::Box(stage, Theme::kWell, 40).Named("Frame").Fill();
    // This must follow Fill, whose anchors it replaces. The frame still spans the stage's width,
    // but its height no longer comes from the stage, which has a height of 0.
    frame.SetAnchors({0, 0.5f}, {1, 0.5f});
    frame.GetNode().Add<ScreenOrientation_Handler>();
    // AddPicture makes the picture fill its frame; here that is replaced by a centred square of
    // 800, which is 400 canvas units.
    AddPicture(slot, frame).At(0, 0).Size(800, 800);

    Widget& line = AddAppLine(slot, window, Theme::kInk).Width(800).At(Anchor::Bottom, {0, 44});
    kit::Badge(line, "", Theme::kGold).label.SetTerm("Ad");
    Covering(window, &close);
    return slot;
}

}  // namespace

void BuildPromoSlots(Node& kit) {
    kit.Add<PromoDownloads>();
    auto& registry = kit.Add<IH_AdsManager>();
    kit.Add<IH_VideoAdsManager>().DescriptorUrl = Deployment::Text("promos.videosUrl");
    // The names differ between the two sides: the AppOpen slot is kept as Big, and the
    // interstitial as InHouseAd.
    registry.Big = BuildAppOpen(kit);
    registry.Native = BuildNative(kit);
    registry.TopBanner = BuildBanner(kit, InHouse::TopBanner, "topBannerUrl", 480);
    registry.SmartBanner = BuildBanner(kit, InHouse::SmartBanner, "smartBannerUrl", 600);
    registry.InHouseAd = BuildInterstitial(kit);
    registry.Icon = BuildIcon(kit);
}

void AddLevelCard(Node& list) {
    // The scope has to be a named variable, so that it lasts until the whole card is built. An
    // unnamed one would end on this same line.
    const BuildScope scope;
    Widget& card = Widget::Create(list, "LevelAdPromo").Height(150);
    Slot& slot = AddSlot(card, InHouse::LevelAd, "levelCardUrl");
    slot.ShowAdOnStart = slot.UseOldFile = true;
    // AddFramed does not hand out its video player, so it is fetched from below the frame to limit
    // its longest side to 512.
    AddFramed(slot, card).Fill().GetNode().GetInChildren<VideoPlayer>()->m_LongestSide = 512;
    Throb(slot);
    // The handler shares the card's node with the slot. The hidden part is the frame inside, so
    // both stay active before there is a promotion to show.
    card.GetNode().Add<LevelsAdsHandler>();
}

}  // namespace scenes
