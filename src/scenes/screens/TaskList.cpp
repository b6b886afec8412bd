/*
 * Builds the tutorial's task cards from a single table and proves while compiling that the table
 * follows the task enumeration. BuildTaskList puts a TutorialManager on a HUD canvas and adds one
 * card for each table entry, in order. Each card carries a TutorialSubGroup that receives its
 * condition, its target and the labels for number and detail.
 */
#include "scenes/screens/TaskList.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Kit.h"
#include "game/ads/banners/BannerStrip.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialSubGroup.h"
#include "game/tutorial/TutorialTask.h"

namespace scenes {
namespace {

using Condition = ETutorialTaskCondition;
using Task = ETutorialTask;

struct Card {
    Task task;
    // Does not identify a task, as it may repeat: CheckoutCustomer serves both the task for 3
    // customers and the one for 50, and ShopLevel appears with targets 1 and 2.
    Condition condition;
    int target;
    const char* icon;
    const char* term;
};

// The sign, the pack odds and the tutorial's hints all go by positions in this list, which `ETutorialTask` names: do
// not reorder it.
constexpr Card kTasks[] = {
    {Task::OrderStock, Condition::RestockItem, 1, "laptop", "Order a box of goods on your laptop"},
    {Task::PickUpBox, Condition::PickupBox, 1, "box", "Pick up the box outside the shop"},
    {Task::StockShelf, Condition::PutItemOnShelf, 8, "shelf", "Open the box and put goods on a shelf"},
    {Task::SetPrice, Condition::SetItemPrice, 1, "tag", "Set a price on the shelf label"},
    {Task::OpenShop, Condition::OpenShop, 1, "shop", "Turn the sign by the door to open the shop"},
    {Task::StepBehindCounter, Condition::InteractCashierCounter, 1, "cash", "Step behind the counter"},
    {Task::ServeCustomers, Condition::CheckoutCustomer, 3, "people", "Serve customers at the counter"},
    {Task::OpenPack, Condition::OpenPack, 1, "pack", "Take a card pack from the shelf and open it"},
    {Task::RaiseLevel, Condition::ShopLevel, 1, "star", "Raise your shop level"},
    {Task::BuyPlayTable, Condition::BuyPlayTable, 1, "sofa", "Buy a play table and place it"},
    {Task::HaveCustomersPlay, Condition::CustomerPlay, 1, "dice", "Have customers play at your table"},
    {Task::RaiseLevelAgain, Condition::ShopLevel, 2, "star", "Raise your shop level again"},
    {Task::BuyCardShelf, Condition::BuyCardShelf, 1, "shelf", "Buy a card table and place it"},
    {Task::ShowCard, Condition::PutCardOnShelf, 1, "cards", "Put a card from your album on the card table"},
    {Task::SellCard, Condition::SellCard, 1, "coin", "Price a single card and sell it"},
    {Task::BuyLicence, Condition::UnlockBasicCardBox, 1, "unlock", "Buy the licence for the basic card box"},
    {Task::ServeFiftyCustomers, Condition::CheckoutCustomer, 50, "trophy", "Serve 50 customers"},
};

// Compares each entry's place with the place CardOf gives for its task. If SetPrice and OpenShop,
// at 3 and 4, changed places, the loop would find OpenShop at 3 and fail. The size check catches
// what the loop cannot: with the last entry gone, the remaining ones would still be in order.
constexpr bool IsInTaskOrder() {
    for (int place = 0; place < int(std::size(kTasks)); ++place) {
        if (CardOf(kTasks[place].task) != place) return false;
    }
    return std::size(kTasks) == kTutorialTaskCount;
}
static_assert(IsInTaskOrder());

TutorialSubGroup& AddCard(Node& parent, const Card& task) {
    static const Clip kArrive = Clip("Arrive", 0.35f).UniformScale("", {{0, 0.7f}, {0.35f, 1, Ease::OutBack}});
    // All cards get the same corner and offset, so two shown together would cover each other.
    Image& panel = kit::Panel(parent).At(Anchor::TopRight, {-16, -96}).Width(310).AsRow(12, {12, 12, 16, 12});
    // Not blocking, so the card does not catch presses meant for what lies under it.
    panel.Named("TaskCard").Blocking(false).AlignItems(Align::Center).Rounded(16);
    // Plays whenever the card is switched on, so showing a card is enough to make it pop in.
    panel.GetNode().Add<ClipPlayer>().Add(kArrive).m_PlayOnEnable = true;
    kit::IconTile(panel, task.icon, Theme::kCoral);

    Widget& text = kit::Column(panel, 2).Flex();
    Widget& heading = kit::Row(text);
    kit::Text(heading, "Task", kit::kCaption).Flex();
    auto& card = panel.GetNode().Add<TutorialSubGroup>();
    card.m_NumberText = kit::Value(heading).SetColor(Theme::kTeal);
    card.m_TutorialData.tutorialTaskCondition = task.condition;
    card.m_MaxValue = float(task.target);
    kit::Text(text, task.term, kit::kParagraph).FontSize(18).Bold().Aligned(TextAlign::Left);
    card.m_DetailText = kit::Value(text, "", kit::kParagraph).FontSize(16).Aligned(TextAlign::Left).Named("TaskDetail");
    return card;
}

}  // namespace

void BuildTaskList(Node& root) {
    Canvas& canvas = kit::Screen(root, "TaskList", kit::Layer::Hud);
    auto& list = canvas.GetNode().Add<TutorialManager>();
    Widget& cards = kit::Group(canvas, "TaskCards");
    cards.GetNode().Add<BelowBanners>();
    list.m_CanvasGrp = cards.GetNode().Add<WidgetGroup>();
    // The manager's list thus has the table's order, and a card's index in it is its task's place.
    for (const Card& task : kTasks) list.m_TutorialSubGroupList.push_back(AddCard(cards, task));
}

}  // namespace scenes
