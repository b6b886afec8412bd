/*
 * Gives screens to the gamepad and builds the two things all menus share, the selection highlight
 * and the on-screen keyboard. The `Navigate` functions all end in the one that takes a `Node`,
 * which puts a `ControllerScreenUIExtension` on the controls and sets it to follow the layout;
 * `SetMenuRows` can then replace that with fixed lines. `BuildPadMenus` creates the manager that
 * holds the highlight and the keyboard, and the keyboard registers itself through `Navigate` like
 * any other screen.
 */
#include "scenes/screens/PadMenus.h"

#include "engine/ui/Kit.h"
#include "game/player/ControllerButton.h"
#include "game/player/ControllerScreenUIExtManager.h"
#include "game/player/ControllerSelectorUIGrp.h"
#include "game/player/VirtualKeyboardScreenUI.h"

namespace scenes {
namespace {

using Role = VirtualKeyboardBtnKey::Role;

constexpr float kKeyHeight = 56;
constexpr float kKeyGap = 8;
/// Large enough that the shapes of its three states are told apart at a glance.
constexpr float kShiftIconSize = 34;
constexpr float kButtonPicture = 34;
/// Towards the middle, so that the picture stands on the frame's rounded corner.
constexpr Vec2 kPictureInset{5, -5};

// Gold between two lines of ink shows on every colour.
ControllerSelectorUIGrp& BuildHighlight(Node& parent) {
    Canvas& canvas = kit::Screen(parent, "Highlight", kit::Layer::Popup);
    Widget& frame = Widget::Create(canvas, "Frame");
    auto& highlight = canvas.GetNode().Add<ControllerSelectorUIGrp>();
    highlight.m_Rect = frame;
    highlight.m_TopUIGrp = frame;
    // The fills are transparent, so the selected control shows through. The ink ring reaches 7
    // units beyond the frame and the gold one, drawn over it, lies from 1.5 to 5.5, which leaves
    // 1.5 units of ink on either side.
    highlight.m_SpriteGrp = {
        kit::Box(frame, Theme::kInk.WithAlpha(0), Theme::kControlRadius + 7).Border(7, Theme::kInk).Fill(-7),
        kit::Box(frame, Theme::kGold.WithAlpha(0), Theme::kControlRadius + 5.5f).Border(4, Theme::kGold).Fill(-5.5f),
    };
    // The pad's buttons, as the hints show them, on the selection's corner and on the close button's.
    highlight.m_ConfirmPicture = kit::Picture(frame, {}, Vec2(kButtonPicture))
                                     .At(Anchor::TopLeft, Vec2(-kButtonPicture, kButtonPicture) / 2.0f + kPictureInset)
                                     .Named("ConfirmButton");
    // Belongs to the canvas and not to the frame, because it marks the close button and must not
    // follow the selection. It starts hidden.
    highlight.m_BackPicture = kit::Picture(canvas, {}, Vec2(kButtonPicture)).Named("BackButton").Hidden();
    return highlight;
}

// Turns a button into a key: sets its role, routes its click to the key and enters it in the
// screen's list. A button that skips this step is not known to the keyboard.
VirtualKeyboardBtnKey& MakeKey(Button& button, VirtualKeyboardScreenUI& screen, Role role, float share = 1) {
    auto& key = button.GetNode().Add<VirtualKeyboardBtnKey>();
    key.m_Role = role;
    // The width comes from `share` alone. In the bottom letter row the shares 2 + 4 + 2 + 2 divide
    // 760 - 3 * 8 = 736 units, so the space bar gets about 294 and the others 147 each.
    button.Size(0, kKeyHeight).Flex(share).OnClick(key, &VirtualKeyboardBtnKey::OnPressButton);
    screen.m_VirtualKeyboardBtnKeyList.push_back(key);
    return key;
}

Widget& AddCharacterRow(Widget& keys, VirtualKeyboardScreenUI& screen, std::string_view characters,
                        std::string_view alternates = {}) {
    Widget& row = kit::Row(keys, kKeyGap);
    for (size_t i = 0; i < characters.size(); ++i) {
        // Takes one byte per key, so `characters` has to be plain ASCII; a multi-byte letter would
        // be split into several broken keys.
        const std::string character(1, characters[i]);
        Button& button = Widget::Create<Button>(row, "Key " + character).SetColor(Theme::kCard);
        VirtualKeyboardBtnKey& key = MakeKey(button, screen, Role::Character);
        key.m_KeyText = button.GetLabel().Literal().FontSize(24);
        key.m_String = character;
        // `alternates` pairs up by position and may be shorter or empty: "1" goes with "!" and "6"
        // with "+". Keys past its end keep the default `m_AltString`.
        if (i < alternates.size()) key.m_AltString = alternates[i];
    }
    return row;
}

Widget& BuildLetterKeys(Widget& body, VirtualKeyboardScreenUI& screen) {
    Widget& keys = kit::Column(body, kKeyGap).Width(760);
    // This row and the three below it have ten characters each, which keeps the keys in straight
    // columns. An eleventh character would make its whole row narrower.
    AddCharacterRow(keys, screen, "1234567890", "!@#$%+&*()");
    for (const char* characters : {"qwertyuiop", "asdfghjkl'", "zxcvbnm-.?"}) AddCharacterRow(keys, screen, characters);
    Widget& row = kit::Row(keys, kKeyGap);
    Button& capitals = kit::IconButton(row, "shift").Named("Capitals");
    capitals.GetIcon().Size(kShiftIconSize, kShiftIconSize);
    MakeKey(capitals, screen, Role::Capital, 2);
    screen.m_CapitalKey = capitals;
    screen.m_ShiftLooks = {{{"shift", Theme::kCard}, {"shift_once", Theme::kPlum}, {"shift_locked", Theme::kGold}}};
    MakeKey(kit::SecondaryButton(row, "Space"), screen, Role::Spacebar, 4);
    MakeKey(kit::IconButton(row, "backspace", Theme::kCoral), screen, Role::Back, 2);
    MakeKey(kit::PrimaryButton(row, "Done", "check"), screen, Role::Done, 2);
    return keys;
}

Widget& BuildNumberKeys(Widget& body, VirtualKeyboardScreenUI& screen) {
    Widget& keys = kit::Column(body, kKeyGap).Width(340);
    for (const char* digits : {"123", "456", "789"}) AddCharacterRow(keys, screen, digits);
    // The row that comes back already holds "." and "0", so backspace becomes its third key and
    // lines up with the digits above.
    MakeKey(kit::IconButton(AddCharacterRow(keys, screen, ".0"), "backspace", Theme::kCoral), screen, Role::Back);
    MakeKey(kit::PrimaryButton(kit::Row(keys), "Done", "check"), screen, Role::Done);
    return keys;
}

VirtualKeyboardScreenUI& BuildKeyboard(Node& parent) {
    Canvas& canvas = kit::Screen(parent, "Keyboard", kit::Layer::Tutorial, 50);
    auto& screen = canvas.GetNode().Add<VirtualKeyboardScreenUI>();
    const kit::WindowParts window = kit::Window(canvas, "Keyboard", {0, 0}, "keyboard", Theme::kPlum);
    window.close.OnClick(screen, &UIScreenBase::CloseScreen);
    // Has to be set before `Navigate` below, which dereferences `m_ScreenGroup`.
    screen.m_ScreenGroup = window.root.Hidden();

    Image& display = kit::Box(window.body, kWhite, Theme::kControlRadius).Border(2, Theme::kPlum).Height(60);
    screen.m_OutputShowText = kit::Value(display, "", kit::kTitle).Fill({14, 2});
    // Both sets of keys are built into the same window and share one key list, letters first. They
    // are stored separately so that either can be shown alone.
    screen.m_LetterKeys = BuildLetterKeys(window.body, screen);
    screen.m_NumberKeys = BuildNumberKeys(window.body, screen);

    ControllerScreenUIExtension& menu = Navigate(screen, &window.close);
    menu.m_LoopWithinRowOnly = true;
    menu.m_CanRapidFireConfirmBtn = true;
    // Cancel still clicks the close button through `m_CloseScreenBtn`, so the selection can stay
    // among the keys.
    SkipInMenus(window.close);
    return screen;
}

}  // namespace

ControllerScreenUIExtension& Navigate(Node& controls, Button* close, Control* start) {
    // A second call for the same node reuses its extension. It turns the layout back on and
    // replaces the close button, even with null, but a missing `start` leaves the earlier one in
    // place.
    auto& menu = controls.GetOrAdd<ControllerScreenUIExtension>();
    menu.m_FollowsLayout = true;
    menu.m_CloseScreenBtn = close;
    if (start) menu.m_StartControllerButton = ControllerButton::Of(*start);
    return menu;
}

ControllerScreenUIExtension& Navigate(UIScreenBase& screen, Button* close, Control* start) {
    // The extension lives on the screen's group, not on the screen's own node, and the screen
    // keeps a reference to it.
    screen.m_ControllerScreenUIExtension = Navigate(*screen.m_ScreenGroup, close, start);
    return *screen.m_ControllerScreenUIExtension;
}

ControllerScreenUIExtension& NavigateWhileShown(Node& controls, Button* close, Control* start) {
    ControllerScreenUIExtension& menu = Navigate(controls, close, start);
    menu.m_OpensWhenShown = true;
    return menu;
}

void SetMenuRows(ControllerScreenUIExtension& menu, const std::vector<std::vector<Control*>>& rows) {
    // Call this after `Navigate`, which would switch the layout back on and so undo the fixed
    // lines.
    menu.m_FollowsLayout = false;
    // Clearing first makes a repeated call replace the lines instead of adding to them. The
    // pointers in `rows` must not be null.
    menu.m_ControllerBtnColumnList.clear();
    for (const std::vector<Control*>& row : rows) {
        ControllerBtnList& line = menu.m_ControllerBtnColumnList.emplace_back();
        for (Control* control : row) line.rowList.push_back(ControllerButton::Of(*control));
    }
}

// Disables the control's `ControllerButton`, not the control itself, so a pointer can still click
// it.
void SkipInMenus(Control& control) { ControllerButton::Of(control).SetEnabled(false); }

void BuildPadMenus(Node& root) {
    Node& node = root.AddChild("MenuNavigation");
    auto& manager = node.Add<ControllerScreenUIExtManager>();
    manager.m_ControllerSelectorUIGrp = BuildHighlight(node);
    manager.m_VirtualKeyboardScreenUI = BuildKeyboard(node);
}

}  // namespace scenes
