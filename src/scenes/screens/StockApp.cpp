/*
 * Lays out the laptop's ordering screens: a tabbed list of offers, a dialog that asks for the
 * number of boxes, and a cart with its sum and Pay button. BuildStockApp makes the main screen
 * first, then the other two under the same root, and stores both in fields of the main screen. The
 * builders create widgets and hand labels, pictures and groups to game components through their
 * fields. Presses go straight to methods of those components. No price or item name is written
 * here.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Lists.h"
#include "game/frame/SoundManager.h"
#include "game/management/ArtImage.h"
#include "game/management/PhoneManager.h"
#include "game/management/RestockItemAddToCartScreen.h"
#include "game/management/RestockItemCheckoutScreen.h"
#include "game/management/RestockItemScreen.h"
#include "game/persistence/InventoryBase.h"
#include "game/player/ControllerButton.h"
#include "scenes/screens/AppKit.h"
#include "scenes/screens/Laptop.h"
#include "scenes/screens/PadMenus.h"

namespace scenes {
namespace {

constexpr float kRowHeight = 96;
constexpr float kRowPicture = 78;
// A fixed pool: BuildCheckout makes all 20 rows up front, before anything is in the cart.
constexpr int kCartLines = 20;

// A page's place in this array is the number that its tab passes to OnPressChangePageButton, from
// 0 for "Card Packs" to 3 for "All". Moving an entry changes what its tab asks for.
constexpr AppLook kPages[] = {{"Card Packs", "pack", kStockApp.color},
                              {"Accessories", "dice", kStockApp.color},
                              {"Figurines", "gift", kStockApp.color},
                              {"All", "list", kStockApp.color}};

// Adds the tap sound and gives the same button back, so that callers can chain their own OnClick
// after it. This relies on OnClick adding a handler and not replacing the one before. Buy, its
// locked twin and Pay are not wrapped, so they get no tap from here.
Button& Tapping(Button& button) {
    return button.OnClick([] { SoundManager::GenericLightTap(); });
}

// The second picture peeps out from behind the first.
void AddPictures(Node& parent, float size, Ref<ArtImage>& front, Ref<ArtImage>& behind) {
    Image& well = AddPictureWell(parent, size);
    // Added before the front picture, so that the front one is drawn over it. In a row's well of
    // 78 the rear picture is 54.6 wide and shifted by about 13 and 12, while the front one is 68.6
    // wide.
    behind = AddArt(well, size * 0.7f);
    behind->At(size * 0.17f, size * 0.15f);
    front = AddArt(well, size * 0.88f);
}

// "$2.00 each".
Label& AddUnitPrice(Node& parent) {
    // The price and the word "each" are separate labels. Only the price is handed back, so whoever
    // fills it in writes the amount alone.
    Widget& row = kit::Row(parent, 5);
    Label& price = kit::Value(row, "", kit::kCaption);
    kit::Text(row, "each", kit::kCaption);
    return price;
}

// The face of a row whose goods can be ordered. The whole card is the button; the plus tile at its
// end gets no handler of its own.
void AddOffer(RestockItemPanelUI& row) {
    // Built once and shared by all rows. The empty path makes the clip scale the card itself, from
    // 0.8 to full size in 0.4 seconds.
    static const Clip kUnlocked = Clip("Unlocked", 0.4f).UniformScale("", {{0, 0.8f}, {0.4f, 1, Ease::OutBack}});
    Button& card = Tapping(kit::CardButton(row.GetNode(), "Order")).Fill().Pad({10, 10, 14, 10});
    card.OnClick(row, &RestockItemPanelUI::OnPressButton);
    row.m_UIGrp = card;
    row.m_PopupAnim = card.GetNode().Add<ClipPlayer>().Add(kUnlocked);
    AddPictures(card, kRowPicture, row.m_ItemImage, row.m_ItemImage2);

    Widget& texts = kit::Column(card, 2).Flex();
    row.m_ItemNameText = kit::Value(texts);
    row.m_AmountText = kit::Value(texts, "", kit::kCaption);
    row.m_UnitPriceText = AddUnitPrice(texts);
    row.m_TotalPriceText = kit::Value(card, "", kit::kHeading);
    kit::IconTile(card, "plus", kStockApp.color);
}

// The second face of the same row, for goods that still need a licence. Each row gets both faces,
// and the component holds a group for each, m_UIGrp and m_LicenseUIGrp, so that it can switch
// between them. The fields ending in B are this face's own pictures and name; a change to the
// goods has to reach both sets.
void AddLicenseOffer(RestockItemPanelUI& row) {
    Image& card = kit::Card(row.GetNode()).Named("License").Fill().Pad({10, 10, 14, 10});
    card.SetColor(Lerp(Theme::kPaper, Theme::kWell, 0.4f)).Border(2, Theme::kLine);
    row.m_LicenseUIGrp = card;
    AddPictures(card, kRowPicture, row.m_ItemImageB, row.m_ItemImage2B);

    Widget& texts = kit::Column(card, 2).Flex();
    row.m_ItemNameTextB = kit::Value(texts).FontSize(18).Wrap();
    Widget& terms = kit::Row(texts);
    row.m_LicensePriceText = kit::Value(terms).FontSize(21);
    row.m_LevelRequirementText = AddRequirement(terms);

    // The gold button and the locked one share this handler. A press is therefore no proof that
    // the licence may be bought, and OnPressPurchaseButton has to cope with both cases.
    const auto buy = &RestockItemPanelUI::OnPressPurchaseButton;
    row.m_LicensePanel = kit::PrimaryButton(card, "Buy", "unlock").SetColor(Theme::kGold).Width(122).OnClick(row, buy);
    row.m_LockPurchaseBtn = AddLockedButton(card).Width(122).OnClick(row, buy);
}

// The component goes on the cell before the faces are built, because both builders take their
// parent from row.GetNode().
RestockItemPanelUI& AddRow(Node& list) {
    Widget& cell = Widget::Create(list, "StockRow").AsRow();
    auto& row = cell.GetNode().Add<RestockItemPanelUI>();
    row.m_TopUIGrp = cell;
    AddOffer(row);
    AddLicenseOffer(row);
    return row;
}

void AddCartBar(RestockItemScreen& screen, Node& body) {
    Widget& bar = kit::Row(body, 14).Height(52);
    kit::Icon(bar, "truck", 30, Theme::kMutedInk);
    kit::Text(bar, "Orders arrive on the pavement outside your shop.", kit::kCaption).FontSize(17).Flex();
    kit::Text(bar, "Subtotal");
    screen.m_TotalCostText = kit::Value(bar, "", kit::kHeading);

    Button& cart = Tapping(kit::PrimaryButton(bar, "Cart", "cart")).Size(190, 52);
    cart.OnClick(screen, &RestockItemScreen::OnPressCheckoutButton);
    // The plate and its label are kept apart: the screen can hide the whole badge through
    // m_CartNotification and change the number through m_TotalCartItemCountText.
    const kit::Plate badge = kit::Badge(cart, "");
    screen.m_CartNotification = badge.plate.At(Anchor::TopRight, {8, 10}).Border(2, Theme::kPaper);
    screen.m_TotalCartItemCountText = badge.label;
}

// Minus, a count, plus.
template <class Owner>
Label& AddCounter(Node& parent, Owner& owner, void (Owner::*less)(), void (Owner::*more)()) {
    // Shared by the dialog, where the owner is the screen, and by the cart, where it is a single
    // row. The two method pointers have the same type, so swapping them at a call still compiles
    // and turns minus into plus.
    Widget& row = kit::Row(parent, 4);
    Tapping(kit::IconButton(row, "minus")).Named("Less").OnClick(owner, less);
    Label& count = kit::Value(row, "", kit::kHeading).Centered().Width(56);
    Tapping(kit::IconButton(row, "plus")).Named("More").OnClick(owner, more);
    return count;
}

RestockItemAddToCartScreen& BuildAddToCart(Node& root) {
    using Screen = RestockItemAddToCartScreen;
    auto& screen = AddAppScreen<Screen>(root, "AddToCartScreen", 1);
    Widget& body = AddAppDialog(screen, {"How many boxes?", "box", kStockApp.color}, 620).body;

    // AddAppScreen must have set the extension by now, as it is dereferenced at once.
    screen.m_ControllerScreenUIExtension->m_CanRapidFireConfirmBtn = true;

    Widget& goods = kit::Row(body, 20);
    AddPictures(goods, 170, screen.m_ItemImage, screen.m_ItemImage2);
    Widget& facts = kit::Column(goods, 8).Flex().Justify(Align::Center);
    screen.m_ItemNameText = kit::Value(facts, "", kit::kHeading).Wrap();
    screen.m_AmountText = kit::Value(facts, "", kit::kCaption).FontSize(18);
    kit::Divider(facts);
    screen.m_UnitPriceText = kit::Stat(facts, "Unit price", "tag");
    screen.m_TotalPriceText = kit::Stat(facts, "Box price", "box");

    Image& order = kit::Well(body).AsRow(Theme::kGap, {14, 12, 20, 12});
    screen.m_PurchaseBoxCountText = AddCounter(order, screen, &Screen::OnPressMinusCount, &Screen::OnPressAddCount);
    kit::Text(order, "Total").RightAligned().Flex();
    screen.m_TotalCheckoutPriceText = kit::Value(order, "", kit::kTitle);
    Button& add = Tapping(kit::PrimaryButton(body, "Add to Cart", "cart"))
                      .Height(56)
                      .OnClick(screen, &Screen::OnPressAddToCartForCheckout);
    // Not on "-", whose press would make the order nothing.
    screen.m_ControllerScreenUIExtension->m_StartControllerButton = ControllerButton::Of(add);
    return screen;
}

// The row component handles its own presses: minus goes to OnPressRemoveItem, plus to
// OnPressAddItem and the bin to OnPressClearItem. No row number has to be passed along.
RestockCheckoutItemBar& AddCartRow(Node& list) {
    using Row = RestockCheckoutItemBar;
    Image& card = kit::Card(list).Named("CartRow").Pad({8, 8, 12, 8});
    auto& row = card.GetNode().Add<Row>();
    row.m_TopUIGrp = card;
    row.m_ItemImage = AddArt(AddPictureWell(card, 60), 56);

    Widget& texts = kit::Column(card, 0).Flex();
    row.m_ItemNameText = kit::Value(texts);
    row.m_UnitPriceText = AddUnitPrice(texts);
    row.m_AmountText = AddCounter(card, row, &Row::OnPressRemoveItem, &Row::OnPressAddItem);
    row.m_TotalPriceText = kit::Value(card).FontSize(21).RightAligned().Width(116);
    Tapping(kit::IconButton(card, "trash")).Named("Remove").SetInk(Theme::kBad).OnClick(row, &Row::OnPressClearItem);
    return row;
}

RestockItemCheckoutScreen& BuildCheckout(Node& root) {
    auto& screen = AddAppScreen<RestockItemCheckoutScreen>(root, "CheckoutScreen", 1);
    Widget& columns = kit::Row(AddAppFrame(screen, {"Your Cart", "cart", kStockApp.color}).body, 18).Flex();

    Widget& lines = kit::Column(columns).Flex();
    ScrollList& list = AddAppList(screen, lines, 1, 76);
    for (int i = 0; i < kCartLines; ++i) screen.m_RestockCheckoutItemBarUIList.push_back(AddCartRow(list.Content()));
    // Shares the column with the list but is anchored to its centre, so it stands where the rows
    // would be. The screen gets it as a group to show or hide as a whole.
    Widget& empty = kit::Column(lines).At(Anchor::Center);
    kit::Icon(empty, "cart", 110, Theme::kLine);
    kit::Text(empty, "Nothing here yet", kit::kHeading).Centered().SetColor(Theme::kMutedInk);
    screen.m_EmptyCartGrp = empty;

    Image& sum = kit::Well(columns).Width(310).AsColumn(14, 18);
    kit::Text(sum, "Your order", kit::kHeading);
    screen.m_SubtotalText = kit::Stat(sum, "Subtotal", "box");
    screen.m_DeliveryFeeText = kit::Stat(sum, "Delivery", "truck");
    kit::Divider(sum);
    screen.m_TotalPriceText = kit::Stat(sum, "Total").FontSize(Theme::kTitleText);
    kit::Spacer(sum);
    kit::PrimaryButton(sum, "Pay", "coin")
        .Height(60)
        .OnClick(screen, &RestockItemCheckoutScreen::OnPressConfirmCheckout);
    return screen;
}

}  // namespace

// Needs a PhoneManager in the scene already, since the result of the search is used without a
// check.
void BuildStockApp(Node& root) {
    auto& screen = AddAppScreen<RestockItemScreen>(root, "StockApp");
    FindComponent<PhoneManager>()->m_RestockItemScreen = screen;
    Widget& body = AddAppFrame(screen, kStockApp).body;

    TabBar& tabs = kit::Tabs(body);
    // The page number is captured by value, so each tab keeps its own; the screen is captured by
    // reference and must outlive the tabs.
    for (int page = 0; page < Count(kPages); ++page) {
        screen.m_PageButtonHighlightList.push_back(
            AddAppTab(tabs, kPages[page], [&screen, page] { screen.OnPressChangePageButton(page); }));
    }
    ScrollList& list = AddAppList(screen, body, 2, kRowHeight);
    // One row for each entry of the restock data, counted once, here. The data must be loaded
    // before this runs, and entries added afterwards get no row.
    for (int i = 0; i < Count(InventoryBase::Stock().m_RestockDataList); ++i) {
        screen.m_RestockItemPanelUIList.push_back(AddRow(list.Content()));
    }
    AddCartBar(screen, body);

    screen.m_RestockItemAddToCartScreen = BuildAddToCart(root);
    screen.m_RestockItemCheckoutScreen = BuildCheckout(root);
}

}  // namespace scenes
