/*
 * Puts together the windows, lists, tabs and small parts that the laptop's screens share.
 * AddAppFrame and AddAppDialog both start from AddWindow, which makes the window the screen's
 * group, hides it and wires its close button. AddAppFrame then reworks that same button into
 * "Back" and adds the level and the money to the header. The remaining helpers each add one part
 * to a parent and return it for the caller to fill or wire.
 */
#include "scenes/screens/AppKit.h"

#include "game/ads/banners/BannerStrip.h"
#include "game/frame/SoundManager.h"
#include "game/management/AccountLabels.h"
#include "game/management/ArtImage.h"
#include "game/management/GenericSliderScreen.h"
#include "scenes/screens/PadMenus.h"

namespace scenes {
namespace {

constexpr Color kOnHeader = Theme::kInk.WithAlpha(0.3f);
constexpr float kTouchTarget = 44;

kit::WindowParts AddWindow(UIScreenBase& screen, const AppLook& look, Vec2 size) {
    const kit::WindowParts window = kit::Window(screen.GetNode(), look.term, size, look.icon, look.color);
    // A banner takes the top of the screen, and a tall window gives up that much of its height.
    window.root.GetNode().Add<BelowBanners>();
    // A height of 0 means that the window fits its body, as AddAppDialog asks for, so there is no
    // fixed height to shorten.
    if (size.y > 0) window.panel.GetNode().Add<ShorterBelowBanners>(kAppSize.y);
    // The window starts hidden, so building an app does not open it.
    screen.m_ScreenGroup = window.root.Hidden();
    // Handlers add up, so the click both makes the sound and closes the screen.
    window.close.OnClick([] { SoundManager::GenericLightTap(); }).OnClick(screen, &UIScreenBase::CloseScreen);
    Navigate(screen, &window.close);
    return window;
}

Label& AddReading(Node& header, std::string_view icon) {
    Image& plate = kit::Box(header, Theme::kInk.WithAlpha(0.72f), BoxStyle::kPill).Height(40).AsRow(8, {10, 0, 16, 0});
    kit::Icon(plate, icon, 24, Theme::kGold);
    return kit::Value(plate).SetColor(kWhite);
}

}  // namespace

kit::WindowParts AddAppFrame(UIScreenBase& screen, const AppLook& look, Vec2 size) {
    const kit::WindowParts window = AddWindow(screen, look, size);
    window.header.Pad({14, 0});
    window.body.Pad({Theme::kPadding, 14, Theme::kPadding, 16});

    // This is still the button from AddWindow, so its handlers and its part in the navigation
    // stay. It no longer floats but takes a place in the header's row, and index 0 puts it before
    // the title.
    Button& back = window.close.Named("Back").Floating(false).Size(0, kTouchTarget).SetColor(kOnHeader);
    back.SetIcon("back").SetTerm("Back").GetNode().SetSiblingIndex(0);

    // AccountLabels sits on the header and is given the two labels, so the screens need no code
    // for them.
    auto& account = window.header.GetNode().Add<AccountLabels>();
    account.m_LevelText = AddReading(window.header, "star");
    account.m_MoneyText = AddReading(window.header, "coin");
    return window;
}

kit::WindowParts AddAppDialog(UIScreenBase& screen, const AppLook& look, float width) {
    return AddWindow(screen, look, {width, 0});
}

// Also stores the list in the screen's m_List, so call it once for each screen.
ScrollList& AddAppList(GenericSliderScreen& screen, Node& column, int columns, float rowHeight) {
    ScrollList& list = kit::List(column);
    list.Content().AsGrid({0, rowHeight}, 10, columns);
    screen.m_List = list;
    return list;
}

Node& AddAppTab(TabBar& tabs, const AppLook& look, std::function<void()> onClick) {
    Button& tab = tabs.AddTab(look.term, look.icon);
    // Drops what AddTab has attached to the click, so that the tab does not act by itself and only
    // the handlers added next run.
    tab.onClick.Clear();
    tab.OnClick([] { SoundManager::GenericLightTap(); }).OnClick(std::move(onClick));
    // The new tab is the last one, so its index is the count less one: 2 for the third tab.
    Node& mark = tabs.Highlight(tabs.TabCount() - 1);
    mark.Get<Image>()->SetColor(look.color);
    return mark;
}

// Only the look says "locked". The button is never made non-interactable, so a handler added by
// the caller still runs.
Button& AddLockedButton(Node& parent) {
    Button& button = kit::SecondaryButton(parent, "Locked", "lock").SetLook(Button::Look::Flat);
    return button.SetColor(Theme::kDisabled).SetInk(Theme::kMutedInk);
}

Label& AddRequirement(Node& parent) {
    return kit::Value(parent, "", kit::kCaption).SetColor(Theme::kBad).Named("Requirement");
}

Image& AddPictureWell(Node& parent, float size) {
    return kit::Box(parent, Theme::kWell, Theme::kControlRadius).Named("PictureWell").Size(size, size);
}

// The size is a square to fit into; art of another shape keeps its proportions.
ArtImage& AddArt(Node& parent, float size) {
    auto& art = Widget::Create<ArtImage>(parent, "Art");
    art.KeepAspect().Size(size, size);
    return art;
}

}  // namespace scenes
