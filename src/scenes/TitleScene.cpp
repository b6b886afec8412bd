/*
 * Builds the title scene: the backdrop, the menu, the question asked before an auto-save is
 * replaced, and the save slot and settings screens. The TitleScreen component is the hub, since
 * buttons call its methods and the builders store in it the widgets it has to reach later. It must
 * therefore exist before BuildMenu and BuildOverwriteQuestion run.
 */
#include "art/Logo.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Device.h"
#include "engine/ui/Kit.h"
#include "game/frame/TitleScreen.h"
#include "scenes/Scenes.h"
#include "scenes/TitleBackdrop.h"
#include "scenes/screens/Menus.h"
#include "scenes/screens/PadMenus.h"
#include "scenes/screens/Question.h"

namespace scenes {
namespace {

using Handler = void (TitleScreen::*)();

// Gives an entry the size shared by the whole menu and binds it. Returning the button lets
// BuildMenu store it in the title.
Button& MenuEntry(Button& button, TitleScreen& title, Handler handler) {
    button.GetLabel().FontSize(Theme::kHeadingText);
    return button.Height(58).OnClick(title, handler);
}

// A link whose address is empty in the deployment gets no button at all, so a build without a
// privacy page or store page shows no dead link.
void AddLink(Widget& row, TitleScreen& title, const char* addressKey, const char* term, const char* icon,
             Handler handler) {
    if (!Deployment::Text(addressKey).empty()) kit::SecondaryButton(row, term, icon).OnClick(title, handler);
}

void BuildMenu(Node& root, TitleScreen& title) {
    Canvas& canvas = kit::Screen(root, "Menu", kit::Layer::Hud);
    Widget& column = kit::Column(canvas, 14).At(Anchor::Left, {28, 16}).Width(440).AlignItems(Align::Center);
    kit::Picture(column, art::Logo(), {440, 220});

    Image& menu = kit::Panel(column).Width(340);
    // Continue and Load Game are kept in the title, so it can change them after building. New Game
    // and Settings are only bound.
    title.m_ContinueButton =
        MenuEntry(kit::PrimaryButton(menu, "Continue", "play"), title, &TitleScreen::OnPressLoadGame);
    MenuEntry(kit::PrimaryButton(menu, "New Game", "shop").SetColor(Theme::kCoral), title,
              &TitleScreen::OnPressStartGame);
    title.m_LoadGameButton =
        MenuEntry(kit::SecondaryButton(menu, "Load Game", "folder"), title, &TitleScreen::OpenLoadGameSlotScreen);
    MenuEntry(kit::SecondaryButton(menu, "Settings", "gear"), title, &TitleScreen::OnPressSetting);

    // The row is made in any case and simply stays empty when neither link has an address.
    Widget& links = kit::Row(canvas).At(Anchor::BottomRight, {-20, 20});
    AddLink(links, title, TitleScreen::kPrivacyPolicyLink, "Privacy Policy", "lock", &TitleScreen::Privacy_Policy_Btn);
    AddLink(links, title, TitleScreen::kStoreLink, "Rate Us", "star", &TitleScreen::RateUs);
    kit::Value(canvas, "v" + Device::AppVersion(), kit::kOverlay)
        .FontSize(Theme::kSmallText)
        .At(Anchor::BottomLeft, {16, 12});
    // The menu is the bottom screen here and has no close button to pass.
    NavigateWhileShown(canvas, nullptr);
}

void BuildOverwriteQuestion(Node& root, TitleScreen& title) {
    Canvas& canvas = kit::Screen(root, "Overwrite", kit::Layer::Dialog);
    // The answers hold the title by reference, so it has to live as long as the question does.
    // Both are built under the same scene root.
    Node& question = AddQuestion(
        canvas, "Start a new game?",
        "Your auto-save will be kept in the first free save slot. If all three slots are in use, it will be lost.",
        {"Cancel", "close", [&title] { title.OnPressCloseOverwrite(); }},
        {"Confirm", "check", [&title] { title.OnPressConfirmOverwrite(); }});
    title.m_ConfirmOverwriteSaveScreen = question;
    // The extension is fetched from the question's own node, so AddQuestion must have put it
    // there.
    title.m_ControllerScreenUIExtension_OverwriteSaveScreen = question.Get<ControllerScreenUIExtension>();
}

}  // namespace

void BuildTitleScene(Node& root) {
    BuildTitleBackdrop(root);
    // Gets a node of its own, apart from the canvases, so hiding a screen does not switch off the
    // component that handles its buttons.
    TitleScreen& title = root.AddChild("TitleScreen").Add<TitleScreen>();
    title.m_RenderingAsset = {0.6f, 0.8f, 1};
    BuildMenu(root, title);
    BuildOverwriteQuestion(root, title);
    BuildSaveSlots(root);
    BuildSettings(root);
}

}  // namespace scenes
