/*
 * Builds the settings window: side tabs, four pages and the question about unsaved controls. The
 * builders append their controls to one shared list of lines, which the pad's menu receives at the
 * end, so the order of the calls is also the order of the pad's lines. The side tabs must come
 * first, because the menu treats the lines present at that moment in a special way. Settings on
 * the game and display pages get a controller on their widget, which is told what it stands for
 * and whether to apply at once. The language and controls pages call the screen component instead.
 */
#include "engine/platform/Locale.h"
#include "game/management/SettingScreen.h"
#include "game/player/GamepadSettingLinker.h"
#include "game/player/InputTooltipUI.h"
#include "game/player/KeybindSetting.h"
#include "game/settings/GameSettings.h"
#include "game/settings/Languages.h"
#include "game/settings/SettingsButton.h"
#include "game/settings/SettingsControllers.h"
#include "scenes/screens/ActionHints.h"
#include "scenes/screens/Menus.h"
#include "scenes/screens/PadMenus.h"
#include "scenes/screens/Question.h"

namespace scenes {
namespace {

using namespace GameSettings;
using Lines = std::vector<std::vector<Control*>>;

// Shared by choices and sliders, so that their edges line up down the page.
constexpr float kControlWidth = 320;

/// Adds rows to a list, and their controls to the pad's lines.
struct Page {
    // The page only borrows the list and the lines, so both must outlive it. The builders use it
    // as a local while they fill one list.
    Widget& list;
    Lines& lines;
    // Copied into each controller that Bind makes. It is true on the game page and false on the
    // display page, whose footer has an Apply button.
    bool appliesAtOnce;

    // A heading adds no line, as there is nothing on it for the pad to choose.
    void Section(const char* term, std::string_view icon) {
        Widget& row = kit::Row(list, 8).Height(34).Pad({4, 6, 0, 0});
        kit::Icon(row, icon, 22, Theme::kAccent);
        kit::Text(row, term, kit::kStrong).SetColor(Theme::kAccent).Flex();
    }

    // Puts the controller on the control's own node and gives the control a line to itself. The
    // line stores a pointer, so the control must not be moved or destroyed while the menu uses it.
    // The term serves as the node's name too.
    template <class Controller>
    Controller& Bind(Control& control, const char* term) {
        lines.push_back({&control});
        auto& controller = control.Named(term).GetNode().template Add<Controller>();
        controller.autoApply = appliesAtOnce;
        return controller;
    }

    template <class Controller>
    Controller& Switch(const char* term) {
        return Bind<Controller>(kit::Switch(kit::SettingRow(list, term)), term);
    }

    template <class Controller>
    Controller& Choice(const char* term) {
        return Bind<Controller>(kit::Choice(kit::SettingRow(list, term)).Width(kControlWidth), term);
    }

    // The number is added before the slider and so stands between the term and the bar. Its label
    // goes to the controller, which has to keep the text in step with the slider.
    template <class Controller>
    Controller& Bar(const char* term) {
        Image& row = kit::SettingRow(list, term);
        Label& value = kit::Value(row).RightAligned().SetColor(Theme::kMutedInk).Width(44);
        auto& controller = Bind<Controller>(kit::SliderBar(row).Width(kControlWidth), term);
        controller.m_ValueText = value;
        return controller;
    }

    // The type of the slot picks the widget: a boolean becomes a switch, a float a slider and an
    // integer a choice. So kCurrency, given with its list of words, becomes a choice.
    void Slot(const char* term, BooleanSlot slot) { Switch<CustomBooleanController>(term).customBooleanId = slot; }
    void Slot(const char* term, FloatSlot slot) { Bar<CustomFloatController>(term).customFloatId = slot; }
    // The options carry no numbers of their own, so changing their order changes which word goes
    // with which stored integer.
    void Slot(const char* term, IntegerSlot slot, SettingsRunner::Options options) {
        auto& controller = Choice<CustomIntegerController>(term);
        controller.customIntegerId = slot;
        controller.options = std::move(options);
    }
};

Widget& AddPage(Node& pages, std::string name) { return kit::Group(pages, std::move(name)).AsColumn(Theme::kGap); }

/// Reset at the left, undo and the main action at the right.
std::array<Button*, 3> AddFooter(Widget& page, Lines& lines, const char* mainTerm) {
    Widget& row = kit::Row(page);
    Button& reset = kit::SecondaryButton(row, "Reset to defaults", "rotate_left");
    kit::Spacer(row);
    Button& undo = kit::SecondaryButton(row, "Undo", "back").Width(180);
    Button& main = kit::PrimaryButton(row, mainTerm, "check").Width(200);
    // The three buttons share one line, so the pad moves sideways between them.
    lines.push_back({&reset, &undo, &main});
    // Callers unpack this by position as reset, undo and main action. All three have the same
    // type, so a changed order would still compile and put handlers on the wrong buttons.
    return {&reset, &undo, &main};
}

// Each setting here applies at once, so the page has no footer to apply or undo anything.
Node& BuildGamePage(Node& pages, Lines& lines) {
    Widget& root = AddPage(pages, "GamePage");
    Page page{kit::List(root).Content(), lines, true};
    page.Section("Sound", "sound");
    page.Bar<MasterVolumeController>("Master volume");
    page.Slot("Music volume", kMusicVolume);
    page.Slot("Effects volume", kEffectVolume);

    page.Section("Camera", "camera");
    page.Slot("Look sensitivity", kLookSensitivity);
    page.Slot("Field of view", kFieldOfView);
    page.Slot("Invert vertical look", kInvertedLook);

    page.Section("In the shop", "shop");
    page.Slot("Currency", kCurrency,
              {"USD ($)", "EUR (€)", "JPY (¥)", "GBP (£)", "CNY (¥)", "CAD ($)", "AUD ($)", "MYR (RM)"});
    page.Slot("Show action hints", kShowHints);
    page.Slot("Mark new cards in packs", kMarkNewCards);
    page.Slot("Turn pack cards automatically", kAutoNextCard);

    page.Section("Crosshair", "plus");
    page.Slot("Crosshair size", kCrosshairSize);
    page.Slot("Crosshair shape", kCrosshairShape, {"Dot", "Ring", "Cross", "Sparkle"});
    page.Slot("Crosshair colour", kCrosshairColor, {"White", "Yellow", "Coral", "Teal", "Green", "Plum"});
    page.Slot("Crosshair outline", kCrosshairOutline);

    page.Section("Devices", "keyboard");
    page.Slot("Keyboard layout", kKeyboardType, {"QWERTY", "AZERTY"});
    page.Slot("Ignore gamepads", kGamepadDisabled);
    return root;
}

// The controllers here do not apply at once, and the footer holds the buttons for that. It is
// added after the rows so that its line is the page's last.
Node& BuildDisplayPage(Node& pages, Lines& lines) {
    Widget& root = AddPage(pages, "DisplayPage");
    Page page{kit::List(root).Content(), lines, false};
    page.Section("Screen", "monitor");
    page.Switch<FullscreenController>("Full screen");
    page.Choice<ResolutionController>("Resolution");
    page.Bar<BrightnessController>("Brightness");
    page.Switch<VsyncController>("Vertical sync");
    page.Choice<FpsController>("Frame rate limit");
    page.Choice<RefreshRateController>("Refresh rate");

    page.Section("Graphics", "sparkle");
    page.Choice<QualitySettingsController>("Quality preset").presetNames = {"Low", "Medium", "High", "Ultra"};
    page.Choice<AntiAliasingController>("Anti-aliasing");
    page.Choice<ShadowModeController>("Shadows");
    page.Choice<ShadowDistanceController>("Shadow distance");
    page.Choice<ShadowResolutionController>("Shadow sharpness");
    page.Choice<TextureResolutionController>("Textures");
    page.Switch<PostProcessingController>("Darkened corners");
    // The one row of this page that uses a slot. Its words run from High down to Low, while the
    // presets above run from Low up to Ultra.
    page.Slot("Lighting and card detail", kQualityLevel, {"High", "Medium", "Low"});

    // These buttons get components that do their work, unlike those of the controls page, which
    // call the screen.
    const auto [reset, undo, apply] = AddFooter(root, lines, "Apply");
    reset->GetNode().Add<ResetSettingsButton>();
    undo->GetNode().Add<UndoSettingsButton>();
    apply->GetNode().Add<ApplySettingsButton>();
    return root;
}

/// Starts a new line for the pad whenever the last one is full.
void AddGridCell(Lines& lines, Control& cell, int columns) {
    // The column comes from the cell's place among its siblings, so the cell must already be in
    // the grid, and the grid must hold nothing but cells. With 3 columns, siblings 0, 1 and 2
    // share a line and sibling 3 starts the next. Sibling 0 starts a line too, so a grid never
    // adds to the line of whatever came before it.
    if (cell.GetNode().SiblingIndex() % columns == 0) lines.emplace_back();
    lines.back().push_back(&cell);
}

Node& BuildLanguagePage(Node& pages, Lines& lines, SettingScreen& screen) {
    constexpr int kColumns = 3;
    Widget& root = AddPage(pages, "LanguagePage").Justify(Align::Center);
    Widget& grid = kit::Grid(root, {0, 92}, kColumns, 14);
    for (const Languages::Language& language : Languages::All()) {
        // Shows each language under its own name, so that players can find theirs without reading
        // the current one.
        Button& button = Widget::Create<Button>(grid, language.name).SetIcon("check").SetText(language.ownName);
        button.OnClick(screen, &SettingScreen::OnPressLanguageSelect, language.name).GetLabel().FontSize(26);
        // This handler outlives the function and holds the button and the language by reference,
        // so the entries of Languages::All() must stay where they are. The mark compares codes,
        // while a press passes on the language's name.
        const auto markIfChosen = [&button, &language] {
            const bool isChosen = Locale::Language() == language.code;
            button.SetColor(isChosen ? Theme::kAccent : Theme::kCard).GetIcon().SetActive(isChosen);
        };
        // Sets the mark for the language in use now; the subscription below only brings later
        // changes.
        markIfChosen();
        Locale::Changed().Add(&button, markIfChosen);
        AddGridCell(lines, button, kColumns);
    }
    return root;
}

// Pairs the words on a row with the base key it rebinds. The keyboard and the gamepad have a table
// each.
struct BindRow {
    const char* term;
    EGameBaseKey baseKey;
};

using Key = EGameBaseKey;

constexpr BindRow kKeyRows[] = {
    {"Walk forward", Key::W},
    {"Walk back", Key::S},
    {"Walk left", Key::A},
    {"Walk right", Key::D},
    {"Interact", Key::LeftMouseClick},
    {"Take card or label", Key::RightMouseClick},
    {"Put item", Key::P},
    {"Take item", Key::T},
    {"Open box or pack", Key::R},
    {"Throw or leave", Key::F},
    {"Move", Key::Q},
    {"Turn", Key::E},
    {"Laptop", Key::Tab},
    {"Album", Key::C},
    {"Finish sale", Key::Spacebar},
    {"Next day", Key::Enter},
    {"Pause", Key::Escape},
};

// Walking and finishing a sale have no row here. The last four rows use the same base keys as the
// keyboard's table, so a row's m_IsGamepad is needed to tell the two bindings apart.
constexpr BindRow kPadRows[] = {
    {"Interact", Key::JStick_Confirm},
    {"Take card or label", Key::JStick_Square},
    {"Put item", Key::JStick_R2},
    {"Take item", Key::JStick_L2},
    {"Open box or pack", Key::JStick_Triangle},
    {"Throw or leave", Key::JStick_Cancel},
    {"Move", Key::JStick_L1},
    {"Turn", Key::JStick_R1},
    {"Laptop", Key::Tab},
    {"Album", Key::C},
    {"Next day", Key::Enter},
    {"Pause", Key::Escape},
};

// The whole card is the button that starts a rebinding. The component, the hint that shows the
// current key and the words shown while waiting all live on or under that card.
Button& AddBindRow(Widget& grid, SettingScreen& screen, const BindRow& bind, bool isGamepad) {
    Button& card = kit::CardButton(grid, bind.term).Pad({16, 6, 8, 6});
    auto& row = card.GetNode().Add<KeybindSetting>();
    row.m_GameBaseKey = bind.baseKey;
    row.m_IsGamepad = isGamepad;
    card.OnClick(row, &KeybindSetting::OnPressButton);
    kit::Text(card, bind.term, kit::kStrong).Flex();

    row.m_TooltipUI = AddHint(card);
    // The card already shows the action's words, so the hint keeps only its key.
    row.m_TooltipUI->m_ActionText->Hidden();
    row.m_TooltipUI->GetNode().Get<Image>()->Height(40).Pad({6, 0});
    // Fills the card and is added after the words and the hint, so that it covers them while the
    // row waits for a press.
    Image& waiting = kit::Box(card, Theme::kGold, Theme::kControlRadius).Named("Waiting").Fill().Hidden();
    kit::Text(waiting, isGamepad ? "Press a button..." : "Press a key...", kit::kStrong).Centered().Fill();
    row.m_UpdatingGrp = waiting;

    // The linker and the row point at each other, so both must exist before either pointer is set.
    row.m_GamepadSettingLinker = card.GetNode().Add<GamepadSettingLinker>();
    row.m_GamepadSettingLinker->m_KeybindSetting = row;
    // One list takes the rows of both devices. The keyboard's 17 come first, at 0 to 16, and the
    // gamepad's 12 follow at 17 to 28.
    screen.m_KeybindSettingList.push_back(row);
    return card;
}

Node& BuildBindList(Widget& page, Lines& lines, SettingScreen& screen, bool isGamepad) {
    constexpr int kColumns = 2;
    ScrollList& list = kit::List(page);
    const char* advice = isGamepad ? "Choose an action with the gamepad, then press its new button."
                                   : "Click an action, then press its new key.";
    kit::Text(list.Content(), advice, kit::kCaption).Centered();
    Widget& grid = kit::Grid(list.Content(), {0, 54}, kColumns, 8);
    // The tables differ in length and therefore in type, so one side is named as a span and the
    // other converts to it. In two columns the 17 keyboard rows make 9 lines, the last with a
    // single cell, and the 12 gamepad rows make 6.
    for (const BindRow& bind : isGamepad ? std::span<const BindRow>(kPadRows) : kKeyRows) {
        AddGridCell(lines, AddBindRow(grid, screen, bind, isGamepad), kColumns);
    }
    return list;
}

/// The screen, not the bar, marks the chosen tab, since it may refuse a press.
Button& AddTab(TabBar& tabs, const char* term, std::string_view icon, SettingScreen& screen,
               void (SettingScreen::*handler)()) {
    Button& tab = tabs.AddTab(term, icon);
    // This has to come before the screen's handler is added, or it would remove that one as well.
    tab.onClick.Clear();
    return tab.OnClick(screen, handler);
}

Node& BuildBindPage(Node& pages, Lines& lines, SettingScreen& screen) {
    Widget& root = AddPage(pages, "ControlsPage");
    TabBar& tabs = kit::Tabs(root);
    // A braced list is evaluated from left to right, so Keyboard is surely tab 0 and Gamepad tab
    // 1. The highlights below rely on that.
    lines.push_back({&AddTab(tabs, "Keyboard", "keyboard", screen, &SettingScreen::OnPressKeybindKeyboard),
                     &AddTab(tabs, "Gamepad", "gamepad", screen, &SettingScreen::OnPressKeybindController)});
    screen.m_KeybindKeyboardHighlight = tabs.Highlight(0);
    screen.m_KeybindControllerHighlight = tabs.Highlight(1);
    screen.m_KeybindKeyboardScreen = BuildBindList(root, lines, screen, false);
    screen.m_KeybindControllerScreen = BuildBindList(root, lines, screen, true);

    const auto [reset, undo, save] = AddFooter(root, lines, "Save");
    reset->OnClick(screen, &SettingScreen::OnPressResetKeybind);
    undo->OnClick(screen, &SettingScreen::OnPressUndoKeybind);
    save->OnClick(screen, &SettingScreen::OnPressSaveKeybind);
    return root;
}

void BuildSideTabs(Widget& body, Lines& lines, SettingScreen& screen) {
    TabBar& tabs = kit::Tabs(body).AsColumn(6, 8).Width(220);
    AddTab(tabs, "Game", "gear", screen, &SettingScreen::OnPressGameSetting);
    AddTab(tabs, "Display", "monitor", screen, &SettingScreen::OnPressDisplaySetting);
    AddTab(tabs, "Language", "globe", screen, &SettingScreen::OnPressLanguage);
    AddTab(tabs, "Controls", "gamepad", screen, &SettingScreen::OnPressKeybindSetting);
    // Highlights are stored in the order of the tabs: Game 0, Display 1, Language 2 and Controls
    // 3. Each tab is a line of its own, so these are the first four lines.
    for (int i = 0; i < tabs.TabCount(); ++i) {
        Button& tab = tabs.Tab(i).Flex(0).Height(60).AsRow(Theme::kGap, {16, 0}).Justify(Align::Start);
        tab.GetLabel().FontSize(21);
        tab.GetIcon().GetNode().SetSiblingIndex(1);
        screen.m_SubSettingBtnHighlight.push_back(tabs.Highlight(i));
        lines.push_back({&tab});
    }
}

}  // namespace

void BuildSettings(Node& root) {
    RegisterPadGlyphs();
    Canvas& canvas = kit::Screen(root, "Settings", kit::Layer::Settings);
    auto& screen = canvas.GetNode().Add<SettingScreen>();
    const kit::WindowParts window = kit::Window(canvas, "Settings", {1080, 660}, "gear");
    window.close.OnClick(SettingScreen::CloseScreen);
    screen.m_ScreenGrp = window.root.Hidden();

    Lines lines;
    BuildSideTabs(window.body.AsRow(Theme::kPadding, Theme::kPadding), lines, screen);
    ControllerScreenUIExtension& menu = Navigate(window.root, &window.close);
    menu.m_SettingScreenLoopSpecial = true;
    // Must run before the pages add their lines. At this point there are 4, one for each side tab,
    // so only those get this way of moving sideways.
    menu.m_CtrlBtnXChangeMethodList.assign(lines.size(), ECtrlBtnXChangeMethod::SettingScreenSkipSideButtonIndexY);
    screen.m_ControllerScreenUIExtension = menu;

    Widget& pages = Widget::Create(window.body, "Pages").Flex();
    screen.m_GameSettingScreen = BuildGamePage(pages, lines);
    screen.m_DisplaySettingScreen = BuildDisplayPage(pages, lines);
    screen.m_LanguageScreen = BuildLanguagePage(pages, lines, screen);
    screen.m_KeybindScreen = BuildBindPage(pages, lines, screen);
    // The lines are complete only now, after the last page has added its own.
    SetMenuRows(menu, lines);

    // AddQuestion gives the close button the first answer's handler, so closing this window
    // discards the changed controls.
    Node& question = AddQuestion(canvas, "Keep your new controls?", "You have changed controls without saving them.",
                                 {"Discard", "trash", [&screen] { screen.OnPressCancelKeybindChange(); }},
                                 {"Keep", "check", [&screen] { screen.OnPressConfirmKeybindChange(); }});
    screen.m_KeybindChangesConfirmScreen = question;
    screen.m_KeybindChangesConfirmScreenUIExtension = question.Get<ControllerScreenUIExtension>();
}

}  // namespace scenes
