#pragma once

#include "engine/ui/Kit.h"

class ArtImage;
class GenericSliderScreen;
class UIScreenBase;

/// What the laptop's apps are made of, on top of the widget kit:
///
///     auto& screen = AddAppScreen<HireWorkerScreen>(root, "StaffApp");
///     ScrollList& list = AddAppList(screen, AddAppFrame(screen, kStaffApp).body, 2, 120);
///     FindComponent<PhoneManager>()->m_HireWorkerScreen = screen;
namespace scenes {

/// An app's tile in the menu and the header of its screens.
struct AppLook {
    const char* term;
    const char* icon;
    Color color;
};

inline constexpr AppLook kStockApp{"Order Stock", "cart", Theme::kTeal};
inline constexpr AppLook kFurnitureApp{"Furniture", "sofa", Color::Hex(0xB9773A)};
inline constexpr AppLook kExpansionApp{"Expand Shop", "room", Theme::kCoral};
inline constexpr AppLook kEventApp{"Events", "trophy", Theme::kPlum};
inline constexpr AppLook kStaffApp{"Hire Staff", "people", Color::Hex(0x3F86D0)};
inline constexpr AppLook kMarketApp{"Market Prices", "chart", Theme::kGood};
inline constexpr AppLook kBillsApp{"Bills", "bill", Theme::kGold};
inline constexpr AppLook kSettingsApp{"Settings", "gear", Color::Hex(0x66708F)};

inline constexpr Vec2 kAppSize{1200, 680};

/// A screen on a canvas of its own. `depth` is 0 for an app and 1 for a screen that an app opens.
template <class Screen>
Screen& AddAppScreen(Node& root, std::string name, int depth = 0) {
    return kit::Screen(root, std::move(name), kit::Layer::Screen, depth).GetNode().template Add<Screen>();
}

/// The screen's window, with a button "Back" that closes it, and the money and level. It becomes the screen group,
/// and works with a gamepad.
kit::WindowParts AddAppFrame(UIScreenBase& screen, const AppLook& look, Vec2 size = kAppSize);
/// A smaller window for a question that an app asks; its button "Close" closes it. It fits its body's height.
kit::WindowParts AddAppDialog(UIScreenBase& screen, const AppLook& look, float width);

/// The screen's list, as a grid that takes the room left in `column`. Add the rows to its `Content()`.
ScrollList& AddAppList(GenericSliderScreen& screen, Node& column, int columns, float rowHeight);
/// A tab that only reports its click; the screen shows and hides the mark that is returned.
Node& AddAppTab(TabBar& tabs, const AppLook& look, std::function<void()> onClick);

/// Pale, with a padlock. It can still be pressed, to hear why not.
Button& AddLockedButton(Node& parent);
/// For "Needs shop level 5".
Label& AddRequirement(Node& parent);
/// A square hollow to stand pictures in.
Image& AddPictureWell(Node& parent, float size);
ArtImage& AddArt(Node& parent, float size);

}  // namespace scenes
