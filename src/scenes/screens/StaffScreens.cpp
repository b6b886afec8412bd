/*
 * Builds two screens about staff: the app page that lists workers for hire, and the popup that
 * gives a worker a task or dismisses them. Both read the WorkerManager while they are built, so it
 * must be in the scene by then with its lists filled. The widgets are handed to components, which
 * fill in the texts and receive the presses.
 */
#include "scenes/screens/StaffScreens.h"

#include "game/management/ArtImage.h"
#include "game/management/HireWorkerScreen.h"
#include "game/management/PhoneManager.h"
#include "game/npc/WorkerInteractUIScreen.h"
#include "game/npc/WorkerManager.h"
#include "scenes/screens/AppKit.h"
#include "scenes/screens/PadMenus.h"

namespace scenes {
namespace {

constexpr float kRowHeight = 138;
// The card's padding of 10 above and below makes up the rest of the row: 118 + 20 = 138.
constexpr float kContentHeight = 118;
// A little less than the row's height, so that the offer has room for "Needs shop level 27".
constexpr float kPortraitSize = 108;

Label& AddSkill(Node& parent, const char* term, std::string_view icon) {
    Widget& line = kit::Row(parent, 6).Height(21);
    kit::Icon(line, icon, 18, kStaffApp.color);
    kit::Text(line, term, kit::kCaption).Width(106);
    return kit::Value(line).FontSize(Theme::kSmallText).Flex();
}

// The Hire button, the locked button and the Hired box are alternatives for the foot of the card.
// All three are built, and the row keeps a pointer to each. The index only makes the buttons' node
// names distinct.
void AddOffer(HireWorkerPanelUI& row, Node& card, size_t index) {
    Widget& offer = kit::Column(card, 2).Width(158).Height(kContentHeight);
    row.m_SalaryCostText = kit::Value(offer).RightAligned().Height(28);
    kit::Spacer(offer);
    row.m_HireFeeText = kit::Value(offer, "", kit::kHeading).Centered().Height(28);
    row.m_LevelRequirementText = AddRequirement(offer).Centered().Height(28);

    const auto press = &HireWorkerPanelUI::OnPressHireButton;
    row.m_PurchaseBtn =
        kit::PrimaryButton(offer, "Hire", "coin").Named(fmt::format("Hire{}", index)).OnClick(row, press);
    // The locked button calls the same handler as Hire, so a press on it still reaches the row.
    row.m_LockPurchaseBtn = AddLockedButton(offer).Named(fmt::format("Locked{}", index)).OnClick(row, press);
    Image& hired = kit::Box(offer, Lerp(Theme::kGood, kWhite, 0.82f), Theme::kControlRadius).Named("Hired");
    hired.AsRow(8).Justify(Align::Center).Height(Theme::kControlHeight);
    kit::Icon(hired, "check", 24, Theme::kGood * 0.8f);
    kit::Text(hired, "Hired", kit::kStrong).SetColor(Theme::kGood * 0.8f);
    row.m_HiredText = hired;
}

HireWorkerPanelUI& AddApplicant(Node& list, size_t index) {
    Image& card = kit::Card(list).Named("Applicant").AsRow(12, 10);
    auto& row = card.GetNode().Add<HireWorkerPanelUI>();
    row.m_TopUIGrp = card;
    row.m_IconImage = AddArt(AddPictureWell(card, kPortraitSize), kPortraitSize);
    row.m_IconImage->Rounded(Theme::kControlRadius);

    Widget& facts = kit::Column(card, 1).Height(kContentHeight).Flex();
    row.m_NameText = kit::Value(facts, "", kit::kHeading).Height(28);
    // Takes the height the other lines leave: 118 less 28 for the name, 42 for the two skills and
    // 3 for the gaps, which is 45.
    row.m_Description = kit::Value(facts, "", kit::kParagraph).FontSize(Theme::kSmallText).Flex();
    row.m_Description->Aligned(TextAlign::Left, TextVAlign::Top);
    row.m_CheckoutSpeedText = AddSkill(facts, "Checkout", "cash");
    row.m_RestockSpeedText = AddSkill(facts, "Restocking", "box");
    AddOffer(row, card, index);
    return row;
}

}  // namespace

void BuildStaffApp(Node& root) {
    auto& screen = AddAppScreen<HireWorkerScreen>(root, "StaffApp");
    // The phone needs this pointer to reach the page. The result of the search is used unchecked,
    // so a PhoneManager must already exist.
    FindComponent<PhoneManager>()->m_HireWorkerScreen = screen;
    ScrollList& list = AddAppList(screen, AddAppFrame(screen, kStaffApp).body, 2, kRowHeight);
    // Only the number of workers is read here. Panels are added in the same order, so panel i
    // stands for entry i of the data list.
    for (size_t i = 0; i < FindComponent<WorkerManager>()->m_WorkerDataList.size(); ++i) {
        screen.m_HireWorkerPanelUIList.push_back(AddApplicant(list.Content(), i));
    }
}

// It stands beside the worker, whom the camera keeps in the middle of the view.
void BuildWorkerPopup(Node& root) {
    using Popup = WorkerInteractUIScreen;
    auto& popup = root.AddChild("WorkerPopup").Add<Popup>();
    Canvas& canvas = kit::Screen(popup.GetNode(), "Canvas", kit::Layer::Dialog);
    Image& panel =
        kit::Panel(canvas).Named("Talk").AsColumn(10, Theme::kPadding).Width(380).At(Anchor::Right, {-60, -20});
    popup.m_ScreenGrp = panel.Hidden();

    Widget& heading = kit::Row(panel);
    kit::IconTile(heading, "person", kStaffApp.color, 44);
    popup.m_NameText = kit::Value(heading, "", kit::kHeading).FontSize(27).Flex();

    Image& facts = kit::Well(panel).AsColumn(4, 12);
    popup.m_CurrentTaskText = kit::Stat(facts, "Current task", "list");
    popup.m_CheckoutSpeedText = kit::Stat(facts, "Checkout", "cash");
    popup.m_RestockSpeedText = kit::Stat(facts, "Restocking", "box");
    popup.m_SalaryCostText = kit::Stat(facts, "Wage", "coin");

    // Indexed by the value of EWorkerTask without a range check, so the list must follow the order
    // of the enum and reach the highest task used below.
    const std::vector<std::string>& taskNames = FindComponent<WorkerManager>()->m_TaskNameList;
    // Captures by reference, which is fine because it runs only within this function. The button
    // itself is given the task as a plain int.
    const auto addTask = [&](EWorkerTask task, std::string_view icon) {
        kit::PrimaryButton(panel, taskNames[int(task)], icon)
            .Named(fmt::format("Assign{}", EnumName(task)))
            .OnClick(popup, &Popup::OnPressAssignTask, int(task));
    };
    addTask(EWorkerTask::ManCounter, "cash");
    addTask(EWorkerTask::RestockShelf, "box");
    addTask(EWorkerTask::Rest, "sofa");

    popup.m_FillWithoutLabelToggle = kit::Switch(panel, "Fill shelves without a label").Named("FillWithoutLabel");
    popup.m_FillWithoutLabelToggle->onChanged.Add(&popup,
                                                  [&popup](bool isOn) { popup.OnToggleFillWithoutLabel(isOn); });

    Widget& endings = kit::Row(panel);
    kit::DangerButton(endings, "Dismiss", "exit").Named("Fire").Flex().OnClick(popup, &Popup::OnPressFire);
    Button& cancel = kit::SecondaryButton(endings, "Cancel").Flex().OnClick(popup, &Popup::OnPressCancel);
    // The panel has no close button, so Cancel takes its place in the pad's navigation.
    popup.m_ControllerScreenUIExtension = Navigate(panel, &cancel);
}

}  // namespace scenes
