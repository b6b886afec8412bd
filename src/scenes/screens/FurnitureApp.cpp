/*
 * Builds the furniture shop: a scrolling list with a tile for each piece in the inventory's
 * purchase data, and one confirmation dialog that all of them share. A tile's press goes to its
 * row component, and the purchase is confirmed in the dialog. The code lays out empty widgets and
 * stores them in the components, which fill them in.
 */
#include "game/frame/SoundManager.h"
#include "game/management/ArtImage.h"
#include "game/management/FurnitureShopUIScreen.h"
#include "game/management/PhoneManager.h"
#include "game/persistence/InventoryBase.h"
#include "scenes/screens/AppKit.h"
#include "scenes/screens/Laptop.h"

namespace scenes {
namespace {

// The width isn't used: the list is given five columns and just the height from here.
constexpr Vec2 kTile{0, 256};

// The tile is named after its piece, for whoever has to point at one.
FurnitureShopPanelUI& AddTile(Node& list, const FurniturePurchaseData& piece) {
    // The whole tile is the button. The lock and the cart further down are plain icon tiles
    // without a handler of their own.
    Button& tile =
        kit::CardButton(list, std::string(EnumName(piece.objectType))).AsColumn(6, 10).AlignItems(Align::Stretch);
    auto& row = tile.GetNode().Add<FurnitureShopPanelUI>();
    row.m_TopUIGrp = tile;
    // Two handlers on one press: the tap sound, which needs no object, and the row's own method.
    tile.OnClick([] { SoundManager::GenericLightTap(); }).OnClick(row, &FurnitureShopPanelUI::OnPressButton);

    Image& well = AddPictureWell(tile, 0).Flex();
    row.m_Image = AddArt(well, 146);
    Widget& maker = kit::Row(well).Named("Maker").At(Anchor::TopLeft, {6, -6});
    kit::Icon(maker, "sparkle", 22, Theme::kOak);
    // Holds the row with its icon, so hiding it hides the whole mark.
    row.m_CompanyTitle = maker;
    row.m_LockPurchaseBtn = kit::IconTile(well, "lock", Theme::kMutedInk, 34).At(Anchor::TopRight, {-6, -6});
    row.m_NameText = kit::Value(tile).Centered().Height(26);

    Widget& foot = kit::Row(tile, 8).Height(44).Pad({4, 0, 0, 0});
    row.m_LevelRequirementText = AddRequirement(foot).Centered().Flex();
    Label& price = kit::Value(foot, "", kit::kHeading).Flex();
    row.m_PriceText.push_back(price);
    // The same label as in the price list, kept a second time so that it can be reached by itself.
    row.m_ItemPrice = price;
    row.m_PurchaseBtn = kit::IconTile(foot, "cart", Theme::kAccent, 44);
    return row;
}

// Builds the dialog once. It has no piece of its own, so its picture, name, description and price
// have to be set each time before it is shown.
FurnitureShopConfirmPurchaseScreen& BuildConfirmation(Node& root) {
    using Screen = FurnitureShopConfirmPurchaseScreen;
    auto& screen = AddAppScreen<Screen>(root, "FurnitureConfirmScreen", 1);
    Widget& body = AddAppDialog(screen, {"Buy this piece?", "sofa", kFurnitureApp.color}, 680).body;

    Widget& piece = kit::Row(body, 20);
    screen.m_Image = AddArt(AddPictureWell(piece, 240), 228);
    Widget& facts = kit::Column(piece, 10).Flex();
    screen.m_NameText = kit::Value(facts, "", kit::kHeading).FontSize(27);
    screen.m_DescriptionText = kit::Value(facts, "", kit::kParagraph).Aligned(TextAlign::Left, TextVAlign::Top).Flex();
    kit::Text(facts, "It arrives in a box outside your shop.", kit::kCaption).Wrap();
    kit::Divider(facts);
    screen.m_PriceText = kit::Stat(facts, "Total").FontSize(Theme::kTitleText);
    kit::PrimaryButton(body, "Buy", "coin").Height(56).OnClick(screen, &Screen::OnPressConfirmCheckout);
    return screen;
}

}  // namespace

void BuildFurnitureApp(Node& root) {
    auto& screen = AddAppScreen<FurnitureShopUIScreen>(root, "FurnitureApp");
    FindComponent<PhoneManager>()->m_FurnitureShopUIScreen = screen;
    ScrollList& list = AddAppList(screen, AddAppFrame(screen, kFurnitureApp).body, 5, kTile.y);
    // The tiles follow the order of the purchase data, so an index fits both lists. The data must
    // be loaded by now, as an empty list gives an empty shop.
    for (const FurniturePurchaseData& piece : InventoryBase::Objects().m_FurniturePurchaseDataList) {
        screen.m_FurnitureShopPanelUIList.push_back(AddTile(list.Content(), piece));
    }
    // Built under the root, beside the app, and handed over here.
    screen.m_ConfirmPurchaseScreen = BuildConfirmation(root);
}

}  // namespace scenes
