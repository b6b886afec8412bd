/*
 * Builds the laptop in the player's hand, the menu that appears on its lid, and five of the apps
 * it opens. The PhoneManager is the hub: it holds the model, the menu's panel and the two marks
 * the panel moves between, and the apps register with it. A table pairs each menu button with the
 * method that opens its app. So the manager is added first, then the model and the menu, and the
 * apps last.
 */
#include "scenes/screens/Laptop.h"

#include "art/LaptopArt.h"
#include "engine/render/MeshRenderer.h"
#include "game/management/PhoneManager.h"
#include "game/management/PriceChangeManager.h"
#include "game/management/UI_PhoneScreen.h"
#include "game/persistence/InventoryBase.h"
#include "game/player/InteractionPlayerController.h"
#include "scenes/screens/AppKit.h"
#include "scenes/screens/PadMenus.h"

namespace scenes {
namespace {

using Menu = UI_PhoneScreen;

// The menu comes to rest on the open lid, which is sized to match. It stays clear of the HUD and the task list.
constexpr Vec2 kMenuSize{620, 414};
// The height at which the menu rests, measured from the middle of the canvas.
constexpr float kMenuHeight = 22;
// The rim around the wallpaper: 10 on each side leaves 600 by 394 of the 620 by 414 panel.
constexpr float kBezel = 10;

// A button's look and the method its press calls. The look is a reference, so it must refer to
// something that outlives the table, as the constants below do.
struct MenuEntry {
    const AppLook& look;
    void (Menu::*open)();
};

// The order is that of the grid, four to a row, and of the menu's button list. The first entry is
// also where the pad starts.
constexpr MenuEntry kMenu[] = {
    {kStockApp, &Menu::OnPressBuyProductBtn},     {kFurnitureApp, &Menu::OnPressBuyFurnitureBtn},
    {kExpansionApp, &Menu::OnPressExpandShopBtn}, {kEventApp, &Menu::OnPressManageEventBtn},
    {kStaffApp, &Menu::OnPressHireWorkerBtn},     {kMarketApp, &Menu::OnPressCheckPriceScreenBtn},
    {kBillsApp, &Menu::OnPressRentBillBtn},       {kSettingsApp, &Menu::OnPressSettingBtn},
};

void AddModel(PhoneManager& phone, Node& hand) {
    // Tipped so that the open lid stands square to the view.
    Node& laptop = art::AddModel(hand, "Laptop", art::LaptopBase(), {0, 0.065f, 0}, {-20, 0, 0});
    phone.Laptop = laptop;
    phone.laptopScreen = art::AddModel(laptop, "Lid", art::LaptopLid());
    phone.trackPad = art::AddModel(laptop, "TrackPad", art::LaptopTrackPad());
    // Has to follow the lid and the track pad, since it reaches just the parts that are already
    // attached.
    for (MeshRenderer* part : laptop.GetAllInChildren<MeshRenderer>()) part->castShadow = false;
    // Starts out of sight, until the laptop is switched on.
    laptop.SetActive(false);
}

// Gives its exit button.
Button& AddStatusBar(Menu& menu, PhoneManager& phone, Node& desktop) {
    Image& bar = kit::Box(desktop, Theme::kInk.WithAlpha(0.55f), 12).Dock(Anchor::Top, 56).AsRow(10, {18, 0, 6, 0});
    // Keeps the lower corners square, where the bar meets the wallpaper.
    bar.box.squareBottom = true;
    kit::Icon(bar, "calendar", 24, Theme::kGold);
    menu.m_DayText = kit::Value(bar).SetColor(kWhite).FontSize(21);
    kit::Spacer(bar);
    menu.m_TimeText = kit::Value(bar).SetColor(kWhite).FontSize(21);

    Widget& battery = kit::Row(bar, 1).Named("Battery").Pad({4, 0, 10, 0});
    Image& cell = kit::Box(battery, kClear, 6).Border(2, kWhite).Size(46, 24);
    // The inset of 4 leaves 38 by 16 inside the 46 by 24 cell, clear of its border.
    menu.m_BatteryFill = kit::Box(cell, Color::Hex(0x8BE8A0), 3).Fill(4);
    kit::Box(battery, kWhite, 2).Size(4, 10);

    Button& exit = kit::IconButton(bar, "close", Theme::kCoral).Named("Close laptop").Size(44, 44);
    return exit.SetLook(Button::Look::Flat).Rounded(BoxStyle::kPill).OnClick(phone, &PhoneManager::ExitLaptopMode);
}

void AddAppButton(Menu& menu, Node& grid, const MenuEntry& entry) {
    Button& button = Widget::Create<Button>(grid, entry.look.term).SetLook(Button::Look::Flat).SetColor(kClear);
    button.Rounded(22).AsColumn(8, {2, 14, 2, 6}).OnClick(menu, entry.open);
    Image& tile = kit::IconTile(button, entry.look.icon, entry.look.color, 88).Shadow(12).Border(3, Theme::kPaper);
    kit::Text(button, entry.look.term, kit::kStrong)
        .FontSize(18)
        .Wrap()
        .Centered()
        .SetColor(kWhite)
        .Shadow({0, -2}, Theme::kDim);
    menu.m_PhoneButtonList.push_back(button);

    // The rest of the method adds a badge for unpaid bills, so the other entries stop here. The
    // test is on the handler and not on the place in the table, so reordering the menu doesn't
    // move the badge.
    if (entry.open != &Menu::OnPressRentBillBtn) return;
    const kit::Plate badge = kit::Badge(tile, "!", Theme::kBad);
    badge.label.FontSize(24);
    menu.m_RentBillNotification =
        badge.plate.Named("BillsDue").Border(3, Theme::kPaper).Size(38, 38).At(Anchor::TopRight, {12, 12}).Hidden();
}

void BuildMenu(PhoneManager& phone, Node& root) {
    Canvas& canvas = kit::Screen(root, "LaptopMenu", kit::Layer::Phone);
    auto& menu = canvas.GetNode().Add<Menu>();
    phone.m_UI_PhoneScreen = menu;
    menu.m_ScreenGroup = kit::Group(canvas, "Blocker").Blocking().Hidden();
    // Two empty widgets mark the ends of the menu's slide: 22 - 120 = -98 when lowered and 22 when
    // raised.
    phone.m_StartPos = Widget::Create(canvas, "Lowered").At(0, kMenuHeight - 120);
    phone.m_EndPos = Widget::Create(canvas, "Raised").At(0, kMenuHeight);

    Image& panel = kit::Box(canvas, Theme::kInk, 16).Named("PhonePanel").Size(kMenuSize.x, kMenuSize.y).Hidden();
    // The panel starts both hidden and fully transparent, so whoever shows it must also raise the
    // opacity.
    panel.GetNode().Add<WidgetGroup>().opacity = 0;
    // The manager and the menu keep the same panel, so a change by one is seen by the other.
    phone.m_PhoneGrp = menu.PhonePanel = panel;

    Image& desktop = kit::Box(panel, kWhite, 12).SetSprite(art::LaptopWallpaper()).Fill(kBezel);
    Button& exit = AddStatusBar(menu, phone, desktop);
    Widget& grid = kit::Grid(desktop, {0, 148}, 4, 4).Fill({14, 72, 14, 12});
    for (const MenuEntry& entry : kMenu) AddAppButton(menu, grid, entry);
    // Needs the loop above to have run, as front() on an empty list is undefined. The exit button
    // is handed over as the pad's way out.
    menu.m_ControllerScreenUIExtension = Navigate(panel, &exit, menu.m_PhoneButtonList.front());
}

}  // namespace

void BuildLaptop(Node& root) {
    InventoryBase::Texts().m_QuestionMarkImage = art::QuestionMark;
    root.AddChild("PriceChangeManager").Add<PriceChangeManager>();
    auto& phone = root.AddChild("PhoneManager").Add<PhoneManager>();
    // The model hangs from the player's hand, so the player must be in the scene first; the lookup
    // isn't checked.
    AddModel(phone, *FindComponent<InteractionPlayerController>()->m_HoldPhonePos);
    BuildMenu(phone, root);

    // The apps come after the PhoneManager because they look it up while they are built, as the
    // furniture and expansion apps do.
    BuildStockApp(root);
    BuildFurnitureApp(root);
    BuildExpansionApp(root);
    BuildMarketApp(root);
    BuildBillsApp(root);
}

}  // namespace scenes
