/*
 * Builds the window that lists the save slots for loading and saving, the two questions that may
 * follow a press, the panel shown during a save and two notices about saves that went wrong. Each
 * builder lays out widgets and hands them to a component, which later fills the empty texts and
 * shows the hidden parts. The slot window, the questions and the saving panel share one canvas and
 * one screen component. The notices have canvases and components of their own under the root, so
 * they do not depend on the slot window being open.
 */
#include "game/frame/SaveFailureNotice.h"
#include "game/frame/SaveLoadGameSlotSelectScreen.h"
#include "game/frame/SaveLoadSlotPanelUI.h"
#include "game/frame/UnreadableSaveNotice.h"
#include "game/persistence/CSaveLoad.h"
#include "scenes/screens/Menus.h"
#include "scenes/screens/PadMenus.h"
#include "scenes/screens/Question.h"

namespace scenes {
namespace {

using SlotScreen = SaveLoadGameSlotSelectScreen;

// The label starts empty and is returned for the row's component to fill. Its fixed width keeps
// the figures after it in the same column on each card.
Label& AddFigure(Widget& row, std::string_view icon, Color color, float width) {
    kit::Icon(row, icon, 22, color);
    return kit::Value(row, "", kit::kBody).Width(width);
}

// The tile shows the slot's own index without a shift, so slot 2 reads "2". The auto-save slot
// gets a clock in place of its number.
void AddSlotTile(Widget& card, int slot) {
    constexpr float kSize = 64;
    if (slot == CSaveLoad::kAutoSaveSlot) {
        kit::IconTile(card, "clock", Theme::kPlum, kSize);
        return;
    }
    Image& tile = kit::Box(card, Theme::kGold, 16).Size(kSize, kSize);
    tile.box.bottomTint = kWhite * 0.88f;
    kit::Value(tile, std::to_string(slot), kit::kTitle).FontSize(36).Fill();
}

// The component sits on the card's own node. Both buttons call it without an argument, so
// m_SlotIndex is what tells one row's press from another's.
SaveLoadSlotPanelUI& AddSlotRow(Widget& body, int slot) {
    Image& card = kit::Card(body).Named(fmt::format("Slot {}", slot)).Height(100).AsRow(16, {18, 10});
    auto& row = card.GetNode().Add<SaveLoadSlotPanelUI>();
    row.m_SlotIndex = slot;
    AddSlotTile(card, slot);

    Widget& facts = kit::Column(card, 6).Flex().Justify(Align::Center);
    Widget& heading = kit::Row(facts).AlignItems(Align::Center);
    row.m_UnreadableMark = kit::Icon(heading, "warning", 26, Theme::kBad).Hidden();
    row.m_ShopName = kit::Value(heading, "", kit::kHeading).Literal();
    if (slot == CSaveLoad::kAutoSaveSlot) kit::Badge(heading, "", Theme::kPlum).label.SetTerm("Auto-save");
    Widget& figures = kit::Row(facts, 6);
    row.m_Money = AddFigure(figures, "coin", Theme::kOak, 160);
    row.m_Level = AddFigure(figures, "star", Theme::kGold, 90);
    row.m_DaysPassed = AddFigure(figures, "calendar", Theme::kTeal, 140);

    // Each row gets both buttons, the auto-save's included. Nothing here chooses between loading
    // and saving; the row keeps both pointers for that.
    row.m_LoadBtn = kit::PrimaryButton(card, "Load", "folder").Size(170, 54);
    row.m_LoadBtn->OnClick(row, &SaveLoadSlotPanelUI::OnPressLoadGame);
    row.m_SaveBtn = kit::PrimaryButton(card, "Save", "save").Size(170, 54);
    row.m_SaveBtn->OnClick(row, &SaveLoadSlotPanelUI::OnPressSaveGame);
    return row;
}

// Hiding the dim also hides the panel and its two lines of words, which are not hidden themselves.
// The screen gets a pointer to each line and one to the dim.
void BuildSavingPanel(Node& parent, SlotScreen& screen) {
    Image& dim = kit::Dim(parent).Named("Saving").Hidden();
    Image& panel = kit::Panel(dim).At(Anchor::Center).AsColumn(0, {36, 28});
    // Returns the node of the whole line, so that the icon and its words are shown and hidden
    // together.
    const auto addWords = [&panel](const char* name, std::string_view icon, Color color, const char* term) {
        Widget& row = kit::Row(panel, 18).Named(name).AlignItems(Align::Center);
        kit::IconTile(row, icon, color, 64);
        kit::Text(row, term, kit::kTitle);
        return &row.GetNode();
    };
    screen.m_SavingText = addWords("Saved", "save", Theme::kGood, "Saving...");
    screen.m_NotSavedText = addWords("NotSaved", "warning", Theme::kBad, "Your game was not saved.");
    screen.m_SavingGameScreen = dim;
    // Without controls, so that the highlight rests meanwhile.
    NavigateWhileShown(dim, nullptr);
}

void BuildFailureNotice(Node& root) {
    Canvas& canvas = kit::Screen(root, "SaveFailure", kit::Layer::Popup);
    Image& plate = kit::Box(canvas, Theme::kBad, 14).At(Anchor::Top, {0, -14}).AsRow(10, {16, 10, 20, 10});
    plate.Border(2, Theme::kPaper).Shadow(10);
    // The notice has nothing to press, so clicks pass through it to whatever lies below.
    plate.GetNode().Add<WidgetGroup>().blocksPointer = false;
    kit::Icon(plate, "warning", 26, Theme::kPaper);
    kit::Text(plate, "Could not save. The disk may be full or read-only.", kit::kHeading).FontSize(21).SetColor(kWhite);
    // The component lives on the canvas and not on the plate, so hiding the plate does not hide
    // the node that has to show it again.
    canvas.GetNode().Add<SaveFailureNotice>().m_Notice = plate.Hidden();
}

// Over the loading page, which still covers the shop while the player reads it.
void BuildUnreadableSaveNotice(Node& root) {
    Canvas& canvas = kit::Screen(root, "UnreadableSave", kit::Layer::Loading, 10);
    auto& notice = canvas.GetNode().Add<UnreadableSaveNotice>();
    const kit::WindowParts window = kit::Window(canvas, "Unreadable save", {640, 0}, "warning", Theme::kCoral);
    // Without a close button New Game is the one way on, which is why the navigation below is
    // given that button instead.
    kit::WithoutClose(window);
    notice.m_Text = kit::Text(window.body, "", kit::kParagraph).Literal();
    Button& start = kit::PrimaryButton(window.body, "New Game", "play").Height(56);
    start.OnClick(notice, &UnreadableSaveNotice::OnPressClose);
    notice.m_Button = start;
    notice.m_ScreenGrp = window.root.Hidden();
    notice.m_ControllerScreenUIExtension = Navigate(window.root, &start);
}

// The handlers hold the screen by reference, so it must live as long as the questions' buttons.
// Closing a question runs its Cancel handler, as AddQuestion gives both the same one.
void BuildQuestions(Node& parent, SlotScreen& screen) {
    Node& overwrite = AddQuestion(parent, "Overwrite this save?", "This slot holds another shop, which will be lost.",
                                  {"Cancel", "close", [&screen] { screen.CloseConfirmOverwriteSaveScreen(); }},
                                  {"Overwrite", "save", [&screen] { screen.OnPressConfirmOverwriteSave(); }});
    screen.m_OverwriteSaveFileScreenGrp = overwrite;
    // The extension is already on the root, because AddQuestion attaches the navigation before it
    // returns.
    screen.m_ControllerScreenUIExtension_OverwriteSaveFileScreen = overwrite.Get<ControllerScreenUIExtension>();

    Node& load = AddQuestion(parent, "Load this save?", "As you play on, it will take the place of your auto-save.",
                             {"Cancel", "close", [&screen] { screen.CloseConfirmOverwriteLoadGameAutoSaveScreen(); }},
                             {"Confirm", "check", [&screen] { screen.OnPressConfirmLoadGameOverwriteAutoSave(); }});
    screen.m_OverwriteLoadGameAutoSaveFileScreenGrp = load;
    screen.m_ControllerScreenUIExtension_OverwriteLoadGameAutoSaveFileScreen = load.Get<ControllerScreenUIExtension>();
}

}  // namespace

void BuildSaveSlots(Node& root) {
    Canvas& canvas = kit::Screen(root, "SaveSlots", kit::Layer::Settings);
    auto& screen = canvas.GetNode().Add<SlotScreen>();
    const kit::WindowParts window = kit::Window(canvas, "Load Game", {840, 0}, "save");
    window.close.OnClick(SlotScreen::CloseScreen);
    screen.m_ScreenGrp = window.root.Hidden();
    screen.m_LoadGameText = window.title;
    // The window's own title serves loading, and a second one in the same style stands beside it
    // for saving.
    screen.m_SaveGameText = kit::Text(window.header, "Save Game", window.title.Style()).Flex();
    // Rows are added in slot order from 0, so an index into the list is also the slot's number.
    for (int slot = 0; slot < CSaveLoad::kSlotCount; ++slot) {
        screen.m_SaveLoadSlotPanelUIList.push_back(AddSlotRow(window.body, slot));
    }
    screen.m_ControllerScreenUIExtension = Navigate(window.root, &window.close);

    BuildQuestions(canvas, screen);
    BuildSavingPanel(canvas, screen);
    BuildFailureNotice(root);
    BuildUnreadableSaveNotice(root);
}

}  // namespace scenes
