/*
 * Builds the pause window with its entries, optional links and version label, plus the question
 * asked before leaving without a save. The helpers create the buttons and at the same time record
 * them in `entries`, so the order of the calls is also the order in which the gamepad walks
 * through them. Once all are there, the list becomes the menu's fixed lines. Every action goes to
 * `PauseScreen`, which gets the widgets it has to show, hide or fill.
 */
#include "art/Logo.h"
#include "engine/platform/Deployment.h"
#include "engine/ui/Kit.h"
#include "game/management/PauseScreen.h"
#include "scenes/screens/Menus.h"
#include "scenes/screens/PadMenus.h"
#include "scenes/screens/Question.h"

namespace scenes {
namespace {

using Entries = std::vector<std::vector<Control*>>;

void AddEntry(Widget& parent, PauseScreen& screen, const char* term, const char* icon, void (PauseScreen::*handler)(),
              Entries& entries) {
    // Each button becomes a line of its own, even when two stand side by side: pushing down on
    // "Save Game" leads to "Load Game" and then to "Settings".
    entries.push_back({&kit::SecondaryButton(parent, term, icon).Height(54).Flex().OnClick(screen, handler)});
}

void AddLink(Widget& row, PauseScreen& screen, const char* addressKey, const char* term, const char* icon,
             Entries& entries) {
    // A link without an address gets neither a button nor a line for the pad, so the menu has six
    // to nine lines depending on the deployment.
    if (Deployment::Text(addressKey).empty()) return;
    entries.push_back({&kit::SecondaryButton(row, term, icon).OnClick(screen, &PauseScreen::OnPressLink, addressKey)});
}

void AddUnsavedQuestion(Node& parent, PauseScreen& screen) {
    Node& question = AddQuestion(parent, "Leave without saving?", "Everything since your last save will be lost.",
                                 {"Cancel", "close", [&screen] { screen.OnPressStay(); }},
                                 {"Confirm", "exit", [&screen] { screen.OnPressLeaveUnsaved(); }});
    screen.m_UnsavedQuestion = question;
    // The question has a pad menu of its own, which the screen keeps apart from the one for the
    // pause window.
    screen.m_UnsavedQuestionUIExtension = question.Get<ControllerScreenUIExtension>();
}

}  // namespace

void BuildPauseMenu(Node& root) {
    Canvas& canvas = kit::Screen(root, "PauseMenu", kit::Layer::Pause);
    auto& screen = canvas.GetNode().Add<PauseScreen>();
    const kit::WindowParts window = kit::Window(canvas, "Paused", {520, 0}, "pause");
    // The close button and "Continue" share the static `CloseScreen`, so both ways out do the
    // same.
    window.close.OnClick(PauseScreen::CloseScreen);
    screen.m_ScreenGrp = window.root.Hidden();

    Widget& body = window.body;
    kit::Picture(body, art::Logo(), {240, 116});
    Button& resume = kit::PrimaryButton(body, "Continue", "play").Height(60).OnClick(PauseScreen::CloseScreen);
    resume.GetLabel().FontSize(Theme::kHeadingText);
    // The pad goes through the entries in reading order, so that pushing down reaches every one.
    Entries entries{{&resume}};
    Widget& slots = kit::Row(body);
    AddEntry(slots, screen, "Save Game", "save", &PauseScreen::OpenSaveGameSlotScreen, entries);
    AddEntry(slots, screen, "Load Game", "folder", &PauseScreen::OpenLoadGameSlotScreen, entries);
    AddEntry(kit::Row(body), screen, "Settings", "gear", &PauseScreen::OnPressSetting, entries);
    kit::Divider(body);
    Widget& exits = kit::Row(body);
    AddEntry(exits, screen, "Main Menu", "home", &PauseScreen::OnPressBackMenu, entries);
    AddEntry(exits, screen, "Quit", "exit", &PauseScreen::OnPressQuit, entries);
    kit::Text(body, "Your shop is auto-saved when you leave.", kit::kCaption).Centered();

    // The links hang on the window's root and not in the body, so they take no space in the column
    // of entries.
    Widget& links = kit::Row(window.root).At(Anchor::BottomRight, {-20, 12});
    AddLink(links, screen, PauseScreen::kWishlistLink, "Wishlist", "heart", entries);
    AddLink(links, screen, PauseScreen::kFeedbackLink, "Feedback", "edit", entries);
    AddLink(links, screen, PauseScreen::kChatLink, "Community", "people", entries);
    screen.m_VersionText = kit::Value(window.header, "", kit::kCaption).SetColor(kWhite.WithAlpha(0.8f));

    screen.m_ControllerScreenUIExtension = Navigate(window.root, &window.close);
    // Has to come after `Navigate`, which turns the automatic layout on, and after the last
    // `AddLink`, or the later buttons would be out of the pad's reach.
    SetMenuRows(*screen.m_ControllerScreenUIExtension, entries);
    AddUnsavedQuestion(canvas, screen);
}

}  // namespace scenes
