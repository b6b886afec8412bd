/*
 * Builds the app that sells more room, with one tab for the shop floor and one for the warehouse.
 * Both tabs share a single list of tiles, and a separate offer covers the purchase of the
 * warehouse itself. The tiles are made without data; the screen fills them through the fields set
 * here.
 */
#include "art/LaptopArt.h"
#include "game/management/ExpansionShopPanelUI.h"
#include "game/management/ExpansionShopUIScreen.h"
#include "game/management/PhoneManager.h"
#include "scenes/screens/AppKit.h"
#include "scenes/screens/Laptop.h"

namespace scenes {
namespace {

using Screen = ExpansionShopUIScreen;

constexpr float kTileHeight = 232;

// Builds one tile that can serve either tab. Its three buttons stand for the states to buy, locked
// and owned, and are kept in separate fields so that the row can swap them.
ExpansionShopPanelUI& AddTile(Node& list) {
    Image& tile = kit::Card(list).Named("Expansion").AsColumn(4, 10).AlignItems(Align::Stretch);
    auto& row = tile.GetNode().Add<ExpansionShopPanelUI>();
    row.m_TopUIGrp = tile;

    Image& well = AddPictureWell(tile, 0).Flex();
    kit::Picture(well, art::ShopPicture(), {}).Fill(4);
    // Lies over the shop's picture and fills the same well, so switching this one widget on or off
    // changes which picture is seen.
    Image& warehouse = AddPictureWell(well, 0).Fill();
    kit::Picture(warehouse, art::WarehousePicture(), {}).Fill(4);
    row.m_ShopB_EnableList.push_back(warehouse);
    row.m_NameText = kit::Value(tile).Centered();

    Widget& terms = kit::Row(tile).Height(28);
    row.m_LevelRequirementText = AddRequirement(terms).Centered().Flex();
    Label& price = kit::Value(terms, "", kit::kHeading).Centered().Flex();
    row.m_PriceText.push_back(price);
    row.PricePanel = price;

    // All three buttons call the same method, which isn't told which one was pressed.
    const auto press = &ExpansionShopPanelUI::OnPressButton;
    row.m_PurchaseBtn = kit::PrimaryButton(tile, "Buy", "coin").OnClick(row, press);
    Button& locked = AddLockedButton(tile).OnClick(row, press);
    row.m_LockPurchaseBtn = locked;
    // The second price label is the locked button's own text, so a price written to the whole list
    // reaches both places.
    row.m_PriceText.push_back(locked.GetLabel());
    Button& owned =
        kit::SecondaryButton(tile, "Owned", "check").SetLook(Button::Look::Flat).SetInk(Theme::kGood * 0.8f);
    // A pale green, 82 percent of the way from the theme's green to white, under ink darkened to
    // 0.8 of that green.
    row.m_PurchasedBtn = owned.SetColor(Lerp(Theme::kGood, kWhite, 0.82f)).OnClick(row, press);
    return row;
}

void AddWarehouseOffer(Screen& screen, Node& body) {
    Image& offer = kit::Card(body).Named("WarehouseOffer").AsRow(36, 32).Size(880, 380).At(0, -24);
    // The card holds the whole offer, so the screen can show or hide it as one.
    screen.m_ShopB_UnlockGrp = offer;
    kit::Picture(AddPictureWell(offer, 316), art::WarehousePicture(), {}).Fill(10);

    Widget& facts = kit::Column(offer, 14).Flex();
    kit::Text(facts, "Buy the warehouse", kit::kHeading).FontSize(Theme::kTitleText);
    kit::Text(facts, "Room for racks of boxes, right next door. It adds to the daily rent.").Wrap();
    kit::Divider(facts);
    screen.m_ShopB_PriceText = kit::Stat(facts, "Total").FontSize(Theme::kTitleText);
    screen.m_ShopB_LevelRequirementText = AddRequirement(facts).FontSize(Theme::kBodyText);
    screen.m_ShopB_PurchaseBtn =
        kit::PrimaryButton(facts, "Buy", "coin").Height(56).OnClick(screen, &Screen::OnPressUnlockShopB);
    screen.m_ShopB_LockPurchaseBtn = AddLockedButton(facts).Height(56).OnClick(screen, &Screen::OnPressUnlockShopB);
}

}  // namespace

void BuildExpansionApp(Node& root) {
    auto& screen = AddAppScreen<Screen>(root, "ExpansionApp");
    FindComponent<PhoneManager>()->m_ExpandShopUIScreen = screen;
    Widget& body = AddAppFrame(screen, kExpansionApp).body;

    TabBar& tabs = kit::Tabs(body);
    // The lambda keeps a reference to the screen, which must live as long as its tabs. False
    // stands for the shop, true for the warehouse.
    screen.m_ShopA_HighlightBtn =
        AddAppTab(tabs, {"Shop Floor", "shop", kExpansionApp.color}, [&screen] { screen.OnPressShopSubButton(false); });
    screen.m_ShopB_HighlightBtn =
        AddAppTab(tabs, {"Warehouse", "box", kExpansionApp.color}, [&screen] { screen.OnPressShopSubButton(true); });

    ScrollList& list = AddAppList(screen, body, 4, kTileHeight);
    // The number of tiles is fixed here, and a tile's place in the list is its index.
    for (int i = 0; i < Screen::kShopExpansionCount; ++i) {
        screen.m_ExpansionShopPanelUIList.push_back(AddTile(list.Content()));
    }
    AddWarehouseOffer(screen, body);
}

}  // namespace scenes
